/*
 * Draws an item as a rectangle of bars with pitch dimensions, position marks and a title, and
 * keeps its parameters in extended data so that it can be rebuilt. Two picked corners become the
 * points array, from which BuildGeometry fills the lines and dimensions that DrawContent then
 * draws. Parameters and options are read from the attached dialog, so SetDialog has to come before
 * a drag, a drawing or a read of the data. Bar records and leader points are matched by index,
 * which makes the order in which both are filled significant. The two functions at the end store
 * and resolve the link between an item and its specification.
 */
#include "Tabulon/Items/EntIzdelie.h"

#include <cmath>

#include "Platform/Database/Dimensions/DimVars.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/DatabaseReactor.h"
#include "Tabulon/Items/DialogIzdelie.h"
#include "Tabulon/Marks/EntPos.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/BracketNames.h"

namespace tabulon {
namespace {

// The first character is the underline flag; GetFlags writes the rest unchanged and SetFlags does
// not read them.
constexpr std::wstring_view kFlagsText = L"1010101";
// Five points for the corners, dimension rows and title, then two for each of two leaders.
constexpr size_t kMeshGripCount = 9;

std::wstring Pitch(double pitch, double count) {
    return CDrawEntity::FormatIntPair(pitch, BarCountOf(count));
}

}  // namespace

// Uses the formatter of Pitch with -1 in place of a bar count.
std::wstring qnIzdelie::Whole(double value) {
    return CDrawEntity::FormatIntPair(value, -1);
}

qnIzdelie::qnIzdelie()
    : qnEntity(*this, kTypeItem),
      outlets(ItemOutlets::FromSettings()),
      positionDialog_(std::make_unique<CDialogPosTab>()),
      positionJig_(std::make_unique<qnEntPos>()) {
    useCustomDrawer = true;
    points.assign(kMeshGripCount, GcGePoint3d::kOrigin);
    reactor = gIzdEntityReactor.get();
    positionDialog_->settingsOnly = true;
}

qnIzdelie::~qnIzdelie() {
    // The window is destroyed while its dialog object still exists, since the member is freed only
    // after this body.
    if (positionDialog_->IsWindow()) positionDialog_->DestroyWindow();
}

// Keeps a pointer and takes no ownership, so the dialog must outlive its use here. Params and
// Options dereference it without a check.
void qnIzdelie::SetDialog(CDialogIzdelie& dialog) {
    dialog_ = &dialog;
    scaleSource = scale = dialog.params.scale;
}

const ItemParams& qnIzdelie::Params() const {
    return dialog_->params;
}

const CDialogIzdelieOptions& qnIzdelie::Options() const {
    return dialog_->options;
}

// Distance between neighbouring dimension rows in drawing units: an offset of 8 on paper at scale
// 50 gives 400.
double qnIzdelie::RowStep() const {
    return Options().secondOffset * scale;
}

// The outlets are stored in paper units and scaled at each call, so a new scale takes effect
// without touching the stored values.
qnIzdelie::Scaled qnIzdelie::Outlets() const {
    return {outlets.left * scale,   outlets.right * scale,         outlets.top * scale,
            outlets.bottom * scale, outlets.horizontalBar * scale, outlets.verticalBar * scale};
}

// ---- The drag.

void qnIzdelie::Prepare() {
    scaleSource = scale = Params().scale;
    // The mark settings are read from this dialog during drawing, so its window is created hidden
    // the first time and reused afterwards.
    if (!positionDialog_->IsWindow()) positionDialog_->CreateHidden();
    CDialogIzdelieOptions& options = dialog_->options;
    // Options whose window already exists keep their current values; otherwise they are loaded
    // from the settings.
    if (!options.IsWindow()) {
        options.ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
        options.ExchangeSettings(SettingsExchange::Saving(false));
    }
}

GcEdJig::DragStatus qnIzdelie::Drag() {
    Prepare();
    // A first point that was not accepted leaves the stage at 0, so the next call asks for it
    // again. An accepted one goes straight on to the second prompt in the same call.
    if (stage == 0) {
        const DragStatus status = DragPoint({.prompt = L"\nУкажите первую точку: ", .keywords = L""}, firstPicked_);
        if (status != kNormal) return status;
        SetPosition(firstPicked_);
        // Both corners start equal, so the preview grows from an empty rectangle.
        secondPicked_ = firstPicked_;
        stage = 1;
    }
    const DragStatus status =
        DragPoint({.prompt = L"\n[P -редактировать]Укажите вторую точку: ", .allowEnter = true, .base = firstPicked_},
                  secondPicked_);
    // The stage tells PrepareDraw which coordinates to use, so it moves on only when the second
    // point is really accepted.
    if (status == kNormal) stage = 2;
    return status;
}

void qnIzdelie::PrepareDraw() {
    const Scaled out = Outlets();
    const CDialogIzdelieOptions& options = Options();
    // A rebuild keeps the corners of the reference; the commit puts the base point at the top-left corner.
    if (!reference) {
        const GcGePoint3d a = ToUcs(firstPicked_);
        const GcGePoint3d b = ToUcs(secondPicked_);
        // Picks at (10, 40) and (60, 10) give the preview corners (10, 40) and (60, 10), whichever
        // was picked first. After the second pick the same rectangle is held relative to its base
        // point, as (0, 0) and (50, -30).
        if (stage >= 2) {
            points[0] = GcGePoint3d::kOrigin;
            points[1] = {std::abs(b.x - a.x), -std::abs(b.y - a.y), 0};
        } else {
            points[0] = {std::min(a.x, b.x), std::max(a.y, b.y), a.z};
            points[1] = {std::max(a.x, b.x), std::min(a.y, b.y), a.z};
        }
    }
    const GcGePoint3d& corner = points[1];
    // The dimension grips include the outlet, because they are measured from the corner;
    // BuildGeometry takes the outlet off again.
    points[2] = corner + GcGeVector3d(0, -(options.firstHorzOffset * scale + out.bottom));
    points[3] = corner + GcGeVector3d(options.firstVertOffset * scale + out.right, 0);
    points[4] = points[0] + GcGeVector3d((corner.x - points[0].x) / 2, options.markOffset * scale + out.top);
}

// Fills points 5 to 8. The longitudinal leader must come first, as its bar is the first record
// that BuildBarRecords adds.
void qnIzdelie::UpdatePoints() {
    size_t index = 5;
    AddLongLeaderGrips(index);
    AddTransverseLeaderGrips(index);
}

void qnIzdelie::AddLongLeaderGrips(size_t& index) {
    const GcGePoint3d& corner = points[1];
    // The leader starts on the lowest longitudinal bar, a fifth of the way along, and its end lies
    // 15 to the right and 7 down on paper.
    points[index] = {points[0].x + 0.2 * (corner.x - points[0].x), corner.y, corner.z};
    points[index + 1] = points[index] + GcGeVector3d(15 * scale, -7 * scale);
    index += 2;
}

void qnIzdelie::AddTransverseLeaderGrips(size_t& index) {
    // The leader starts at the upper outlet end of the leftmost transverse bar.
    points[index] = points[0] + GcGeVector3d(0, outlets.top * scale);
    points[index + 1] = points[index] + GcGeVector3d(25 * scale, 7 * scale);
    index += 2;
}

// The top-left of the two picks, in whatever order they were made. It is the point that the corner
// coordinates of stage 2 are relative to.
GcGePoint3d qnIzdelie::GetInsertPoint() {
    const GcGePoint3d a = ToUcs(firstPicked_);
    const GcGePoint3d b = ToUcs(secondPicked_);
    return {std::min(a.x, b.x), std::max(a.y, b.y), a.z};
}

// ---- The bars.

void qnIzdelie::ClearBarRecords() {
    barRecords_.clear();
    positionNumbers_.clear();
    lastPositionNumber_ = 0;
}

// Bars with the same file, element, class and length share a position number, yet each call adds
// its own record. Lengths 3000, 2000 and 3000 of one element are numbered 1, 2, 1, and the next
// new bar gets 3.
void qnIzdelie::AddBarRecord(const ItemBar& bar, double length, std::wstring_view stepText, double count) {
    const size_t index = barRecords_.size();
    int number = 0;
    for (size_t i = 0; i < barRecords_.size() && number == 0; ++i) {
        const AttRec& other = barRecords_[i];
        if (other.DbFile == bar.file && other.Idd == bar.element && other.Class == bar.steelClass &&
            ToDouble(other.Length) == length)
            number = positionNumbers_[i];
    }
    // The counter moves only for a new bar, so numbers run without gaps. The index was taken
    // before the push and is that of the record added below.
    positionNumbers_[index] = number ? number : ++lastPositionNumber_;

    AttRec record;
    record.DbFile = bar.file;
    record.Class = bar.steelClass;
    record.Idd = bar.element;
    record.Length = Format(L"%f", length);
    record.Kol = Format(L"%d", BarCountOf(count));
    record.LowerText = stepText;
    barRecords_.push_back(std::move(record));
}

// Zero means that the record has no number, as real ones start at 1.
int qnIzdelie::PositionNumber(size_t barIndex) const {
    const auto found = positionNumbers_.find(barIndex);
    return found == positionNumbers_.end() ? 0 : found->second;
}

void qnIzdelie::BuildBarRecords() {
    const ItemParams& p = Params();
    ClearBarRecords();
    // The d1 bars have length L and are spread by S over the height without B1 and B2. The d3 bars
    // have length H and are spread by S3 over the length without A1 and A2.
    AddBarRecord(p.d1, p.L, Format(L"%s%d", L"шаг ", std::trunc(p.S)), PitchBarCount(p.H - p.B1 - p.B2, p.S));
    AddBarRecord(p.d3, p.H, Format(L"%s%d", L"шаг ", std::trunc(p.S3)), PitchBarCount(p.L - p.A1 - p.A2, p.S3));
}

// ---- The geometry.

void qnIzdelie::BuildOutline() {
    // The geometry is built anew for each drawing, so without clearing, the lines and dimensions
    // of earlier passes would be drawn again.
    lines_.clear();
    dims_.clear();
    const Scaled out = Outlets();
    const GcGePoint3d& g0 = points[0];
    const GcGePoint3d& g1 = points[1];
    // P0 to P5 are outlet ends: left and right of the bottom bar (P0, P3), bottom of the left and
    // right bars (P1, P2), right of the top bar (P4), top of the right bar (P5). The dimension
    // chains measure from them.
    P0 = {g0.x - out.left, g1.y, g1.z};
    P1 = {g0.x, g1.y - out.bottom, g1.z};
    P2 = {g1.x, g1.y - out.bottom, g1.z};
    P3 = {g1.x + out.right, g1.y, g1.z};
    P4 = {g1.x + out.right, g0.y, g1.z};
    P5 = {g1.x, g0.y + out.top, g1.z};
    AddLine({g0.x - out.left, g0.y, g0.z}, P4);
    AddLine(P0, P3);
    AddLine({g0.x, g0.y + out.top, g0.z}, P1);
    AddLine(P2, P5);
}

void qnIzdelie::BuildGeometry() {
    BuildOutline();
    const Scaled out = Outlets();
    const GcGePoint3d& g1 = points[1];
    const ItemParams& p = Params();
    // Dimension offsets count from the outlet ends. With a bottom outlet of 50 and the grip 150
    // below the corner, y becomes -100.
    double y = (points[2] - g1).y + out.bottom;
    double x = (points[3] - g1).x - out.right;
    // A chain returns the row it used and moves y on to the next one. The end dimensions A1 and A2
    // thus stand in line with the pitches, and the overall length takes the following row.
    const double rowY = AddHorzChain(y);
    // The outlet is drawn at its set paper size, so the text has to carry the real A1 instead of
    // the measured distance.
    AddDim(0, rowY, P1, P0 + GcGeVector3d(0, -out.bottom), Whole(p.A1));
    AddDim(0, rowY, P2, P3 + GcGeVector3d(0, -out.bottom), Whole(p.A2));
    const double columnX = AddVertChain(x);
    AddDim(columnX, 0, P3, P2 + GcGeVector3d(out.right, 0), Whole(p.B1));
    AddDim(columnX, 0, P4, P5 + GcGeVector3d(out.right, 0), Whole(p.B2));
    AddOverallDims(x, y);
}

// Dimensions the transverse bars in one row. With L = 3000, A1 = A2 = 50 and S3 = 200 the span is
// 2900: 14 pitches cover 2800, and the remaining 100 gets its own dimension. With A1 = A2 = 100
// the span is 2800 and one dimension is enough.
double qnIzdelie::AddOnePitchChain(double& y) {
    const ItemParams& p = Params();
    const double span = p.L - p.A1 - p.A2;
    const double n = std::trunc(span / p.S3);
    if (n * p.S3 == span) {
        AddDim(0, y, P1, P2, Pitch(p.S3, n));
    } else {
        const GcGeVector3d offset(-Outlets().verticalBar, 0);
        // The bar that ends the whole pitches is drawn at a fixed paper distance from the last
        // one, not to scale, so a small remainder stays readable. P6 is a working point that each
        // chain sets again.
        P6 = P2 + offset;
        AddLine(P5 + offset, P6);
        AddDim(0, y, P1, P6, Pitch(p.S3, n));
        AddDim(0, y, P6, P2, Whole(span - p.S3 * n));
    }
    const double row = y;
    y -= RowStep();
    return row;
}

double qnIzdelie::AddHorzChain(double& y) {
    return AddOnePitchChain(y);
}

// The same split for the longitudinal bars, counted from the top, so the remainder lies at the
// bottom. H = 1000, B1 = B2 = 50 and S = 250 give 3 pitches of 250 and a rest of 150. The next
// column lies further right, so x grows where y falls.
double qnIzdelie::AddVertChain(double& x) {
    const ItemParams& p = Params();
    const double span = p.H - p.B1 - p.B2;
    const double n = std::trunc(span / p.S);
    if (n * p.S == span) {
        AddDim(x, 0, P4, P3, Pitch(p.S, n));
    } else {
        const GcGeVector3d offset(0, Outlets().horizontalBar);
        P6 = P3 + offset;
        AddLine(P0 + offset, P6);
        AddDim(x, 0, P4, P6, Pitch(p.S, n));
        AddDim(x, 0, P6, P3, Whole(span - p.S * n));
    }
    const double column = x;
    x += RowStep();
    return column;
}

// Runs between the outermost outlet ends, so the texts are the full L and H, covers included.
void qnIzdelie::AddOverallDims(double x, double y) {
    const Scaled out = Outlets();
    AddDim(0, y, P0 + GcGeVector3d(0, -out.bottom), P3 + GcGeVector3d(0, -out.bottom), Whole(Params().L));
    AddDim(x, 0, P2 + GcGeVector3d(out.right, 0), P5 + GcGeVector3d(out.right, 0), Whole(Params().H));
}

// Dimensions transverse bars whose pitch is S1 in the left zone L3, S2 in the right zone L4 and S3
// between them, all in one row. It moves y and returns the row just as AddOnePitchChain does.
double qnIzdelie::AddThreeZoneChain(double& y) {
    const ItemParams& p = Params();
    const double width = std::abs(points[1].x - points[0].x);
    const double bottom = P1.y;
    const double top = P5.y;
    const double vertical = Outlets().verticalBar;
    const auto bar = [&](double atX) { AddLine({atX, bottom, P1.z}, {atX, top, P1.z}); };

    // Without side zones the middle one runs from the first bar to the last, so a zero L3 or L4
    // needs no case of its own further down.
    GcGePoint3d zoneEnd = P1;
    GcGePoint3d zoneStart = P2;
    if (p.L3 != 0) {
        // Zone borders are drawn in proportion: L3 = 600 of L = 3000 on a drawn width of 300 puts
        // the bar at 60.
        zoneEnd = P1 + GcGeVector3d(p.L3 / p.L * width, 0);
        bar(zoneEnd.x);
        // With L3 = 600, a pitch of 100 fits 6 times exactly, while 250 fits twice and leaves 100
        // next to the zone's border.
        const double k = std::trunc(p.L3 / p.S1);
        if (k * p.S1 == p.L3) {
            AddDim(0, y, P1, zoneEnd, Pitch(p.S1, k));
        } else {
            P6 = zoneEnd + GcGeVector3d(-vertical, 0);
            bar(P6.x);
            AddDim(0, y, P1, P6, Pitch(p.S1, k));
            AddDim(0, y, P6, zoneEnd, Whole(p.L3 - p.S1 * k));
        }
    }
    if (p.L4 != 0) {
        zoneStart = P2 + GcGeVector3d(-(p.L4 / p.L * width), 0);
        bar(zoneStart.x);
        const double k = std::trunc(p.L4 / p.S2);
        if (k * p.S2 == p.L4) {
            AddDim(0, y, zoneStart, P2, Pitch(p.S2, k));
        } else {
            P6 = zoneStart + GcGeVector3d(vertical, 0);
            bar(P6.x);
            // In the right zone the remainder comes first, so in both side zones it lies next to
            // the middle zone.
            AddDim(0, y, zoneStart, P6, Whole(p.L4 - p.S2 * k));
            AddDim(0, y, P6, P2, Pitch(p.S2, k));
        }
    }
    const double rest = MiddleZoneSpan(p);
    const double k = std::trunc(rest / p.S3);
    if (k * p.S3 == rest) {
        AddDim(0, y, zoneEnd, zoneStart, Pitch(p.S3, k));
    } else {
        P6 = zoneStart + GcGeVector3d(-vertical, 0);
        bar(P6.x);
        AddDim(0, y, zoneEnd, P6, Pitch(p.S3, k));
        AddDim(0, y, P6, zoneStart, Whole(rest - p.S3 * k));
    }
    const double row = y;
    y -= RowStep();
    return row;
}

// ---- Drawing.

void qnIzdelie::DrawContent(GcGiWorldDraw* draw) {
    BuildGeometry();
    DrawLines(draw);
    // Record i belongs to leader i. A record without a leader, or a leader without both its
    // points, is left out.
    for (size_t i = 0; i < barRecords_.size() && i < leaderStarts_.size(); ++i) {
        const size_t start = leaderStarts_[i];
        if (start + 1 < points.size()) DrawBarPosition(draw, points[start], points[start + 1], i);
    }
    DrawDims(draw);
    DrawMark(draw);
}

void qnIzdelie::DrawLines(GcGiWorldDraw* draw) {
    SetDrawProperties(draw, std::nullopt, Options().lineColor, Options().lineWeight);
    for (const IzdLineRecord& line : lines_) DrawLine(draw, line.start, line.end);
}

void qnIzdelie::DrawDims(GcGiWorldDraw* draw) {
    const CDialogIzdelieOptions& options = Options();
    SetDrawProperties(draw, std::nullopt, options.dimColor, options.dimWeight);
    // The style is set only when drawing into the database, and only if the options name one
    // instead of the current style.
    if (!draw && !options.currentDimStyle && options.dimStyleId) drawEntity.dimStyleId = options.dimStyleId;
    for (const IzdDimRecord& dim : dims_) {
        const GcDbObjectId id = DrawRotatedDimension(draw, dim.first, dim.second, dim.dx, dim.dy, dim.text);
        // Without an id there is no database entity whose scale could be set.
        if (!id || !options.scaleDims) continue;
        if (auto dimension = Open<GcDbDimension>(id, kForWrite)) dimension->setDimVar(kDimscale, scale);
    }
}

// Creates the record when the mark has none yet, so a call can change stored data. DrawBarPosition
// therefore makes it only when drawing into the database.
int qnIzdelie::ItemKonstrNumber() const {
    const std::wstring& mark = Params().mark;
    const int number = FindKonstrNumber(mark);
    return number ? number : CreateKonstrRecord({.name = mark});
}

void qnIzdelie::DrawBarPosition(GcGiWorldDraw* draw, const GcGePoint3d& start, const GcGePoint3d& end, size_t index) {
    const AttRec& bar = barRecords_[index];
    const std::wstring number = std::to_wstring(PositionNumber(index));
    int konstr = 0;
    if (!draw) {
        konstr = ItemKonstrNumber();
        // The item is stored under the position number and konstr. RebuildBarRecordsFromMarks and
        // the specification later look it up by the same pair.
        CSpecItem item;
        item.Key = number;
        item.Idd = bar.Idd;
        item.Class = bar.Class;
        item.DbFile = bar.DbFile;
        item.Length = ToDouble(bar.Length);
        item.Write(konstr);
    }
    qnEntPos& mark = *positionJig_;
    // One mark object serves all bars, so its settings are taken afresh for each, and no text of
    // the previous bar stays behind.
    mark.settings = positionDialog_->MarkSettings();
    mark.settings.upperText = number;
    mark.settings.lowerText = bar.LowerText;
    mark.settings.quantityText = bar.Kol;
    mark.settings.xdata.konstrNumber = konstr;
    mark.settings.updatable = false;
    mark.SetPosition(ToWorld(start));
    mark.SetSecondPoint(ToWorld(end));
    // Both leader points are already known, so the mark is drawn as if its second point had been
    // picked.
    mark.stage = qnEntVyn::kSecondPointStage;
    mark.scaleSource = scale;
    mark.ownerId = draw ? GcDbObjectId() : drawEntity.ownerId;
    mark.Draw(draw);
}

void qnIzdelie::DrawMark(GcGiWorldDraw* draw) {
    const PosMarkSettings text = positionDialog_->MarkSettings();
    const std::wstring title = GetColumnTitle(Params().mark);
    TextProperties properties;
    properties.height = Options().markHeight * scale;
    properties.horizontalMode = kTextCenter;
    // Aligned by its bottom, the title stands above its grip and clear of the outlets.
    properties.verticalMode = kTextBottom;
    properties.styleId = text.textStyleId;
    properties.oblique = text.oblique;
    properties.widthFactor = text.widthFactor;
    // %%u switches on underlining in drawing text.
    DrawText(draw, (Params().underline ? L"%%u" : L"") + title, points[4], properties);
}

// ---- What the definition keeps.

std::wstring qnIzdelie::GetFlags() const {
    std::wstring flags(kFlagsText);
    // Without underlining the text becomes 0010101.
    if (!Params().underline) flags[0] = L'0';
    return flags;
}

// Empty text leaves the current setting, and any first character other than 0 turns underlining
// on.
void qnIzdelie::SetFlags(std::wstring_view flags) {
    if (!flags.empty()) dialog_->params.underline = flags.front() != L'0';
}

// The order is the storage format: ReadXDataItem knows a value by its place alone, counted from 1,
// so the type code is 1, the mark 2 and the last outlet 25. A value inserted in between would
// shift the later ones in drawings already saved.
ValueList qnIzdelie::GetXDataList() {
    const ItemParams& p = Params();
    const auto text = [](std::wstring_view value) { return TypedValue{kDxfXdAsciiString, std::wstring(value)}; };
    const auto real = [](double value) { return TypedValue{kDxfXdReal, value}; };
    ValueList chain{{kDxfXdInteger32, p.typeCode},
                    text(p.mark),
                    {kDxfXdInteger32, 1},
                    text(p.d1.file),
                    text(p.d1.steelClass),
                    text(p.d1.element),
                    text(p.d3.file),
                    text(p.d3.steelClass),
                    text(p.d3.element),
                    real(p.L),
                    real(p.H),
                    real(p.A1),
                    real(p.A2),
                    real(p.B1),
                    real(p.B2),
                    text(p.writeToFile ? p.file : L""),
                    text(p.writeToFile ? p.link : L""),
                    text(GetFlags()),
                    real(p.scale),
                    real(outlets.top),
                    real(outlets.bottom),
                    real(outlets.left),
                    real(outlets.right),
                    real(outlets.horizontalBar),
                    real(outlets.verticalBar)};
    AppendKindXData(chain);
    return chain;
}

// These follow the 25 common values, as 26 and 27, and reach ReadKindXData with tail indexes 1 and
// 2.
void qnIzdelie::AppendKindXData(ValueList& chain) const {
    chain.push_back({kDxfXdReal, Params().S});
    chain.push_back({kDxfXdReal, Params().S3});
}

// A value of another type is ignored and the target keeps what it had; the overload for numbers
// does the same.
void qnIzdelie::TakeXData(const TypedValue& item, std::wstring& text) {
    if (item.code == kDxfXdAsciiString) text = item.asText();
}

void qnIzdelie::TakeXData(const TypedValue& item, double& value) {
    if (item.code == kDxfXdReal) value = item.asReal();
}

// Returns 0 when the value was taken, else the index counted on past the two values here: tail
// index 3 gives 1.
int qnIzdelie::ReadKindXData(const TypedValue& item, int tailIndex) {
    ItemParams& p = dialog_->params;
    switch (tailIndex) {
        case 1: TakeXData(item, p.S); return 0;
        case 2: TakeXData(item, p.S3); return 0;
        default: return tailIndex - 2;
    }
}

void qnIzdelie::ReadXDataItem(const TypedValue& item, int index) {
    ItemParams& p = dialog_->params;
    switch (index) {
        case 2: TakeXData(item, p.mark); break;
        case 4: TakeXData(item, p.d1.file); break;
        case 5: TakeXData(item, p.d1.steelClass); break;
        case 6: TakeXData(item, p.d1.element); break;
        case 7: TakeXData(item, p.d3.file); break;
        case 8: TakeXData(item, p.d3.steelClass); break;
        case 9: TakeXData(item, p.d3.element); break;
        case 10: TakeXData(item, p.L); break;
        case 11: TakeXData(item, p.H); break;
        case 12: TakeXData(item, p.A1); break;
        case 13: TakeXData(item, p.A2); break;
        case 14: TakeXData(item, p.B1); break;
        case 15: TakeXData(item, p.B2); break;
        case 16: TakeXData(item, p.file); break;
        case 17: TakeXData(item, p.link); break;
        case 18:
            if (item.code == kDxfXdAsciiString) SetFlags(item.asText());
            break;
        case 19:
            TakeXData(item, p.scale);
            // The scale used for drawing must follow the stored one, or the outlets and offsets
            // would keep the size of the dialog's scale.
            scaleSource = scale = p.scale;
            break;
        case 20: TakeXData(item, outlets.top); break;
        case 21: TakeXData(item, outlets.bottom); break;
        case 22: TakeXData(item, outlets.left); break;
        case 23: TakeXData(item, outlets.right); break;
        case 24: TakeXData(item, outlets.horizontalBar); break;
        case 25: TakeXData(item, outlets.verticalBar); break;
        default:
            // Places 1 and 3 also arrive here and are passed over; larger ones lose the common 25
            // before they go on.
            if (index > 25) ReadKindXData(item, index - 25);
    }
}

// ---- Rebuilding.

void qnIzdelie::OnRedrawBlock() {
    // A redraw comes without a drag, so the scale, options and mark settings are made ready here.
    Prepare();
}

void qnIzdelie::DeleteAllEntInBlock(bool afterGripEdit) {
    LogDebug("qnIzdelie::DeleteAllEntInBlock");
    // The marks have to be read before the base class deletes them. Records that are already there
    // are kept as they are.
    if (barRecords_.empty() && afterGripEdit) RebuildBarRecordsFromMarks();
    qnEntity::DeleteAllEntInBlock(afterGripEdit);
}

// The marks in the block tell which element and length each bar has, as the item records of the item's construction
// keep them. A mark whose record is gone takes the bar as the parameters of the definition give it.
void qnIzdelie::RebuildBarRecordsFromMarks() {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    if (!block) return;
    // A second item on the same dialog works out the parameter bars, which leaves the records of
    // this one untouched.
    qnIzdelie fromParameters;
    fromParameters.dialog_ = dialog_;
    fromParameters.BuildBarRecords();

    const int konstr = FindKonstrNumber(Params().mark);
    // Its size is also the ordinal of the current mark, so the second mark falls back on the
    // second bar of the parameters.
    std::vector<std::pair<AttRec, AttRec>> found;  // the mark, and what its bar is
    for (const GcDbObjectId id : block->entityIds()) {
        if (!Peek<GcDbBlockReference>(id)) continue;
        const std::optional<AttRec> mark = ReadPosRecord(id);
        if (!mark || mark->Pos.empty()) continue;
        AttRec bar;
        const std::optional<CSpecItem> item = konstr ? CSpecItem::ReadByKey(mark->Pos, konstr, false) : std::nullopt;
        if (item) {
            bar.DbFile = item->DbFile;
            bar.Class = item->Class;
            bar.Idd = item->Idd;
            bar.Length = Format(L"%f", item->Length);
        } else if (found.size() < fromParameters.barRecords_.size()) {
            bar = fromParameters.barRecords_[found.size()];
        }
        // A mark with neither a record nor a parameter bar is added with an empty bar, so the
        // marks after it keep their index and leader.
        found.emplace_back(*mark, bar);
    }
    for (const auto& [mark, bar] : found) {
        // Step text and quantity come from the mark itself, so values edited there survive the
        // rebuild. Position numbers are given anew from 1.
        AddBarRecord({bar.DbFile, bar.Class, bar.Idd}, ToDouble(bar.Length), mark.LowerText,
                     SystemUtil::TextToDouble(mark.Kol));
    }
}

// The moved point already holds its new place, and oldPoint is where it was. The other points are
// adjusted to it.
void qnIzdelie::OnRedrawPoint(size_t index, const GcGePoint3d& oldPoint) {
    GcGePoint3d& corner = points[1];
    const GcGePoint3d& origin = points[0];
    if (index == 1) {
        // A corner on or beyond the origin's side would make the item empty or turn it over.
        if (corner.x <= origin.x || corner.y > origin.y) {
            corner = oldPoint;
            return;
        }
        // The dimension grips keep their distance from the corner while their other coordinate is
        // pinned to it.
        points[2] = corner + (points[2] - oldPoint);
        points[2].x = corner.x;
        points[3] = corner + (points[3] - oldPoint);
        points[3].y = corner.y;
        // The title keeps its share of the width: at 50 of 100, it moves to 80 when the width
        // becomes 160. The check avoids dividing by a zero width.
        if (oldPoint.x != origin.x)
            points[4].x = origin.x + (corner.x - origin.x) * (points[4].x - origin.x) / (oldPoint.x - origin.x);
    } else if (index == 2) {
        // This grip moves only up and down and grip 3 only sideways, as each sets the distance of
        // one dimension row.
        points[2].x = corner.x;
    } else if (index == 3) {
        points[3].y = corner.y;
    }
    FollowCornerGrip(index, oldPoint);
}

// Shifts a leader's start in proportion to the new width and puts it on the bar's height; its end
// moves by the same amount, so the leader keeps its shape. With the corner going from 100 to 150,
// a start at 20 moves to 30 and the end moves by 10.
void qnIzdelie::KeepLeaderOnBar(size_t start, double barY, double oldCornerX) {
    const GcGePoint3d& origin = points[0];
    const GcGePoint3d before = points[start];
    GcGePoint3d& leader = points[start];
    if (oldCornerX != origin.x)
        leader.x = origin.x + (points[1].x - origin.x) * (leader.x - origin.x) / (oldCornerX - origin.x);
    leader.y = barY;
    points[start + 1] += leader - before;
}

void qnIzdelie::FollowCornerGrip(size_t index, const GcGePoint3d& oldPoint) {
    // Only the longitudinal leader stands on the bar that moves with the corner; the transverse
    // one is on the left bar, which the corner does not move.
    if (index == 1) KeepLeaderOnBar(leaderStarts_[0], points[1].y, oldPoint.x);
}

// ---- Links between an item and its specification.

int SetXDataLink(GcDbObjectId object, GcDbObjectId target) {
    if (!object || !target) return 0;
    // The link is written together with the object's own type code, so an object without one gets
    // no link and the result is 0.
    const std::optional<TypedXData> code = CDrawEntity::GetXDataTypeCode(object);
    if (!code || code->typeCode == 0) return 0;
    // The target is stored as handle text, because a handle is kept in the saved drawing while an
    // object id is valid only for the current session.
    return CDrawEntity::SetXData(object, {{kDxfRegAppName, kQuorinApp},
                                          {kDxfXdInteger32, code->typeCode},
                                          {kDxfXdAsciiString, CDrawEntity::IdToHandleText(target)}});
}

GcDbObjectId GetXDataLink(GcDbObjectId object) {
    const std::optional<TypedXData> code = CDrawEntity::GetXDataTypeCode(object);
    if (!code || code->text.empty()) return {};
    const GcDbObjectId target = CDrawEntity::HandleTextToId(code->text);
    // A handle can outlast its object, so the link counts only if the object can still be opened.
    return target && Peek<GcDbObject>(target) ? target : GcDbObjectId();
}

}  // namespace tabulon
