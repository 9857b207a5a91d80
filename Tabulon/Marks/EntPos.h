// The jig that places a position mark: the user gives the point on the element and then the middle of the shelf. The
// preview shows the leader, the shelf and the two texts; the commit inserts the position block, draws the leader and
// shelf as one entity and tags both. Marks that point at several elements, markers without a leader and the lines
// added to a mark later are drawn by the classes derived from it, and by its branch drawing below.
#pragma once

#include <optional>

#include "Shared/Jigs/EntVyn.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Marks/PosLeader.h"
#include "Tabulon/Marks/PosMarkSettings.h"

namespace tabulon {

// The kinds of a position jig that are never stored: a marker, and a mark that gets no leader lines afterwards.
enum PosJigKind { kPlainMark = 0, kMarker = 1002, kMarkWithoutLeader = -1 };

class qnEntPos : public qnEntVyn {
public:
    // While the jig lives, the position reactor notes nothing of what it creates and edits.
    qnEntPos();

    // The position dialog may edit marks while the jig waits for it; their leaders are then to follow.
    void SuspendReactor(bool suspend);

    // The block, its leader and its XData: the commit. Code that draws a mark without a drag, into `ownerId`, sets
    // both points and `scale` and calls it directly. Always true.
    virtual bool CreatePosition();
    // One branch or tick for each element point, on the line from the first point to the second; ticks are returned
    // as their half, else the vector is zero. `farthest` becomes the meeting point farthest from the second point.
    // With a style, an existing branch or tick of the mark is the model for new ones.
    GcGeVector3d DrawLeaderBranches(GcGiWorldDraw* draw, bool hostLeader, GcGePoint3d* farthest,
                                    const LeaderStyle* style, GcDbObjectId existingBranch = {});
    // A leader entity with its arrow at `from`, or a line.
    GcDbObjectId DrawBranchLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to, bool hostLeader,
                                const LeaderStyle* style);
    // The preview of the texts; the points are the left ends of their baselines, in the UCS.
    void DrawPosTexts(GcGiWorldDraw* draw, const GcGePoint3d& upper, const GcGePoint3d& lower);

    PosMarkSettings settings;
    GcGePoint3dArray elementPoints;  // picked on the elements, in world coordinates
    GcGePoint3dArray elementPointsUcs;
    GcDbObjectId ownerId;    // the block record that receives the mark; null: the current space
    int kind = kPlainMark;   // or a BranchKind, or a PosJigKind
    bool composite = false;  // the block "qnBPC"
    // Clear: the shelf starts at the second point, and the jig draws its own lines to the element.
    bool leaderToFirstPoint = true;

    // Of the last commit.
    GcDbObjectId blockId;
    GcDbObjectId leaderId;
    GcDbObjectId branchId;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    void CalcShelfLength() override;
    void TakeFromSource() override {}

    TextProperties UpperTextProperties() const;
    TextProperties LowerTextProperties() const;
    void UseLinePen(GcGiWorldDraw* draw);
    void UseTextPen(GcGiWorldDraw* draw);
    double HorizontalOffset() const { return settings.horizontalOffset * scale; }

private:
    std::optional<qnPosEntityReactor::Suspension> suspension_;
};

// The XData "Quorin" of a mark's block, and its mark as an updatable position.
void WritePosXData(GcDbObjectId blockId, const PosMarkSettings& settings);

}  // namespace tabulon
