// The insides of a database, shared by the files that implement it.
#pragma once

#include <array>
#include <map>
#include <set>
#include <tuple>

#include "Platform/Database/Database.h"
#include "Platform/Database/ObjectStore.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Os/Text.h"

inline constexpr std::wstring_view kGroupDictionaryKey = L"ACAD_GROUP";
inline constexpr std::wstring_view kLayoutDictionaryKey = L"ACAD_LAYOUT";

struct GcDbDatabase::State {
    explicit State(GcDbDatabase& database) : objects(database), undoHistory(database) {}

    ObjectStore objects;
    UndoHistory undoHistory;
    std::array<GcDbSymbolTable*, kTableKindCount> tables{};
    GcDbObjectId namedObjectsId;
    // Every block reference, so that finding those of one block need not look at all objects.
    GcDbObjectIdArray blockReferenceIds;

    std::vector<HeaderVariable> variables;
    std::map<std::wstring, std::size_t, LessNoCase> variableIndex;

    std::vector<GcDbDatabaseReactor*> reactors;
    std::shared_ptr<const KeptSections> keptSections;
    // Handles given at a save are no change of the drawing, so a save of a const database may add them.
    mutable std::map<std::tuple<GcDbObjectId, GcDbDatabase::Marker, std::wstring>, GcDbHandle> markerHandles;
    mutable std::set<GcDbHandle> usedMarkerHandles;
    std::wstring fileName;
    std::uint64_t revision = 0;
};
