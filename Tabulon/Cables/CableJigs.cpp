/*
 * Draws sections and cables interactively and stores their data on the new entities. In both jigs
 * `stage` 0 means that no first point is known, and DrawContent then draws nothing; from stage 1
 * on, the same drawing code serves the preview and, with a null `draw`, the commit. The data text
 * comes from the virtual ComposeData at the moment an entity is written, so whatever it reads (the
 * dialog, or the current cable's number and row handle) must be set before. After each straight
 * piece its end becomes the start of the next.
 */
#include "Tabulon/Cables/CableJigs.h"

#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/Display.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Cables/DialogElSect.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Core/EditorReactor.h"

namespace tabulon {

// ---- The common part.

GcDbObjectId qnEntElPick::DrawElement(GcGiWorldDraw* draw) {
    const GcDbObjectId id =
        kind == kVerticalPiece ? DrawPoint(draw, positionUcs) : DrawLine(draw, positionUcs, ToUcs(secondPosition));
    if (!draw && id) WriteXData(id);
    return id;
}

// Also called without any drawing, when the section jig stores an edit on an existing entity.
void qnEntElPick::WriteXData(GcDbObjectId id) {
    WritePieceData(id, application, typeCode, ComposeData());
}

GcEdJig::DragStatus qnEntElPick::DragSecondPoint(const std::wstring& prompt) {
    const DragStatus status =
        DragPoint({.prompt = prompt, .keywords = L"", .allowEnter = true, .base = position}, secondPosition);
    // The loops of both jigs ask again on any status but kNormal and kCancel, so an Enter passed
    // on as kNull would never end them.
    return status == kNull ? kCancel : status;
}

void qnEntElPick::TakePiece(const PieceGeometry& piece) {
    kind = piece.kind;
    SetPosition(piece.first);
    secondPosition = piece.second;
}

// ---- Sections.

qnEntElSect::qnEntElSect(GcDbObjectId piece) : pieceId_(piece) {
    application = std::wstring(kSectionApp);
    typeCode = kTypeSectionPiece;
}

qnEntElSect::~qnEntElSect() = default;

// The dialog exists only once DragLoop has run; before that the answer is false.
bool qnEntElSect::MarkerWanted() const {
    return dialog_ && dialog_->markerWanted;
}

bool qnEntElSect::LoadIntoDialog() {
    SectionList pieces;
    if (ReadSectionPieces(pieceId_, pieces) == 0) return false;
    // The segments of a polyline share one data text, so the first piece stands for all of them.
    // The height is filled in for a riser only, as a straight piece takes its length from its
    // geometry.
    const ElSectPiece& piece = pieces.front();
    dialog_->m_strArea = SystemUtil::DoubleToText(piece.area);
    dialog_->m_strPos = piece.pos;
    dialog_->m_bVertical = piece.Kind() == kVerticalPiece;
    if (dialog_->m_bVertical) dialog_->m_strHeight = SystemUtil::DoubleToText(piece.length);
    dialog_->m_strType = piece.type;
    dialog_->m_strAddedLength = SystemUtil::DoubleToText(piece.addedLength);
    dialog_->editedPiece = piece;
    return true;
}

bool qnEntElSect::DragLoop() {
    // The dialog has to exist before LoadIntoDialog, which writes straight into its fields.
    // Leaving it with anything but OK changes nothing in the drawing.
    dialog_ = &CreateSettingsDialog<CDialogElSect>();
    if (pieceId_ && !LoadIntoDialog()) return false;
    if (dialog_->DoModal() != IDOK) return false;
    kind = dialog_->m_bVertical ? kVerticalPiece : kStraightPiece;
    layerName = dialog_->m_strLayer;
    // An edit rewrites the data alone; the geometry stays as it is, and false tells the caller
    // that nothing was drawn.
    if (pieceId_) {
        WriteXData(pieceId_);
        return false;
    }
    bool drawn = false;
    currentPrompt_ = secondPrompt;
    for (;;) {
        const DragStatus status = Drag();
        if (status == kCancel) return drawn;
        if (status != kNormal) continue;
        Commit();
        drawn = true;
        if (kind == kVerticalPiece) return true;
        // `stage` stays 1, so the next Drag asks only for a second point: the points A, B, C give
        // the lines AB and BC.
        SetPosition(secondPosition);
        currentPrompt_ = nextPrompt;
    }
}

GcEdJig::DragStatus qnEntElSect::Drag() {
    if (stage == 0) {
        const DragStatus status =
            DragPosition({.prompt = kind == kVerticalPiece ? verticalPrompt : firstPrompt, .keywords = L""});
        if (status != kNormal) return status;
        // Set before the riser returns, because DrawContent would otherwise leave the commit
        // without a point. A straight piece goes on to its second point within the same call.
        stage = 1;
        if (kind == kVerticalPiece) return kNormal;
    }
    return DragSecondPoint(currentPrompt_);
}

void qnEntElSect::DrawContent(GcGiWorldDraw* draw) {
    if (stage == 0) return;
    SetDrawProperties(draw, layerName);
    DrawElement(draw);
}

std::wstring qnEntElSect::ComposeData() {
    // The texts as the user typed them; the cables are counted by the next recalculation.
    const std::wstring height = kind == kVerticalPiece || pieceId_
                                    ? dialog_->m_strHeight
                                    : SystemUtil::DoubleToText(position.distanceTo(secondPosition));
    return ComposeSectionData(dialog_->m_strType, dialog_->m_strArea, height, dialog_->m_strPos,
                              dialog_->m_strAddedLength, 0, 0);
}

// ---- Cables.

qnEntElCable::qnEntElCable(CableDrawRequest request) : request_(std::move(request)) {
    application = std::wstring(kCableApp);
    typeCode = kTypeCable;
}

bool qnEntElCable::DragLoop() {
    // The jig is started from a modeless window, outside a command's own lock, so the document has
    // to stay locked until the drawing ends.
    const QnAxDocLock lock;
    if (!lock) return false;
    if (request_.drawBefore && !PickCablesBefore()) return false;
    kind = request_.vertical ? kVerticalPiece : kStraightPiece;
    layerName = GetElCableLayer();
    if (kind == kVerticalPiece) return DrawAlongSections(true);

    bool drawn = false;
    std::wstring prompt = secondPrompt;
    for (;;) {
        if (stage == 0) {
            const DragStatus first = DragPosition({.prompt = firstPrompt, .keywords = L"", .allowEnter = true});
            // Enter at the first point switches to drawing along sections picked by the user; once
            // that point is given, Enter ends the drawing instead.
            if (first == kNull) return DrawAlongSections(false);
            if (first == kCancel) return drawn;
            if (first != kNormal) continue;
            stage = 1;
        }
        const DragStatus status = DragSecondPoint(prompt);
        if (status == kCancel) return drawn;
        if (status != kNormal) continue;
        Commit();
        drawn = true;
        SetPosition(secondPosition);
        prompt = L"\nУкажите следующую точку кабеля: ";
    }
}

bool qnEntElCable::DrawAlongSections(bool verticalOnly) {
    const auto sections = CollectSections(true, verticalOnly);
    if (!sections || sections->empty()) return false;
    stage = 1;
    for (const ElSectPiece& section : *sections) {
        // Takes over the kind as well, so a riser among the picked sections gets points even when
        // the request was for straight cables.
        TakePiece(section.geometry);
        Commit();
    }
    return true;
}

void qnEntElCable::DrawContent(GcGiWorldDraw* draw) {
    if (stage == 0) return;
    DrawCableElements(draw);
}

void qnEntElCable::DrawCableElements(GcGiWorldDraw* draw) {
    SetDrawProperties(draw, layerName);
    // The preview shows one piece however many cables are ticked, since they all take the same
    // way; the commit goes through them one by one.
    if (draw) {
        DrawElement(draw);
        return;
    }
    const std::vector<AttRec>& rows = DocData().fieldRows;
    for (size_t i = 0; i < request_.items.size(); ++i) {
        const ListSelectItem& item = request_.items[i];
        number_ = item.strText;
        // The handle is kept for reference only; nothing reads it back.
        const bool isRow = item.nData >= 0 && item.nData < std::ssize(rows);
        rowHandle_ = isRow ? CDrawEntity::IdToHandleText(rows[item.nData].RefId) : std::wstring();
        DrawCableElement(draw, i);
    }
}

void qnEntElCable::DrawCableElement(GcGiWorldDraw* draw, size_t item) {
    if (kind == kVerticalPiece) {
        DrawElement(draw);
        return;
    }
    if (item < drawnPolylines_.size() && ExtendPolyline(item)) return;
    const GcDbObjectId id = DrawPolyline(draw, {positionUcs, ToUcs(secondPosition)});
    if (!id) return;
    // The data is written once, when the polyline is made. Vertices added later share it, and with
    // it the time id.
    WriteXData(id);
    drawnPolylines_.push_back(id);
}

bool qnEntElCable::ExtendPolyline(size_t item) {
    auto polyline = Open<GcDbPolyline>(drawnPolylines_[item], kForWrite);
    if (!polyline || polyline->numVerts() == 0) return false;
    const GcGePoint3d last = polyline->pointAt(polyline->numVerts() - 1);
    // The ends must match exactly, without tolerance, and z is left out. A polyline ending at (10,
    // 0) takes a piece that starts at (10, 0), but for one starting at (10, 5) the answer is false
    // and the caller draws a separate polyline.
    if (last.x != position.x || last.y != position.y) return false;
    polyline->appendVertex(polyline->toPlane(secondPosition));
    return true;
}

bool qnEntElCable::PickCablesBefore() {
    pickedCables_.clear();
    if (auto picked = CollectCables(true)) pickedCables_ = std::move(*picked);
    return !pickedCables_.empty();
}

// Gives an id just below the earliest picked piece of the same cable, so that ReadCables sorts the
// new piece before it. With timeId 500 and picked pieces at 300 and 200, the result goes from 500
// to 299 to 199. Pieces of other cables, or not older than timeId, have no effect.
std::int64_t qnEntElCable::GetTimeId(const std::wstring& number) const {
    std::int64_t time = timeId;
    for (const ElCablePiece& picked : pickedCables_)
        if (picked.number == number && picked.timeId < timeId && picked.timeId - 1 < time) time = picked.timeId - 1;
    return time;
}

std::wstring qnEntElCable::ComposeData() {
    return ComposeCableData(number_, rowHandle_, GetTimeId(number_));
}

}  // namespace tabulon
