/*
 * Reads and rewrites the keyed items of a definition's stored texts, turns its area, layer and
 * construction texts into lists, and finds the corners and scale of its drawn table. The getters
 * search the texts anew at each call, while the "Chset=" flags are kept in m_strChset after the
 * first query. Parse fills the lists that the filter of sources relies on, so it has to run before
 * that filter. IsInDrawing leads from the stored handle to the group and on to its lines, and
 * leaves corners and scale in the definition.
 */
#include "Tabulon/ManagedSpecs/SpecDefinition.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Group.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {

// An item with nothing behind its key counts as absent: "Layer=" under the key "Layer=" gives the
// default, "Layer=A" gives "A".
std::wstring GetParamValue(std::wstring_view text, std::wstring_view key, std::wstring_view defaultValue) {
    for (const std::wstring& item : SystemUtil::SplitText(text, L';')) {
        if (item.size() > key.size() && StartsWithNoCase(item, key)) return item.substr(key.size());
    }
    return std::wstring(defaultValue);
}

// The new item goes last, whatever place the old one had: "Type=1;Scale=5" with "Type=" set to "2"
// becomes "Scale=5;Type=2;". The text is replaced only at the end, so the value may be a view into
// it.
void SetParamValue(std::wstring& text, std::wstring_view key, std::wstring_view value) {
    std::wstring rebuilt;
    for (const std::wstring& item : SystemUtil::SplitText(text, L';')) {
        if (item.size() > key.size() && StartsWithNoCase(item, key)) continue;
        rebuilt += item;
        rebuilt += L';';
    }
    rebuilt += key;
    rebuilt += value;
    rebuilt += L';';
    text = std::move(rebuilt);
}

int GetFlagDigit(std::wstring_view flags, int i) {
    if (i < 0 || static_cast<size_t>(i) >= flags.size()) return 0;
    const wchar_t c = flags[i];
    return c >= L'0' && c <= L'9' ? c - L'0' : 0;
}

// Unlike GetFlagDigit, a digit above 2 does not pass through: "3" gives 0 here and 3 there.
int GetColumnFlag(std::wstring_view flags, int i) {
    const wchar_t c = CharAt(flags, i);
    return c == L'2' ? 2 : c == L'1' ? 1 : 0;
}

int SpecDefinition::GetType() const {
    return ToInt(GetParamValue(m_strParams, kParamType, L"0"));
}

// The default of -1 marks a missing scale; ComputeCorners accepts a positive value only and
// otherwise asks the row block.
double SpecDefinition::GetScaleParam() const {
    return SystemUtil::TextToDouble(GetParamValue(m_strParams, kParamScale, L"-1"));
}

std::wstring SpecDefinition::GetHandle() const {
    return GetParamValue(m_strParams, kParamHandle);
}

GcDbObjectId SpecDefinition::GetGroupId() const {
    return CDrawEntity::HandleTextToId(GetHandle());
}

std::wstring SpecDefinition::GetLayerParam() const {
    return GetParamValue(m_strParams, kParamLayer);
}

std::wstring SpecDefinition::GetPartRows() const {
    return GetParamValue(m_strParams, kParamPartRows, L"0");
}

std::wstring SpecDefinition::GetPartSpacing() const {
    return GetParamValue(m_strParams, kParamPartSpacing, L"15");
}

// For "A {12}" the braces stand at 2 and 5, so two characters from position 3 are read, giving 12.
// A missing brace gives 0, and so does a negative number.
int SpecDefinition::GetQuantityColumns() const {
    const int open = Find(m_strName, L'{');
    const int close = open >= 0 ? Find(m_strName, L'}', open) : -1;
    return close > open ? std::max(ToInt(Mid(m_strName, open + 1, close - open - 1)), 0) : 0;
}

// Options are themselves separated by ";", which would cut the "Opt=" item short, so "a;b" is
// stored as "a&b" and turned back here.
std::wstring SpecDefinition::GetOptions() const {
    return Replace(GetParamValue(m_strOptions, kParamOptions), L"&", L";");
}

void SpecDefinition::SetOptions(std::wstring_view options) {
    SetParamValue(m_strOptions, kParamOptions, Replace(options, L";", L"&"));
}

// The flags are read once: a later change of "Chset=" in m_strParams shows only after m_strChset
// is emptied.
bool SpecDefinition::IsChsetFlag(int i) {
    if (m_strChset.empty()) m_strChset = GetParamValue(m_strParams, kParamChset, kDefaultChset);
    return CharAt(m_strChset, i) == L'1';
}

bool SpecDefinition::HasFrameArea() const {
    return Contains(m_strArea, L",");
}

bool SpecDefinition::IsSpecListArea() const {
    return CharAt(m_strArea, 0) == L';';
}

namespace {

int Truncated(double value) {
    return static_cast<int>(std::trunc(value));
}

}  // namespace

