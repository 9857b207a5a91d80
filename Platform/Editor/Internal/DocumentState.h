// What the editor keeps for one open drawing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Platform/Editor/Document.h"
#include "Platform/Editor/Internal/ChangeTracker.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/FileStamp.h"

namespace editor {

struct DocumentState {
    explicit DocumentState(GcApDocument& document) : changes(document, index) {}

    void SetPickfirst(SelectionSet entities);

    // The index of the current space, brought up to date.
    const EntityIndex& FreshIndex();

    std::uint64_t savedRevision = 0;
    // The file that the drawing was read from when reading had to skip or repair something; until it is replaced,
    // a save over it asks first and keeps it as the backup whatever ISAVEBAK says.
    std::wstring damagedOriginal;
    bool originalOnlyBinary = false;  // nothing was skipped or repaired: the original is binary DXF, the save text
    // The drawing's file as it was read or last saved here; a save over it first checks that no one has written it
    // since. None for a drawing that has no file yet.
    std::optional<os::FileStamp> fileStamp;
    int activities = 0;  // commands and LISP expressions
    int locks = 0;
    std::set<std::wstring> announcedTo;  // the modules that have had kLoadDwgMsg for it

    SelectionSet pickfirst;
    bool pickfirstWasSet = false;  // since the outermost command started
    SelectionSet previous;

    // In world coordinates.
    GcGePoint3d cursor;
    GcGePoint3d lastPoint;
    std::map<GcDbObjectId, ViewArea> views;  // by layout

    EntityIndex index;
    ChangeTracker changes;
};

}  // namespace editor
