/*
 * Rebuilds a managed specification by running the ordinary take-off dialog hidden.
 * UpdateTakeOffSpec loads the options page of the kind, creates the window, feeds it the gathered
 * objects and sends it IDOK, while the overrides of CDialogTSMSpec supply kind, reference corner,
 * scale and layer from the definition. The entities drawn on the way are collected and either
 * replace the contents of the old group or, for an updatable definition, form a new one.
 * gTsmDialog points to the hidden dialog during the run and is put back on every way out.
 */
#include "Tabulon/TakeOff/Sheets/DialogTSMSpec.h"

#include "Platform/Database/Entity.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/TakeOff/Sheets/TakeOffSheetSource.h"

namespace tabulon {
namespace {

enum GatherMode { kGatherPositions = 1, kGatherRowBlocks = 2 };
enum FillMode { kFillIntoTable = 2 };
// The numbers are those of m_nInsPt in the steel sheet options and run clockwise from the top
// left.
enum InsertCorner { kTopLeftCorner = 0, kTopRightCorner = 1, kBottomRightCorner = 2, kBottomLeftCorner = 3 };

// Gives null for an unknown corner number, where the overload below falls back to the top left.
// The pointer aims into spec, so it is good only while spec lives.
const GcGePoint3d* CornerOf(const SpecDefinition& spec, int corner) {
    switch (corner) {
        case kTopLeftCorner: return &spec.m_ptTopLeft;
        case kTopRightCorner: return &spec.m_ptTopRight;
        case kBottomRightCorner: return &spec.m_ptBottomRight;
        case kBottomLeftCorner: return &spec.m_ptBottomLeft;
        default: return nullptr;
    }
}

GcGePoint3d CornerOf(const TableCorners& corners, int corner) {
    switch (corner) {
        case kTopRightCorner: return corners.topRight;
        case kBottomRightCorner: return corners.bottomRight;
        case kBottomLeftCorner: return corners.bottomLeft;
        default: return corners.topLeft;
    }
}

// The steel sheet is always inserted by its top left corner; the corner chosen in its options is then brought to
// where the old table had it, or to the point of insertion.
void AlignSteelSheet(const GcDbObjectIdArray& ids, int corner, const SpecDefinition& spec, bool inPlace) {
    if (corner == kTopLeftCorner) return;
    TableCorners corners;
    if (!ComputeTableCorners(ids, corners)) return;
    const GcGePoint3d from = CornerOf(corners, corner);
    const GcGePoint3d* old = CornerOf(spec, corner);
    // For a new table the top left corner is the point of insertion. A table 100 wide and 50 high
    // inserted at (0, 0) has its bottom right at (100, -50); with that corner chosen the move is
    // (-100, 50), which brings it to (0, 0).
    const GcGePoint3d to = inPlace && old ? *old : corners.topLeft;
    const GcGeMatrix3d move = GcGeMatrix3d::translation(to - from);
    for (GcDbObjectId id : ids) {
        if (auto entity = Open<GcDbEntity>(id, kForWrite)) entity->transformBy(move);
    }
}

}  // namespace

CDialogTSMSpec::CDialogTSMSpec() {
    m_nFlags = kNoStoredState;
}

bool CDialogTSMSpec::InitSpecListDialog(CDialogSpecList& list, int mode, int value) {
    m_pSpecList = &list;
    if (m_pSpec) CSpecUtil::ApplyKonstrToSpecList(*m_pSpec, list);
    return CDialogTSM::InitSpecListDialog(list, mode, value);
}

// Chooses the point of the old table from which the new one is drawn. A definition that is not in
// the drawing yet leaves m_pRefPoint null, and DrawWithoutPoint then passes no point on.
bool CDialogTSMSpec::GetData() {
    if (!m_pSpec) return false;
    SetSheetKind(m_pSpec->GetType());
    if (!m_pSpec->IsInDrawing()) return true;
    switch (SheetKind()) {
        case kSteelSheet:
            if (const GcGePoint3d* corner = CornerOf(*m_pSpec, m_OptVyb.m_nInsPt)) m_pRefPoint = corner;
            break;
        case kTechSpec: m_pRefPoint = m_Options.m_bAlign ? &m_pSpec->m_ptTopLeft : &m_pSpec->m_ptTopRight; break;
        case kElementSchedule: m_pRefPoint = m_OptVE.m_bAlign ? &m_pSpec->m_ptTopLeft : &m_pSpec->m_ptTopRight; break;
        default: m_pRefPoint = &m_pSpec->m_ptTopRight; break;
    }
    return true;
}

void CDialogTSMSpec::DrawWithoutPoint() {
    TakeOffSheetSource source(*this);
    source.tableOwner = m_idTableOwner;
    std::optional<GcGePoint3d> point;
    if (m_pRefPoint) point = *m_pRefPoint;
    // A scale of zero or less counts as not stated and goes on as kNotSet.
    const double scale = m_pSpec && m_pSpec->m_dScale > 0 ? m_pSpec->m_dScale : kNotSet;
    const std::wstring layer = m_pSpec ? m_pSpec->GetLayerParam() : L"";
    if (source.PrepareData() && source.InsertTsmTable(point, scale, layer)) DestroyWindow();
}

// Returns kFailed when the window cannot be created, the block of the old table cannot be opened
// or the group cannot be refilled. When no rows were added nothing is replaced, the old table
// stays, and the result is still kDone.
CSpecUpdater::Outcome UpdateTakeOffSpec(SpecDefinition& spec, GcDbObjectIdArray ids, bool preview) {
    LogDebug("CSpecUpdater::UpdateOne", L"take-off");
    const int kind = spec.GetType();
    CDialogTSM* const previous = gTsmDialog;
    auto* dialog = new CDialogTSMSpec();
    gTsmDialog = dialog;
    dialog->m_nFlags = CDialogTSM::kNoStoredState | (preview ? CDialogTSM::kModalSpecList : 0);
    const std::wstring options = spec.GetOptions();
    // The page of the kind reads the specification's option text over the stored settings, and keeps them.
    const auto load = [&](auto& page) {
        page.OptString = options;
        page.OwnsSettings = 0;
        page.LoadSettings();
    };
    bool sorted = false;
    if (kind == kSteelSheet) {
        load(dialog->m_OptVyb);
        sorted = dialog->m_OptVyb.m_bSortKonstr;
    } else if (kind == kTechSpec) {
        load(dialog->m_Options);
        sorted = dialog->m_Options.m_bSortKonstr;
    } else {
        load(dialog->m_OptVE);
    }
    if (sorted) dialog->m_nFlags |= CDialogTSM::kSortSpecList;
    // Destroying the window deletes the dialog.
    const auto close = [&] {
        // IDOK or IDCANCEL may already have destroyed the dialog, and then this pointer dangles.
        // The comparison with gTsmDialog tells whether it is still there, so it must come before
        // any use of dialog.
        if (gTsmDialog == dialog) dialog->DestroyWindow();
        gTsmDialog = previous;
    };
    if (!dialog->CreateHidden()) {
        // Without a window nothing else deletes the dialog, so this is the one path that does it
        // by hand.
        delete dialog;
        gTsmDialog = previous;
        return CSpecUpdater::kFailed;
    }
    dialog->m_pSpec = &spec;
    dialog->SetSheetKind(kind);

    FilterSpecSources(spec, ids);
    const int mode =
        spec.IsChsetFlag(kChsetFromSpecRows) || spec.IsSpecListArea() ? kGatherRowBlocks : kGatherPositions;
    const bool added = dialog->AddRowsFromDrawing(ids, mode, spec.IsChsetFlag(kChsetTakeMass), false, kFillIntoTable,
                                                  0) == CDialogSpecList::kAccept;

    // DrawWithoutPoint reads the scale from m_dScale, so it has to be set before IDOK is sent.
    spec.m_dScale = spec.GetScaleParam();
    const double stated = spec.m_dScale;
    const bool inPlace = spec.IsInDrawing();
    if (inPlace && stated > 0) spec.m_dScale = stated;
    const GcDbObjectId groupId = spec.GetGroupId();
    Opened<GcDbBlockTableRecord> owner;
    if (inPlace) {
        // Checked before anything is drawn, so that on failure the old table is still in place.
        // The id of the block tells the dialog where the new table belongs.
        owner = OpenGroupOwnerForWrite(groupId);
        if (!owner) {
            close();
            return CSpecUpdater::kFailed;
        }
        dialog->m_idTableOwner = owner.id();
    }

    GcDbObjectIdArray drawn;
    if (added) {
        // The collector has to exist before IDOK is sent in order to catch the entities drawn by
        // it.
        const NewEntityCollector collector;
        // Copied now, because the dialog and its option pages may be gone once IDOK has been
        // handled.
        const int corner = dialog->m_OptVyb.m_nInsPt;
        dialog->Table().RecalculateItem(kRootRow);
        dialog->SendCommand(IDOK);
        drawn = collector.ids();
        if (kind == kSteelSheet) AlignSteelSheet(drawn, corner, spec, inPlace);
    } else if (gTsmDialog == dialog) {
        dialog->SendCommand(IDCANCEL);
    }
    owner.close();
    close();

    std::wstring handle;
    if (added && !drawn.empty()) {
        if (inPlace) {
            if (!ReplaceGroupEntities(groupId, drawn)) return CSpecUpdater::kFailed;
            gcdbEvaluateFields(drawn);
            handle = spec.GetHandle();
        } else if (spec.IsChsetFlag(kChsetUpdatable)) {
            handle = CreateSpecGroup(spec, drawn);
            if (handle.empty()) gcutPrint(L"\nОшибка создания группы для обновляемой спецификации.");
            // The handle goes into the parameters before SaveSpec, so that the stored definition
            // refers to the new group.
            SetParamValue(spec.m_strParams, kParamHandle, handle);
            CSpecUtil::SaveSpec(spec.m_strId, spec);
        }
    }
    SendGroupHook(handle);
    return CSpecUpdater::kDone;
}

}  // namespace tabulon
