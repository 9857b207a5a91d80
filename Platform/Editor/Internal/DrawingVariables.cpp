/*
 * Translates in both directions between the values in a drawing's header and the form the user
 * sees. Reading goes through StoredValue, except for current records, CTAB and CVPORT, which are
 * worked out from the database. Writing first compares with what reading yields; then ToStored
 * converts and checks the value, and only after that is the header or the current layout changed.
 * CTAB and TILEMODE are set by switching layouts, not by writing the header here.
 */
#include "Platform/Editor/Internal/DrawingVariables.h"

#include <map>

#include "Platform/Database/Color.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Dimensions/DimVars.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/Document.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace editor {

namespace {

constexpr int kByteCode = 280;

// The member function gives the id to show by name; the table is where a name is looked up on the
// way back.
struct CurrentRecord {
    TableKind table;
    GcDbObjectId (GcDbDatabase::*current)() const;
};

const std::map<std::wstring_view, CurrentRecord> kCurrentRecords{
    {L"CLAYER", {TableKind::kLayer, &GcDbDatabase::clayer}},
    {L"CELTYPE", {TableKind::kLinetype, &GcDbDatabase::celtype}},
    {L"TEXTSTYLE", {TableKind::kTextStyle, &GcDbDatabase::textstyle}},
    {L"DIMSTYLE", {TableKind::kDimStyle, &GcDbDatabase::dimstyle}},
};

struct Range {
    double least;
    double most;
};

constexpr Range kSwitch{0, 1};
// The tiny lower bound keeps zero out, whereas kNotNegative lets it in.
constexpr Range kPositive{1e-12, 1e100};
constexpr Range kNotNegative{0, 1e100};

const std::map<std::wstring_view, Range> kRanges{
    {L"ATTMODE", {0, 2}},     {L"CELTSCALE", kPositive}, {L"DIMSCALE", kNotNegative}, {L"FILLMODE", kSwitch},
    {L"LTSCALE", kPositive},  {L"LUPREC", {0, 8}},       {L"MIRRTEXT", kSwitch},      {L"ORTHOMODE", kSwitch},
    {L"TEXTSIZE", kPositive}, {L"TILEMODE", kSwitch},    {L"PLINEWID", kNotNegative},
};

// What the header holds, or would hold if the drawing had the variable.
TypedValue StoredValue(const GcDbDatabase& database, const std::wstring& name) {
    // The order matters: a value in the header wins, then come two fixed defaults, then the
    // current dimension style. DIMASSOC has to be caught before the DIM prefix test, which would
    // otherwise ask the style for it.
    if (database.hasVariable(name)) return database.variable(name);
    if (name == L"DIMASSOC") return {kByteCode, 2};
    if (name == L"INSUNITS") return {kDxfInt16, 0};
    if (!name.starts_with(L"DIM")) return {};
    TypedValue ofStyle = DimVars::ofStyle(database.dimstyle()).value(name);
    // The code is derived from the kind of the value, because ToStored reuses it for the value to
    // be written.
    ofStyle.code = ofStyle.isText() ? kDxfText : ofStyle.isReal() ? kDxfReal : kDxfInt16;
    return ofStyle;
}

std::wstring ColorName(int index) {
    if (index == kColorByLayer) return L"BYLAYER";
    return index == kColorByBlock ? L"BYBLOCK" : std::to_wstring(index);
}

std::optional<int> ColorIndex(std::wstring_view name) {
    if (EqualsNoCase(name, L"BYLAYER") || EqualsNoCase(name, L"ПоСлою")) return kColorByLayer;
    if (EqualsNoCase(name, L"BYBLOCK") || EqualsNoCase(name, L"ПоБлоку")) return kColorByBlock;
    const auto index = ParseInteger(name);
    // Both ends are included, so the two named colours can be given by number as well.
    if (!index || *index < kColorByBlock || *index > kColorByLayer) return std::nullopt;
    return static_cast<int>(*index);
}

std::wstring LayoutNameOf(GcDbObjectId space) {
    // A space that has no block record or no layout yields an empty name.
    const auto* block = Peek<GcDbBlockTableRecord>(space);
    const auto* layout = block ? Peek<GcDbLayout>(block->layoutId()) : nullptr;
    return layout ? layout->layoutName() : std::wstring();
}

bool IsOnModelTab(const GcDbDatabase& database) {
    return database.variable(L"TILEMODE").asInt() != 0;
}

// In the form of the header; nothing for a value that the variable cannot take.
std::optional<TypedValue> ToStored(const GcDbDatabase& database, const std::wstring& name, const SysVarValue& value) {
    // The code of the present value is kept for the new one, even when StoredValue had to supply a
    // default.
    const int code = StoredValue(database, name).code;
    if (const auto record = kCurrentRecords.find(name); record != kCurrentRecords.end()) {
        const GcDbObjectId id = database.table(record->second.table).getAt(std::get<std::wstring>(value));
        const auto* layer = Peek<GcDbLayerTableRecord>(id);
        // A null id is refused, and so is a frozen layer. For a record that is no layer only the
        // id counts.
        return id && !(layer && layer->isFrozen()) ? std::optional(TypedValue(code, id)) : std::nullopt;
    }
    if (name == L"CECOLOR") {
        const auto index = ColorIndex(std::get<std::wstring>(value));
        return index ? std::optional(TypedValue(code, *index)) : std::nullopt;
    }
    const TypedValue stored = std::visit([&](const auto& held) { return TypedValue(code, held); }, value);
    // A weight that NearestLineWeight would change is refused, not rounded.
    if (name == L"CELWEIGHT" && NearestLineWeight(stored.asInt()) != stored.asInt()) return std::nullopt;
    const auto range = kRanges.find(name);
    // Both ends are allowed: LUPREC takes 8 but refuses 9, and LTSCALE refuses 0 because its least
    // is 1e-12. A name without a range passes unchecked.
    if (range != kRanges.end() && (stored.asReal() < range->second.least || stored.asReal() > range->second.most))
        return std::nullopt;
    return stored;
}

}  // namespace

