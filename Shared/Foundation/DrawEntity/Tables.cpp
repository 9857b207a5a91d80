// CDrawEntity: text styles, layers and linetypes.
#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/LinetypeFile.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

// On paper, in millimetres.
constexpr double kSmallestTextHeight = 1;
// GetTextParams applies both limits to TEXTSIZE alone; a height from the style or from USERR3 is
// taken as it is.
constexpr double kLargestTextHeight = 10;
// Stands in for a TEXTSIZE outside the limits, multiplied by the scale to get drawing units.
constexpr double kUsualTextHeight = 3;

}  // namespace

// The dictionary keeps the handle as a signed int. The cast reads the same 32 bits as unsigned, so
// a stored -1 is looked up as 4294967295 and not as a negative number.
GcDbObjectId CDrawEntity::GetTextStyleIdFromDict(std::wstring_view key) {
    const std::optional<int> handle = ReadDictInt(key);
    if (!handle) return {};
    const GcDbObjectId id = gcdbWorkingDatabase()->idFromHandle(GcDbHandle(static_cast<uint32_t>(*handle)));
    // The handle may lead to nothing, or to an object that is not a text style; both give a null
    // id.
    return Peek<GcDbTextStyleTableRecord>(id) ? id : GcDbObjectId();
}

std::wstring CDrawEntity::GetTextStyleName(GcDbObjectId styleId) {
    const auto* style = Peek<GcDbTextStyleTableRecord>(styleId);
    return style ? style->name() : L"";
}

// A null id stands for the current text style of the working database. It stays null when there is
// no database.
GcDbObjectId CDrawEntity::ResolveTextStyleId(GcDbObjectId styleId) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return styleId || !database ? styleId : database->textstyle();
}

// The record holds the slant in radians and TextStyleInfo carries degrees, so
// FillTextStyleDefaults and GetTextParams need no conversion.
std::optional<TextStyleInfo> CDrawEntity::GetTextStyleData(GcDbObjectId styleId) {
    const auto* style = Peek<GcDbTextStyleTableRecord>(ResolveTextStyleId(styleId));
    if (!style) return std::nullopt;
    return TextStyleInfo{style->name(), style->textSize(), style->xScale(),
                         CDrawEntity::RadToDeg(style->obliquingAngle())};
}

// Replaces only the arguments that equal kFromTextStyle. True means that at least one of them
// asked for the style, not that the style was read: if it cannot be read, the marker stays in
// place.
bool CDrawEntity::FillTextStyleDefaults(GcDbObjectId styleId, double& obliqueDegrees, double& widthFactor) {
    if (obliqueDegrees != kFromTextStyle && widthFactor != kFromTextStyle) return false;
    if (const auto style = GetTextStyleData(styleId)) {
        if (obliqueDegrees == kFromTextStyle) obliqueDegrees = style->oblique;
        if (widthFactor == kFromTextStyle) widthFactor = style->widthFactor;
    }
    return true;
}

// Each value has a chain of sources, and 0 means "not set, ask the next one". With scale 100, no
// height in the style or USERR3, and TEXTSIZE 2.5, the height on paper is 0.025, below the limit,
// so the result is 3 * 100 = 300.
TextParams CDrawEntity::GetTextParams() {
    const TextStyleInfo style = GetTextStyleData({}).value_or(TextStyleInfo{});
    TextParams params{style.height, 0, style.widthFactor, style.oblique};
    GetSysVarReal(L"USERR1", params.scale);
    if (params.scale == 0) GetSysVarReal(L"DIMSCALE", params.scale);
    // The scale must be settled before the height, because the paper height below is divided by
    // it.
    if (params.scale == 0) params.scale = 1;
    if (params.height == 0) GetSysVarReal(L"USERR3", params.height);
    if (params.height == 0) {
        GetSysVarReal(L"TEXTSIZE", params.height);
        const double onPaper = params.height / params.scale;
        if (onPaper < kSmallestTextHeight || onPaper > kLargestTextHeight)
            params.height = kUsualTextHeight * params.scale;
    }
    return params;
}

