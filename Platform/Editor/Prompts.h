// Questions on the command line. Each blocks until it is answered, while windows go on working, and may be asked
// from a command, a reactor or a button handler. An answer that does not fit is refused and asked for again.
// All points here are in the current UCS.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Database/ObjectId.h"
#include "Platform/Editor/Answer.h"
#include "Platform/Geometry/Point.h"

struct PromptOptions {
    // Separated by blanks. The capitals of a keyword are its short form: "Close" takes "c", "cl", ... "close".
    // In "Замкнуть Отменить _Close Undo" the words from the underscore on are the global names of those before it:
    // either is accepted, and the global one is reported.
    std::wstring keywords{};
    bool allowEnter = true;  // Enter alone gives RTNONE
    bool allowZero = true;
    bool allowNegative = true;
};

struct PickedEntity {
    GcDbObjectId id;
    GcGePoint3d point;
};

// With a base point a rubber band is drawn, ORTHOMODE applies, and a number is a distance towards the cursor.
// Typed forms: "x,y", "x,y,z", "distance<degrees", and each of them after "@", relative to the last point.
Answer<GcGePoint3d> gcedGetPoint(std::wstring_view prompt, const std::optional<GcGePoint3d>& base = {},
                                 const PromptOptions& options = {});
Answer<GcGePoint3d> gcedGetCorner(std::wstring_view prompt, const GcGePoint3d& base, const PromptOptions& options = {});

// A number, or two points, of which `base` may be the first. The angle is typed in degrees and given in radians.
Answer<double> gcedGetDist(std::wstring_view prompt, const std::optional<GcGePoint3d>& base = {},
                           const PromptOptions& options = {});
Answer<double> gcedGetAngle(std::wstring_view prompt, const std::optional<GcGePoint3d>& base = {},
                            const PromptOptions& options = {});

Answer<double> gcedGetReal(std::wstring_view prompt, const PromptOptions& options = {});
Answer<int> gcedGetInt(std::wstring_view prompt, const PromptOptions& options = {});

// Enter alone gives RTNORM and an empty text. Without `allowBlanks` a blank ends the text.
Answer<std::wstring> gcedGetString(std::wstring_view prompt, bool allowBlanks = false);

// The chosen keyword is the value, with RTNORM.
Answer<std::wstring> gcedGetKword(std::wstring_view prompt, const PromptOptions& options);

// One entity of the current space: RTERROR for a miss, RTNONE for Enter, RTCAN for Esc.
Answer<PickedEntity> gcedEntSel(std::wstring_view prompt, const PromptOptions& options = {});

// A file dialog for a person at the workbench; a line of text for a script and for a command that is being fed.
// Enter alone takes `suggestion`, and gives RTNONE when there is none. `filter` is "Чертежи|*.dwg|...".
enum class FileUse { kOpen, kSave };
Answer<std::wstring> gcedGetFileName(std::wstring_view title, FileUse use, std::wstring_view filter,
                                     std::wstring_view suggestion = {});
