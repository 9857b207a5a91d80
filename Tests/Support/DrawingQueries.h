// Putting entities into the current drawing and finding them there, each in a line. A query looks into the current
// space unless it is given a block: All<GcDbLine>(mark.blockTableRecord()). What finds no single answer throws, which
// ends the test. The pointers are good until the drawing closes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Open.h"

class GcDbAttribute;
class GcDbBlockReference;

GcDbDatabase& Db();

// Add<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(10, 0))
template <class T, class... Arguments>
GcDbObjectId Add(Arguments&&... arguments) {
    return Db().appendToCurrentSpace(std::make_unique<T>(std::forward<Arguments>(arguments)...)).id();
}

GcDbObjectId AddLine(double x1, double y1, double x2, double y2);

// A reference with these attributes, as tag and value. A block that is missing is made: a line 10 long from its origin.
using TagValues = std::vector<std::pair<std::wstring, std::wstring>>;
GcDbObjectId AddInsert(std::wstring_view block, const GcGePoint3d& position, const TagValues& attributes = {});

GcDbObjectIdArray EntityIds(GcDbObjectId block = {});
void RequireCount(bool asExpected, size_t count);

// In the order in which they were added.
template <class T = GcDbEntity>
std::vector<const T*> All(GcDbObjectId block = {}) {
    std::vector<const T*> found;
    for (const GcDbObjectId id : EntityIds(block))
        if (const T* entity = Peek<T>(id)) found.push_back(entity);
    return found;
}

template <class T = GcDbEntity>
size_t Count(GcDbObjectId block = {}) {
    return All<T>(block).size();
}

// The only one of its kind.
template <class T = GcDbEntity>
const T& One(GcDbObjectId block = {}) {
    const auto found = All<T>(block);
    RequireCount(found.size() == 1, found.size());
    return *found.front();
}

template <class T = GcDbEntity>
const T& Last(GcDbObjectId block = {}) {
    const auto found = All<T>(block);
    RequireCount(!found.empty(), found.size());
    return *found.back();
}

// "LINE", "INSERT", ...
std::vector<std::wstring> EntityTypes(GcDbObjectId block = {});

// Of single-line and multi-line texts, as stored.
std::vector<std::wstring> Texts(GcDbObjectId block = {});

// The references whose block name, for a dynamic block the effective one, matches a pattern such as L"qnBlockST*".
std::vector<const GcDbBlockReference*> Inserts(std::wstring_view namePattern, GcDbObjectId block = {});

// The only reference that has an attribute of this tag and value.
const GcDbBlockReference& InsertWith(std::wstring_view tag, std::wstring_view value, GcDbObjectId block = {});

// Tags match without regard to case.
const GcDbAttribute& AttributeOf(const GcDbBlockReference& reference, std::wstring_view tag);
std::wstring AttributeValue(const GcDbBlockReference& reference, std::wstring_view tag);
TagValues AttributeValues(const GcDbBlockReference& reference);

// The values of this tag in all references that have it.
std::vector<std::wstring> ValuesOfTag(std::wstring_view tag, GcDbObjectId block = {});
