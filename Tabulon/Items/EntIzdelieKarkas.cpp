/*
 * Supplies the steps in which the flat frames differ from the welded mesh: bar records,
 * dimensions, leader grips and the tail of the XData. A kind calls its parent's version and adds
 * its own part, or names a farther ancestor to pass over the parent. Three orders must agree
 * within a kind: the bar records, the grips behind `leaderStarts_`, and the XData items as written
 * and as read. Parameters are read through the dialog, and ReadKindXData stores them there.
 */
#include "Tabulon/Items/EntIzdelieKarkas.h"

#include "Tabulon/Items/DialogIzdelie.h"

namespace tabulon {
namespace {

// Grips 0 to 4 serve the whole item and each leader takes two more: 5 + 3 * 2 = 11, and 13 with
// the leader of the additional bar.
constexpr size_t kFrameGripCount = 11;
constexpr size_t kExtraBarGripCount = 13;

TypedValue Text(std::wstring_view value) {
    return {kDxfXdAsciiString, std::wstring(value)};
}

TypedValue Real(double value) {
    return {kDxfXdReal, value};
}

void AppendSupportZones(ValueList& chain, const ItemParams& p) {
    for (const double value : {p.S1, p.S2, p.L3, p.L4}) chain.push_back(Real(value));
}

// `index` counts from 1 within these four items, in the order of AppendSupportZones. A larger one
// is handed back less 4, so 5 becomes 1 for whatever follows.
int ReadSupportZones(const TypedValue& item, int index, ItemParams& p) {
    double* const fields[] = {&p.S1, &p.S2, &p.L3, &p.L4};
    if (index < 1 || index > 4) return index - 4;
    qnIzdelie::TakeXData(item, *fields[index - 1]);
    return 0;
}

}  // namespace

// ---- 11: the plain frame.

qnIzdelieKarkas::qnIzdelieKarkas() {
    leaderStarts_ = {5, 7, 9};
    points.assign(kFrameGripCount, GcGePoint3d::kOrigin);
}

// Starts from an empty list, so a second call does not double the records. Record i belongs to the
// leader at `leaderStarts_[i]`, which is why the longitudinal bars come first.
void qnIzdelieKarkas::BuildBarRecords() {
    ClearBarRecords();
    AddLongBarRecords();
    AddTransverseBarRecords();
}

void qnIzdelieKarkas::AddLongBarRecords() {
    AddBarRecord(Params().d1, Params().L, L"", 1);
    AddBarRecord(Params().d2, Params().L, L"", 1);
}

void qnIzdelieKarkas::AddTransverseBarRecords() {
    const ItemParams& p = Params();
    // In a frame H lies between the two longitudinal bars, so the outlets are added to it: 2050 +
    // 25 + 25 = 2100. L = 4050 less two outlets of 25 is 4000, and a pitch of 100 gives 41 bars.
    AddBarRecord(p.d3, p.H + p.B1 + p.B2, L"", PitchBarCount(p.L - p.A1 - p.A2, p.S3));
}

double qnIzdelieKarkas::AddVertChain(double& x) {
    AddDim(x, 0, P4, P3, Whole(Params().H));
    // The caller gets the column just used, while `x` has moved on to the next one.
    const double column = x;
    x += RowStep();
    return column;
}

void qnIzdelieKarkas::AddOverallDims(double x, double y) {
    const ItemParams& p = Params();
    const Scaled out = Outlets();
    AddDim(0, y, P0 + GcGeVector3d(0, -out.bottom), P3 + GcGeVector3d(0, -out.bottom), Whole(p.L));
    AddDim(x, 0, P2 + GcGeVector3d(out.right, 0), P5 + GcGeVector3d(out.right, 0), Whole(p.H + p.B1 + p.B2));
}

// The first pair starts on the bottom bar, the second on the top bar, and both ends point away
// from the frame. `index` must move past the grips filled, as the next step goes on from it.
void qnIzdelieKarkas::AddLongLeaderGrips(size_t& index) {
    const GcGePoint3d& origin = points[0];
    const GcGePoint3d& corner = points[1];
    const double width = corner.x - origin.x;
    points[index] = {origin.x + 0.4 * width, corner.y, corner.z};
    points[index + 1] = points[index] + GcGeVector3d(10 * scale, -7 * scale);
    points[index + 2] = {origin.x + 0.6 * width, origin.y, origin.z};
    points[index + 3] = points[index + 2] + GcGeVector3d(10 * scale, 7 * scale);
    index += 4;
}

void qnIzdelieKarkas::AddTransverseLeaderGrips(size_t& index) {
    points[index] = points[0] + GcGeVector3d(0, outlets.top * scale);
    points[index + 1] = points[index] + GcGeVector3d(10 * scale, 7 * scale);
    index += 2;
}

// Only the bottom-right corner changes the width here. A start at 80 of a width of 200 moves to
// 120 when the width becomes 300.
void qnIzdelieKarkas::FollowCornerGrip(size_t index, const GcGePoint3d& oldPoint) {
    if (index != 1) return;
    KeepLeaderOnBar(leaderStarts_[0], points[1].y, oldPoint.x);
    KeepLeaderOnBar(leaderStarts_[1], points[0].y, oldPoint.x);
}

void qnIzdelieKarkas::AppendKindXData(ValueList& chain) const {
    const ItemParams& p = Params();
    chain.insert(chain.end(), {Text(p.d2.file), Text(p.d2.steelClass), Text(p.d2.element), Real(p.S3)});
}

// An item of an unexpected type still uses up its place, so the ones after it keep theirs. Places
// beyond 4 are renumbered for the derived kind: 5 comes back as 1.
int qnIzdelieKarkas::ReadKindXData(const TypedValue& item, int tailIndex) {
    ItemParams& p = dialog_->params;
    switch (tailIndex) {
        case 1: TakeXData(item, p.d2.file); return 0;
        case 2: TakeXData(item, p.d2.steelClass); return 0;
        case 3: TakeXData(item, p.d2.element); return 0;
        case 4: TakeXData(item, p.S3); return 0;
        default: return tailIndex - 4;
    }
}

// ---- 12: support zones.

void qnIzdelieKarkasOpor::AddTransverseBarRecords() {
    const ItemParams& p = Params();
    AddBarRecord(p.d3, p.H + p.B1 + p.B2, L"", SupportZoneBarCount(p));
}

double qnIzdelieKarkasOpor::AddHorzChain(double& y) {
    return AddThreeZoneChain(y);
}

void qnIzdelieKarkasOpor::AppendKindXData(ValueList& chain) const {
    qnIzdelieKarkas::AppendKindXData(chain);
    AppendSupportZones(chain, Params());
}

int qnIzdelieKarkasOpor::ReadKindXData(const TypedValue& item, int tailIndex) {
    const int rest = qnIzdelieKarkas::ReadKindXData(item, tailIndex);
    return rest == 0 ? 0 : ReadSupportZones(item, rest, dialog_->params);
}

// ---- 13: an additional longitudinal bar.

qnIzdelieKarkasDop::qnIzdelieKarkasDop() {
    // Replaces what the base constructor set: the additional bar takes the leader at 9 and the
    // transverse bars move to 11.
    leaderStarts_ = {5, 7, 9, 11};
    points.assign(kExtraBarGripCount, GcGePoint3d::kOrigin);
}

void qnIzdelieKarkasDop::AddLongBarRecords() {
    qnIzdelieKarkas::AddLongBarRecords();
    const ItemParams& p = Params();
    AddBarRecord(p.d4, p.L - p.L1 - p.L2, L"", 1);
}

// Goes back to the count at one pitch; without this override the count by support zones would be
// inherited.
void qnIzdelieKarkasDop::AddTransverseBarRecords() {
    qnIzdelieKarkas::AddTransverseBarRecords();
}

double qnIzdelieKarkasDop::AddHorzChain(double& y) {
    // Must precede the chain, since the bar's dimensions may take the row at `y` and move it on.
    AddExtraBar(y);
    return AddOnePitchChain(y);
}

void qnIzdelieKarkasDop::AddExtraBar(double& y) {
    const ItemParams& p = Params();
    const Scaled out = Outlets();
    const double width = std::abs(points[1].x - points[0].x);
    GcGePoint3d left = P0 + GcGeVector3d(0, out.horizontalBar);
    GcGePoint3d right = P3 + GcGeVector3d(0, out.horizontalBar);
    if (p.L1 != 0) {
        // Drawn in proportion to the real length: L1 = 400 of L = 4000 on a width of 200 gives 20,
        // while the text says 400.
        left = P0 + GcGeVector3d(p.L1 / p.L * width, out.horizontalBar);
        AddDim(0, y - out.bottom, P0, left, Whole(p.L1));
    }
    if (p.L2 != 0) {
        right = P3 + GcGeVector3d(-(p.L2 / p.L * width), out.horizontalBar);
        AddDim(0, y - out.bottom, P3, right, Whole(p.L2));
    }
    AddLine(left, right);
    const GcGePoint3d middle = P0 + GcGeVector3d(width * 0.5, 0);
    AddDim(1.0, 0, middle, middle + GcGeVector3d(0, out.horizontalBar), Whole(p.C));
    // Both offsets share one row, so it is given up once, and not at all when the bar runs the
    // full length.
    if (p.L1 != 0 || p.L2 != 0) y -= RowStep();
}

void qnIzdelieKarkasDop::AddLongLeaderGrips(size_t& index) {
    qnIzdelieKarkas::AddLongLeaderGrips(index);
    const GcGePoint3d& origin = points[0];
    const GcGePoint3d& corner = points[1];
    const double bar = outlets.horizontalBar * scale;
    points[index] = {origin.x + 0.6 * (corner.x - origin.x), corner.y + bar, corner.z};
    // Taking `bar` off again puts the end level with that of the bottom bar's leader.
    points[index + 1] = points[index] + GcGeVector3d(12 * scale, -7 * scale - bar);
    index += 2;
}

void qnIzdelieKarkasDop::FollowCornerGrip(size_t index, const GcGePoint3d& oldPoint) {
    qnIzdelieKarkas::FollowCornerGrip(index, oldPoint);
    if (index != 1) return;
    const size_t start = leaderStarts_[2];
    // Adding the corner's vertical move keeps the start at its height above the bottom bar.
    KeepLeaderOnBar(start, points[start].y + (points[1].y - oldPoint.y), oldPoint.x);
}

void qnIzdelieKarkasDop::AppendKindXData(ValueList& chain) const {
    qnIzdelieKarkas::AppendKindXData(chain);
    const ItemParams& p = Params();
    chain.insert(chain.end(),
                 {Text(p.d4.file), Text(p.d4.steelClass), Text(p.d4.element), Real(p.L1), Real(p.L2), Real(p.C)});
}

// The support zones of the parent class are not stored for this kind, so d4 begins at place 5 and
// C is place 10.
int qnIzdelieKarkasDop::ReadKindXData(const TypedValue& item, int tailIndex) {
    const int rest = qnIzdelieKarkas::ReadKindXData(item, tailIndex);
    ItemParams& p = dialog_->params;
    switch (rest) {
        case 0: return 0;
        case 1: TakeXData(item, p.d4.file); return 0;
        case 2: TakeXData(item, p.d4.steelClass); return 0;
        case 3: TakeXData(item, p.d4.element); return 0;
        case 4: TakeXData(item, p.L1); return 0;
        case 5: TakeXData(item, p.L2); return 0;
        case 6: TakeXData(item, p.C); return 0;
        default: return rest - 6;
    }
}

// ---- 14: both.

void qnIzdelieKarkasOporDop::AddTransverseBarRecords() {
    qnIzdelieKarkasOpor::AddTransverseBarRecords();
}

double qnIzdelieKarkasOporDop::AddHorzChain(double& y) {
    AddExtraBar(y);
    return AddThreeZoneChain(y);
}

void qnIzdelieKarkasOporDop::AppendKindXData(ValueList& chain) const {
    qnIzdelieKarkasDop::AppendKindXData(chain);
    AppendSupportZones(chain, Params());
}

int qnIzdelieKarkasOporDop::ReadKindXData(const TypedValue& item, int tailIndex) {
    // For place 14 the plain frame leaves 10, the additional bar leaves 4, and that is L4.
    const int rest = qnIzdelieKarkasDop::ReadKindXData(item, tailIndex);
    return rest == 0 ? 0 : ReadSupportZones(item, rest, dialog_->params);
}

// ---- The kinds.

std::unique_ptr<qnIzdelie> CreateIzdelieOfKind(int typeCode) {
    switch (typeCode) {
        case kItemMesh: return std::make_unique<qnIzdelie>();
        case kItemFrame: return std::make_unique<qnIzdelieKarkas>();
        case kItemFrameSupport: return std::make_unique<qnIzdelieKarkasOpor>();
        case kItemFrameExtra: return std::make_unique<qnIzdelieKarkasDop>();
        case kItemFrameSupportExtra: return std::make_unique<qnIzdelieKarkasOporDop>();
        default: return nullptr;
    }
}

}  // namespace tabulon
