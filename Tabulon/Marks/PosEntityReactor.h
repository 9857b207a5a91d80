// Keeps position marks whole while the user edits them. It notes what each block was like before a command changed it,
// so that its leader can follow when the command ends, and it queues the dynamic blocks whose texts have to be worked
// out again.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"

class GcDbBlockReference;

namespace tabulon {

class TaggedCurves;

class qnPosEntityReactor {
public:
    qnPosEntityReactor();

    // While it lives no changes are noted: for code that moves marks and their leaders itself.
    class Suspension {
    public:
        explicit Suspension(qnPosEntityReactor& reactor)
            : reactor_(reactor), wasEnabled_(std::exchange(reactor.enabled_, false)) {}
        ~Suspension() { reactor_.enabled_ = wasEnabled_; }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        qnPosEntityReactor& reactor_;
        bool wasEnabled_;
    };

    // The block, or one of its attributes, is about to change.
    void openedForModify(const GcDbBlockReference& block);
    // A leader that the command has changed itself must not follow on top of that.
    void NoteChangedLeader(GcDbObjectId id);
    // Moves and resizes the leaders of the noted blocks.
    void UpdateLeaders();
    // Brings the position numbers that a mirroring has put under their shelves back on top.
    void UpdateMirroredPositions();
    void ClearData();
    // The options page changes it while the module runs; at start-up it comes from the user's file.
    void SetRotateShelf(bool rotate) { rotateShelf_ = rotate; }

    void AddModifiedDynBlock(GcDbObjectId id);
    bool HasModifiedDynBlocks() const { return !dynBlockIds_.empty(); }
    void UpdateObjWithFields();
    void DropModifiedDynBlocks() { dynBlockIds_.clear(); }

    // For a drawing that is being closed.
    void Forget(const GcDbDatabase& database);

private:
    struct MarkState {
        GcGePoint3d point;
        double scale = 1;
        double textWidth = 0;
    };

    // Writes back the items that the queued blocks stand for.
    void UpdateIzdFromBlock() const;
    // Gives the queued blocks the colour and linetype that the drawing's colour table has for their elements.
    void CheckColorForBlock() const;
    void FollowBlock(const GcDbBlockReference& block, const MarkState& before, const TaggedCurves& curves) const;

    std::map<GcDbObjectId, MarkState> before_;
    std::set<GcDbObjectId> changedLeaders_;
    std::set<GcDbObjectId> dynBlockIds_;
    bool enabled_ = true;
    bool busy_ = false;  // the queue is being worked off
    bool rotateShelf_;
    bool updateAllBlocks_;
};

// There while the module is loaded.
extern std::unique_ptr<qnPosEntityReactor> gPosEntityReactor;

// The width of the wider of the two texts of a mark.
double GetMaxAttWidth(const GcDbBlockReference& block);

}  // namespace tabulon
