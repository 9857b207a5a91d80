// The entity group in which a managed specification keeps its drawn table, and the filter of its sources.
#include <algorithm>
#include <cmath>

#include "Platform/Database/Database.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/ManagedSpecs/SpecUpdater.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Positions/PosRecordReader.h"

namespace tabulon {

// Different names can meet in one key, as "A:1" and "A;1" both give "A_1"; CreateSpecGroup then
// falls back to a stamped name.
std::wstring SpecGroupKey(std::wstring_view name) {
    std::wstring key(name);
    std::replace_if(
        key.begin(), key.end(), [](wchar_t c) { return Contains(L"*,;:", std::wstring_view(&c, 1)); }, L'_');
    return key;
}

// The result is the group's handle, the form in which GetGroupId looks for it under "Handle="; it
// is empty when no group could be made.
std::wstring CreateSpecGroup(const SpecDefinition& spec, const GcDbObjectIdArray& ids) {
    GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database) return {};
    Opened<GcDbGroup> group = CreateGroup(*database, SpecGroupKey(spec.m_strName));
    // The name may be taken, by another table of that name or by the user's own group.
    if (!group) group = CreateGroup(*database, L"qnGroup_" + NewTimeStampId(0));
    if (!group) return {};
    // The description keeps the name as written, since the key may have lost characters or be a
    // stamp.
    group->setDescription(spec.m_strName);
    group->setSelectable(false);
    for (GcDbObjectId id : ids) group->append(id);
    return CDrawEntity::IdToHandleText(group.id());
}

// The group object itself stays, so a handle stored in a definition remains valid after a rebuild.
// The former entities are erased from the drawing, so the new list must not contain any of them.
bool ReplaceGroupEntities(GcDbObjectId groupId, const GcDbObjectIdArray& ids) {
    auto group = Open<GcDbGroup>(groupId, kForWrite);
    if (!group) return false;
    for (GcDbObjectId old : group->entityIds()) {
        if (auto entity = Open<GcDbEntity>(old, kForWrite, kEvenIfLocked)) entity->erase();
    }
    group->clear();
    for (GcDbObjectId id : ids) group->append(id);
    return true;
}

// The symbol is tested before the call, so a drawing session where that function is not defined
// runs the bare (PRINC) instead of failing.
std::wstring SpecGroupHookText(std::wstring_view handle) {
    return L"(IF SPECGROUPUPDATED_QN++ (SPECGROUPUPDATED_QN++ \"" + std::wstring(handle) + L"\") (PRINC)) ";
}

// The first entity stands for the whole group: its owner is taken as the place of the table. An
// empty group or an unreadable first entity gives null without a message; only a refusal to open
// the owner is reported.
Opened<GcDbBlockTableRecord> OpenGroupOwnerForWrite(GcDbObjectId groupId) {
    const auto* group = Peek<GcDbGroup>(groupId);
    if (!group) return {};
    const GcDbObjectIdArray ids = group->entityIds();
    if (ids.empty()) return {};
    const auto* first = Peek<GcDbEntity>(ids.front());
    if (!first) return {};
    auto owner = Open<GcDbBlockTableRecord>(first->ownerId(), kForWrite);
    if (!owner) MessageBox(L"Ошибка обновления спецификации: не удалось открыть AcDbBlockTableRecord на запись.");
    return owner;
}

void SelectSpecGroup(std::wstring_view id) {
    SpecDefinition spec;
    if (!CSpecUtil::GetSpecById(spec, id)) return;
    const auto* group = Peek<GcDbGroup>(spec.GetGroupId());
    if (group) CDrawEntity::SelectIds(group->entityIds());
}

// True from the predicate drops the source. The definition must have been parsed before: with an
// area text but no rectangles every source is dropped, and with layer names left unparsed the
// layers are not filtered at all.
void FilterSpecSources(const SpecDefinition& spec, GcDbObjectIdArray& ids) {
    const bool byKonstr = !spec.m_strKonstr.empty() || !spec.m_strGroup.empty();
    const bool byArea = !spec.m_strArea.empty() && !spec.IsSpecListArea();
    const int group = ToInt(spec.m_strGroup);
    std::erase_if(ids, [&](GcDbObjectId id) {
        std::optional<AttRec> row;
        // The position record is read only when a construction or a group is asked for; without
        // such a condition an entity that has no record can pass.
        if (byKonstr) row = ReadPosRecord(id);
        const auto* entity = Peek<GcDbEntity>(id);
        if (!entity) return true;
        if (byArea) {
            const std::optional<GcGeExtents> extents = entity->geomExtents();
            if (!extents || extents->isEmpty()) return true;
            // Truncated as Parse truncates its bounding objects, so both sides are compared in
            // whole units: 110.6 is tested as 110.
            const GcGePoint3d low(std::trunc(extents->minPoint().x), std::trunc(extents->minPoint().y), 0);
            const GcGePoint3d high(std::trunc(extents->maxPoint().x), std::trunc(extents->maxPoint().y), 0);
            // Both corners must lie in the same rectangle; an object reaching across two adjoining
            // ones is dropped.
            const bool inside = std::any_of(spec.m_arrRects.begin(), spec.m_arrRects.end(), [&](const CRect& rect) {
                return CDrawEntity::PtInRectXY(rect, low) && CDrawEntity::PtInRectXY(rect, high);
            });
            if (!inside) return true;
        }
        if (!spec.m_arrLayers.empty()) {
            const std::wstring layer = entity->layer();
            if (std::none_of(spec.m_arrLayers.begin(), spec.m_arrLayers.end(),
                             [&](const std::wstring& name) { return EqualsNoCase(name, layer); }))
                return true;
        }
        if (!byKonstr) return false;
        if (!row) return true;
        // A construction list outranks the group: with both given, the row's GroupNumber is not
        // looked at.
        if (!spec.m_strKonstr.empty()) {
            return std::find(spec.m_arrKonstr.begin(), spec.m_arrKonstr.end(), row->KonstrNumber) ==
                   spec.m_arrKonstr.end();
        }
        return row->GroupNumber != group;
    });
}

}  // namespace tabulon
