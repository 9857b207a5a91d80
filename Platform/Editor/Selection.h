// Selecting entities: by the user, from the whole drawing, and the pre-selection that carries the grips.
//
// A filter is a list of group codes and values, all of which must match. Texts are wildcard patterns, matched without
// regard to case: {{0, L"INSERT"}, {2, L"qnBlockST*"}}. Code -4 groups ("<and" ... "and>", likewise "or", "xor" and
// "not") or compares the next value ("<", "<=", "=", "/=", ">=", ">", "&"); code 1001, with or without a -3 before it,
// asks for XData of an application.
#pragma once

#include <string_view>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Database/TypedValue.h"
#include "Platform/Editor/Answer.h"
#include "Platform/Geometry/Point.h"

class GcDbEntity;

// In the order of selection, each entity once.
using SelectionSet = std::vector<GcDbObjectId>;

struct SelectOptions {
    std::wstring_view prompt = L"\nВыберите объекты: ";
    bool skipLockedLayers = false;  // for commands that change what is selected
};

// Takes the pre-selection when there is one, else lets the user select until Enter: by a pick, a box, or W, C, L, P,
// ALL, R (remove) and A (add). RTERROR when nothing was selected, RTCAN on Esc. The result becomes the previous set.
Answer<SelectionSet> gcedSSGet(const ValueList& filter = {}, const SelectOptions& options = {});

// The entities of all layouts of the working drawing, visible or not, in the order in which they lie there.
SelectionSet gcedSSGetAll(const ValueList& filter = {});
SelectionSet gcedSSGetPrevious(const ValueList& filter = {});

// The visible entities of the current space inside the box, or also touching it. The corners are in the UCS.
enum class BoxMode { kWindow, kCrossing };
SelectionSet gcedSSGetBox(const GcGePoint3d& corner, const GcGePoint3d& opposite, BoxMode mode,
                          const ValueList& filter = {});

// The entity under the pick box at a UCS point; null when there is none.
GcDbObjectId gcedEntityAt(const GcGePoint3d& point);

// The pre-selection, without entities erased since. One that a command sets outlasts the command; {} clears it.
SelectionSet gcedSSGetFirst();
void gcedSSSetFirst(const SelectionSet& entities);

// The entities of the current space that were added after `entity`; all of them after a null id.
SelectionSet gcdbEntitiesAfter(GcDbObjectId entity);

bool MatchesFilter(const GcDbEntity& entity, const ValueList& filter);
