// Keeps level marks current. It notes the marks that a command changes in any open drawing, and recomputes them, and
// the marks tied to them, when the command ends.
#pragma once

#include <unordered_set>

#include "Platform/Database/ObjectId.h"
#include "Shared/Foundation/AllDrawingsReactor.h"

namespace options {

class LevelTies;

class qnDatabaseReactor : public AllDrawingsReactor {
public:
    // Watches no drawing until WatchOpenDrawings.
    qnDatabaseReactor() : AllDrawingsReactor(kLater) {}

    // While one lives, changes are the product's own and are not noted.
    class Pause {
    public:
        Pause() : wasEnabled_(std::exchange(enabled, false)) {}
        ~Pause() { enabled = wasEnabled_; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        bool wasEnabled_;
    };

    void ClearChangedMarks();
    void ModifyLevelsFromCashe();

private:
    using IdSet = std::unordered_set<GcDbObjectId>;

    void objectAppended(GcDbDatabase& database, const GcDbObject& object) override;
    void objectModified(GcDbDatabase& database, const GcDbObject& object) override;
    void documentToBeDeactivated(GcApDocument* document) override;
    void documentToBeDestroyed(GcApDocument* document) override;

    // The level mark that the object is, or whose level it shows; else null.
    static GcDbObjectId CheckObjects(const GcDbObject& object);
    void AddChangedMark(GcDbObjectId mark);
    static void ChangeLevels(GcDbObjectId mark, LevelTies& ties, IdSet& done);

    static inline bool enabled = true;
    GcDbObjectIdArray changedMarks;
    IdSet listed_;    // the same ids, for looking up
    IdSet appended_;  // those of them that this command has made
};

}  // namespace options