// The lists are cleared first, so a second run does not double them. The area text itself may be
// emptied, which changes the definition and not just its working data.
void SpecDefinition::Parse() {
    m_arrLayers.clear();
    m_arrKonstr.clear();
    m_arrRects.clear();
    if (HasFrameArea()) {
        const std::vector<std::wstring> items = SystemUtil::SplitText(m_strArea, L',');
        if (items.size() == 4) {
            // Items keep their order as left, top, right, bottom: "10,20,110,70" spans x 10 to 110
            // and y 20 to 70.
            m_arrRects.emplace_back(ToInt(items[0]), ToInt(items[1]), ToInt(items[2]), ToInt(items[3]));
        } else {
            m_strArea.clear();
        }
    } else if (!m_strArea.empty() && !IsSpecListArea()) {
        for (const std::wstring& handle : SystemUtil::SplitText(m_strArea, L';')) {
            const auto* entity = Peek<GcDbEntity>(CDrawEntity::HandleTextToId(handle));
            const std::optional<GcGeExtents> extents = entity ? entity->geomExtents() : std::nullopt;
            if (!entity) {
                m_strArea.clear();
                // Rectangles gathered from earlier handles go too, or they would still bound a
                // table whose area text is now empty.
                m_arrRects.clear();
                break;
            }
            // An object without extents bounds nothing, but it still stands in the list.
            if (!extents || extents->isEmpty()) continue;
            m_arrRects.emplace_back(Truncated(extents->minPoint().x), Truncated(extents->minPoint().y),
                                    Truncated(extents->maxPoint().x), Truncated(extents->maxPoint().y));
        }
    }
    for (const std::wstring& name : SystemUtil::SplitText(m_strLayers, L',')) m_arrLayers.push_back(name);
    for (const std::wstring& item : SystemUtil::SplitText(m_strKonstr, L';')) {
        // A leading mark is skipped: "!105" and "105" both give 105.
        m_arrKonstr.push_back(ToInt(IsDigit(CharAt(item, 0)) ? item : Mid(item, 1)));
    }
}

bool ComputeTableCorners(const GcDbObjectIdArray& ids, TableCorners& corners) {
    bool lineFound = false;
    for (GcDbObjectId id : ids) {
        const auto* line = Peek<GcDbLine>(id);
        if (!line) continue;
        GcGePoint3d start = line->startPoint();
        GcGePoint3d end = line->endPoint();
        // A rule counts from its left end, whichever way it was drawn: the top rule of a table runs back to its
        // left edge.
        if (lineFound && start.y == end.y && end.x < start.x) std::swap(start, end);
        if (!lineFound) {
            // The first line is the left edge; its start is a corner of both the top and the bottom rule.
            corners.topLeft = corners.bottomLeft = start;
            lineFound = true;
            continue;
        }
        // Heights are compared exactly, so uprights and sloping lines never move a corner.
        if (start.y != end.y) continue;
        // Equality has to pass: a rule starting right at the known corner is the one that brings
        // the right end. With a left edge from (0,0) and rules 100 long at y 0 and -50, the top
        // right becomes (100,0) and the bottom right (100,-50).
        if (corners.topLeft.x >= start.x && start.y >= corners.topLeft.y) {
            corners.topLeft = start;
            corners.topRight = end;
        }
        if (corners.bottomLeft.x >= start.x && corners.bottomLeft.y >= start.y) {
            corners.bottomLeft = start;
            corners.bottomRight = end;
        }
    }
    return lineFound;
}

bool SpecDefinition::ComputeCorners(GcDbObjectId groupId) {
    const auto* group = Peek<GcDbGroup>(groupId);
    if (!group) return false;
    const GcDbObjectIdArray ids = group->entityIds();
    // The scan starts from the present points, so a corner that no rule sets keeps its former
    // value.
    TableCorners corners{m_ptTopLeft, m_ptTopRight, m_ptBottomLeft, m_ptBottomRight};
    const bool found = ComputeTableCorners(ids, corners);
    m_ptTopLeft = corners.topLeft;
    m_ptTopRight = corners.topRight;
    m_ptBottomLeft = corners.bottomLeft;
    m_ptBottomRight = corners.bottomRight;
    for (GcDbObjectId id : ids) {
        if (Peek<GcDbLine>(id)) continue;
        const auto* reference = Peek<GcDbBlockReference>(id);
        if (!reference || !CDrawEntity::IsRowBlockName(BlockUtil::GetBlockName(*reference))) continue;
        // Only the first row block is asked; without one m_dScale stays as it was.
        const double scale = GetScaleParam();
        m_dScale = scale > 0 ? scale : reference->scaleFactors().sx;
        break;
    }
    return found;
}

bool SpecDefinition::IsInDrawing() {
    if (!IsChsetFlag(kChsetUpdatable)) return false;
    const GcDbObjectId groupId = GetGroupId();
    return groupId && ComputeCorners(groupId);
}

}  // namespace tabulon
