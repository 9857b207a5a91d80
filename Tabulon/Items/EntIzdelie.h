// A reinforced-concrete item drawn as one anonymous block: the bars, the pitch chains and dimensions, one position mark
// for each kind of bar and the item's mark. The block's definition keeps every parameter in its XData, so that a grip
// edit or the item dialog can draw it again; its reference carries the grips "G1", "G2", ...
//
// qnIzdelie draws the ordinary welded mesh. The flat frames derive from it in one chain (EntIzdelieKarkas.h) and
// replace some of the steps below. Grip 0 is the top-left corner and the base point, grip 1 the bottom-right corner,
// grips 2 and 3 place the first row and column of dimensions, grip 4 the mark, and from grip 5 on each pair is the
// leader of one bar's mark.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Shared/Foundation/AttRec.h"
#include "Shared/Jigs/Entity.h"
#include "Tabulon/Items/DialogIzdelieOptions.h"
#include "Tabulon/Items/ItemParams.h"

namespace tabulon {

class CDialogIzdelie;
class CDialogPosTab;
class qnEntPos;

struct IzdLineRecord {
    GcGePoint3d start;
    GcGePoint3d end;
};

// The dimension line runs through both points moved by the offsets: horizontal when `dy` is not 0, else vertical.
struct IzdDimRecord {
    double dx = 0;
    double dy = 0;
    GcGePoint3d first;
    GcGePoint3d second;
    std::wstring text;
};

class qnIzdelie : public qnEnt, public qnEntity {
public:
    qnIzdelie();
    ~qnIzdelie() override;

    // Every parameter comes from the dialog, which outlives the object.
    void SetDialog(CDialogIzdelie& dialog);

    DragStatus Drag() override;

    // One record for each kind of bar, in the order of the leaders; and the number of each one's mark.
    virtual void BuildBarRecords();
    int PositionNumber(size_t barIndex) const;

    // The geometry of one pass, in the coordinates of the grips.
    void BuildGeometry();

    // The six lengths that the block keeps; an edited item hands them to the options dialog.
    ItemOutlets outlets;

    // The underline flag as the definition stores it: "1010101", with a "0" first when the mark is not underlined.
    std::wstring GetFlags() const;
    void SetFlags(std::wstring_view flags);

    // An item of a kind's XData by its place alone: a text is taken only from a text item, a real only from a real.
    static void TakeXData(const TypedValue& item, std::wstring& text);
    static void TakeXData(const TypedValue& item, double& value);

protected:
    // ---- The steps that the kinds replace.
    virtual void AddOverallDims(double x, double y);
    virtual double AddHorzChain(double& y);
    virtual double AddVertChain(double& x);
    virtual void AddTransverseLeaderGrips(size_t& index);
    virtual void AddLongLeaderGrips(size_t& index);
    virtual void FollowCornerGrip(size_t index, const GcGePoint3d& oldPoint);
    virtual void AppendKindXData(ValueList& chain) const;
    // The item with that index of the kind's tail, from 1. 0 when taken, else what is left for a derived kind.
    virtual int ReadKindXData(const TypedValue& item, int tailIndex);
    virtual void DrawMark(GcGiWorldDraw* draw);

    // ---- Shared by the kinds.
    // A dimension text of a whole length.
    static std::wstring Whole(double value);
    void AddBarRecord(const ItemBar& bar, double length, std::wstring_view stepText, double count);
    void ClearBarRecords();
    // The transverse bars at one pitch along the length, with an additional bar where the pitch does not divide it.
    double AddOnePitchChain(double& y);
    double AddThreeZoneChain(double& y);
    // Keeps a leader start on a horizontal bar at its fraction of the width; the end keeps its offset.
    void KeepLeaderOnBar(size_t start, double barY, double oldCornerX);

    // Of the last BuildGeometry, already multiplied by the scale.
    struct Scaled {
        double left = 0, right = 0, top = 0, bottom = 0, horizontalBar = 0, verticalBar = 0;
    };
    Scaled Outlets() const;
    const ItemParams& Params() const;
    const CDialogIzdelieOptions& Options() const;
    void AddLine(const GcGePoint3d& start, const GcGePoint3d& end) { lines_.push_back({start, end}); }
    void AddDim(double dx, double dy, const GcGePoint3d& first, const GcGePoint3d& second, std::wstring text) {
        dims_.push_back({dx, dy, first, second, std::move(text)});
    }
    double RowStep() const;

    GcGePoint3d P0, P1, P2, P3, P4, P5, P6;
    std::vector<size_t> leaderStarts_{5, 7};
    CDialogIzdelie* dialog_ = nullptr;

    // ---- qnEnt and qnEntity.
    void DrawContent(GcGiWorldDraw* draw) override;
    void PrepareDraw() override;
    void UpdatePoints() override;
    ValueList GetXDataList() override;
    void ReadXDataItem(const TypedValue& item, int index) override;
    GcGePoint3d GetInsertPoint() override;
    void OnRedrawBlock() override;
    void DeleteAllEntInBlock(bool afterGripEdit) override;
    void OnRedrawPoint(size_t index, const GcGePoint3d& oldPoint) override;

private:
    void Prepare();
    // The bars along the four edges, and the points P0 to P5.
    void BuildOutline();
    void DrawLines(GcGiWorldDraw* draw);
    void DrawDims(GcGiWorldDraw* draw);
    void DrawBarPosition(GcGiWorldDraw* draw, const GcGePoint3d& start, const GcGePoint3d& end, size_t index);
    void RebuildBarRecordsFromMarks();
    int ItemKonstrNumber() const;

    std::vector<IzdLineRecord> lines_;
    std::vector<IzdDimRecord> dims_;
    std::vector<AttRec> barRecords_;
    std::map<size_t, int> positionNumbers_;
    int lastPositionNumber_ = 0;
    GcGePoint3d firstPicked_;
    GcGePoint3d secondPicked_;
    std::unique_ptr<CDialogPosTab> positionDialog_;
    std::unique_ptr<qnEntPos> positionJig_;
};

// The object that draws the kind, or null for a kind that has none.
std::unique_ptr<qnIzdelie> CreateIzdelieOfKind(int typeCode);

// The item reference and its specification point at each other by handle.
int SetXDataLink(GcDbObjectId object, GcDbObjectId target);
GcDbObjectId GetXDataLink(GcDbObjectId object);

}  // namespace tabulon
