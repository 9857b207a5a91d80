// A stamp is the title block of a sheet: any block reference that has the attribute "!НОМЕР".
#pragma once

#include <map>
#include <string>

#include "Platform/Database/ObjectId.h"

class GcDbAttribute;

namespace mopc {

// The settings that hold the values last applied in a drawing, each under the prefix and its tag.
inline constexpr std::wstring_view kStampSection = L"Stamp";
inline const std::wstring kStampKeyPrefix = L"ST_";

bool IsMyBlockStamp(GcDbObjectId id);
// Constant and invisible attributes are neither read nor written by the editor.
bool IsEditedAttribute(const GcDbAttribute& attribute);
// For a dynamic block its dynamic definition, and then the anonymous copy that the reference shows.
GcDbObjectIdArray StampDefinitions(GcDbObjectId stamp);

// The stamps that are edited together, and what they hold.
class StampReader {
public:
    // The one given; else the pre-selected ones; else those of the whole drawing, or those that the user selects.
    void CollectStamps(bool wholeDrawing, GcDbObjectId id);
    // With `useSettings`, stored values come before the stamps' own. False when there is nothing to edit.
    bool ReadStamps(bool useSettings);

    GcDbObjectIdArray stamps;
    std::map<std::wstring, std::wstring> values;  // by upper-case tag; kMixedValue where the stamps differ
    bool fromSettings = false;
    bool hasEnglish = false;  // a second set of attributes, whose tags end in "-EN"

private:
    void AddStamp(GcDbObjectId id);
    std::map<std::wstring, std::wstring> ReadAttributes(GcDbObjectId stamp) const;
};

}  // namespace mopc
