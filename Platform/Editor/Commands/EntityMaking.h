// Making entities and block definitions of the current drawing from lists of group codes.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Platform/Database/TypedValue.h"

struct EntMakeResult {
    bool accepted = false;
    GcDbObjectId id;         // of the entity or, for "ENDBLK", of the definition; null while it is unfinished
    std::wstring blockName;  // for "ENDBLK"; that of an anonymous block is chosen here

    explicit operator bool() const { return accepted; }
};

// The list starts with the type, as in {{0, L"LINE"}, {10, from}, {11, to}}; the current layer, colour, linetype and
// lineweight stand in for those it leaves out. The entity goes to the current space, or, between "BLOCK" (2 name,
// 10 base point, 70 flags; flag 1 makes it anonymous) and "ENDBLK", into that definition. "ATTRIB" lists follow an
// "INSERT" with 66 = 1 and "VERTEX" lists a "POLYLINE", up to a "SEQEND". "LAYER" and "STYLE" make table records.
// A list that is refused, such as the empty one, abandons whatever is unfinished.
EntMakeResult gcdbEntMake(const ValueList& values);
