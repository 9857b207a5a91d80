// Level marks that are dynamic blocks can be tied to a base mark: such a mark shows the value of its base plus its own
// height above the base's level line. The tie lives in the mark's XData, and shows in the visibility state of its
// block.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "Platform/Database/ObjectId.h"

namespace options {

inline constexpr std::wstring_view kLevelBlockPrefix = L"qnLevel";
inline constexpr std::wstring_view kLevelTag = L"ОТМЕТКА";
inline constexpr std::wstring_view kDesignLevelTag = L"КРАСНАЯ";
inline constexpr std::wstring_view kExistingLevelTag = L"ЧЕРНАЯ";

// Drawings are in millimetres, levels in metres.
inline constexpr double kUnitsPerLevel = 1000;

enum class LevelState { kUnlinked, kFree, kTied, kBase };

struct LevelFormat {
    double factor = 1;  // of lengths, as DIMLFAC
    int decimals = 3;
};

// DIMLFAC of the drawing, 0 when there is none.
double DrawingLengthFactor();

bool IsLevelBlockName(std::wstring_view name);
bool IsLevelMark(GcDbObjectId id);

std::optional<LevelFormat> ReadLevelXData(GcDbObjectId mark);
// A negative factor or number of decimals keeps the stored one. The base may be null.
bool WriteLevelXData(GcDbObjectId mark, GcDbObjectId base, LevelFormat format);
// Null when the mark has none, or its handle now belongs to something that is no level mark.
GcDbObjectId GetBaseMark(GcDbObjectId mark);

LevelState GetLevelVisibility(GcDbObjectId mark);
// A mark that becomes a base or free loses its own base.
void SetLevelVisibility(GcDbObjectId mark, LevelState state);

// Those that the user selects, or else all that have XData.
GcDbObjectIdArray SelectLevelMarks(bool interactive);
// Makes the picked mark a base; null when the user cancels.
GcDbObjectId PickBaseMark();

// Writes the value and ties the mark. With `useBase` the format is the base's, else the mark's own.
bool UpdateLevelFromBase(GcDbObjectId base, GcDbObjectId mark, bool useBase);
// Of a mark that has a design level: writes its difference from the existing level.
bool UpdateWorkingLevel(GcDbObjectId mark);

// Which marks are tied to which. The drawing is searched once, when that is first needed.
class LevelTies {
public:
    // For marks that have just been made, to which nothing can be tied yet.
    static LevelTies None();

    // The marks tied to a base. A mark without any gets the state that its own tie calls for.
    GcDbObjectIdArray CollectDependentMarks(GcDbObjectId mark);

private:
    using Map = std::unordered_map<GcDbObjectId, GcDbObjectIdArray>;
    const Map& Dependents();

    std::optional<Map> dependents_;
};

}  // namespace options