std::optional<SysVarValue> GetDrawingVariable(const GcApDocument& document, const std::wstring& name) {
    const GcDbDatabase& database = *document.database();
    if (const auto record = kCurrentRecords.find(name); record != kCurrentRecords.end())
        return SymbolName((database.*record->second.current)());
    if (name == L"CECOLOR") return ColorName(database.variable(name).asInt());
    if (name == L"CTAB")
        return LayoutNameOf(IsOnModelTab(database) ? database.modelSpaceId() : database.paperSpaceId());
    // Viewport 1 is the sheet itself.
    if (name == L"CVPORT") return database.currentSpaceId() == database.modelSpaceId() ? 2 : 1;

    const TypedValue stored = StoredValue(database, name);
    if (stored.isInteger()) return stored.asInt();
    if (stored.isReal()) return stored.asReal();
    if (stored.isText()) return stored.asText();
    if (stored.isPoint()) return stored.asPoint();
    return std::nullopt;
}

bool SetDrawingVariable(GcApDocument& document, const std::wstring& name, const SysVarValue& value) {
    GcDbDatabase& database = *document.database();
    // Comparing in the visible form before anything else lets the present value succeed even for
    // CVPORT, which takes no other.
    if (GetDrawingVariable(document, name) == value) return true;
    if (name == L"CVPORT") return false;
    if (name == L"CTAB") return document.setCurrentLayout(std::get<std::wstring>(value));

    const auto stored = ToStored(database, name, value);
    if (!stored) return false;
    // The value has passed the kSwitch range by now and only chooses whose layout becomes current,
    // model space for 1 and paper space for 0.
    if (name == L"TILEMODE")
        return document.setCurrentLayout(
            LayoutNameOf(stored->asInt() ? database.modelSpaceId() : database.paperSpaceId()));
    database.setVariable(name, *stored);
    // The header entry alone is not enough for a style: its dimension variables are made current
    // too, once the new id is stored.
    if (name == L"DIMSTYLE") DimVars::ofStyle(stored->asId()).makeCurrent(database);
    return true;
}

}  // namespace editor
