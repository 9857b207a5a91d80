// Deep cloning: objects are copied with all that they own, within a database or into another one, and the ids among
// the copies are translated. Into another database go also the layers, styles and blocks that they need.
#pragma once

#include <unordered_map>

#include "Platform/Database/ErrorStatus.h"
#include "Platform/Database/ObjectId.h"

// Which object stands for which original.
class IdMap {
public:
    explicit IdMap(ErrorStatus status = eOk) : status_(status) {}

    // Null when the original was neither cloned nor matched with a record of the same name.
    GcDbObjectId operator[](GcDbObjectId originalId) const;
    // What a reference to the original becomes: its clone, else itself within one database and null in another.
    GcDbObjectId translate(GcDbObjectId originalId) const;

    // The first thing that went wrong; the remaining objects are cloned all the same.
    ErrorStatus status() const { return status_; }

private:
    friend class Cloner;

    std::unordered_map<GcDbObjectId, GcDbObjectId> clones_;
    const GcDbDatabase* target_ = nullptr;
    ErrorStatus status_;
};

// What happens to a table record of the target when the source brings one of the same name.
enum class DuplicateRecords { kKeep, kReplace };

// Clones entities into a block record, table records into their table, or dictionary entries into a dictionary.
// Reactors hear of the clones when all of them are complete.
IdMap DeepClone(const GcDbObjectIdArray& ids, GcDbObjectId newOwnerId,
                DuplicateRecords duplicates = DuplicateRecords::kKeep);

// Defines, or redefines, a block from the model space of another drawing. Null when the name is not valid, or when
// that drawing shows a block of the same name, so that the block would contain itself.
GcDbObjectId InsertDrawingAsBlock(GcDbDatabase& target, std::wstring_view blockName, const GcDbDatabase& source);