// Looks at the first character only, so "*" and "*abc" both stand for the current layer, and an
// empty name does not.
bool CDrawEntity::IsCurrentLayerName(std::wstring_view name) {
    return name.starts_with(L'*');
}

// A null database means the working one; without either the list is empty.
std::vector<std::wstring> CDrawEntity::GetLayerNames(GcDbDatabase* database) {
    if (!database) database = gcdbWorkingDatabase();
    std::vector<std::wstring> names;
    if (!database) return names;
    for (const GcDbObjectId id : database->layerTable().ids()) {
        const auto* record = Peek<GcDbLayerTableRecord>(id);
        // Dependent records belong to external references, so their layers are left out.
        if (record && !record->isDependent()) names.push_back(record->name());
    }
    return names;
}

// An existing layer is returned untouched: the colour goes to a new one only. `created` may be
// null; otherwise it is cleared first, so it is right on every early return.
GcDbObjectId CDrawEntity::GetOrCreateLayer(std::wstring_view name, int colorIndex, bool* created) {
    if (created) *created = false;
    const GcDbDatabase* database = gcdbWorkingDatabase();
    if (const GcDbObjectId id = GetLayerId(name); id || !database) return id;
    auto record = database->layerTable().add(name);
    if (!record) return {};
    record->setColorIndex(colorIndex);
    if (created) *created = true;
    return record.id();
}

// Overwrites all three properties together. A layer that cannot be opened is skipped without a
// report.
void CDrawEntity::SetLayerProperties(GcDbObjectId layerId, int colorIndex, int lineWeight, GcDbObjectId linetypeId) {
    auto record = Open<GcDbLayerTableRecord>(layerId, kForWrite);
    if (!record) return;
    record->setColorIndex(colorIndex);
    record->setLineWeight(lineWeight);
    record->setLinetype(linetypeId);
}

GcDbObjectId CDrawEntity::GetLayerId(std::wstring_view name) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return database ? database->layerTable().getAt(name) : GcDbObjectId();
}

// An id that does not lead to a layer counts as not locked, and in IsLayerOff as not off.
bool CDrawEntity::IsLayerLocked(GcDbObjectId layerId) {
    const auto* record = Peek<GcDbLayerTableRecord>(layerId);
    return record && record->isLocked();
}

bool CDrawEntity::IsLayerOff(GcDbObjectId layerId) {
    const auto* record = Peek<GcDbLayerTableRecord>(layerId);
    return record && record->isOff();
}

// The result tells whether the layer could be opened, not whether its state changed. SetLayerOff
// follows the same rule.
bool CDrawEntity::SetLayerLocked(GcDbObjectId layerId, bool locked) {
    auto record = Open<GcDbLayerTableRecord>(layerId, kForWrite);
    if (record) record->setIsLocked(locked);
    return static_cast<bool>(record);
}

bool CDrawEntity::SetLayerOff(GcDbObjectId layerId, bool off) {
    auto record = Open<GcDbLayerTableRecord>(layerId, kForWrite);
    if (record) record->setIsOff(off);
    return static_cast<bool>(record);
}

// Takes "name\file", such as "DASHED\acad.lin", and loads the linetype from the file when the
// drawing lacks it. With no file part, only linetypes already in the drawing are found.
GcDbObjectId CDrawEntity::GetLinetypeId(std::wstring_view text) {
    GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database) return {};
    const std::wstring name = Before(text, L"\\");
    const std::wstring file = After(text, L"\\");
    if (!file.empty() && !database->linetypeTable().has(name))
        LoadLinetype(*database, name, gcedFindFile(file).value_or(file));
    // The outcome of the loading is not examined; this lookup decides what the caller gets.
    return database->linetypeTable().getAt(name);
}
