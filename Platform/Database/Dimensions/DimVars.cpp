/*
 * Reads, combines and stores sets of dimension settings. A set comes from a style, from the
 * current style with the header variables over it, or from an object's XData; merge lays one set
 * over another, and differencesFrom finds what has to be stored as overrides. In a set each value
 * has its variable's own code, while the header and XData use general ones, so every way in or out
 * converts. A variable that a set lacks reads as its initial value.
 */
#include "Platform/Database/Dimensions/DimVars.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/DimStyleTableRecord.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"

namespace {

constexpr std::wstring_view kOverridesApplication = L"ACAD";
constexpr std::wstring_view kOverridesSection = L"DSTYLE";

struct KnownVariable {
    // type_identity_t keeps the value out of the deduction, so T comes from the variable and the 1
    // of DIMSCALE becomes a real. currentOf and makeCurrent choose their conversions by the type
    // of the initial value.
    template <class T>
    KnownVariable(std::wstring_view name, DimVar<T> variable, std::type_identity_t<T> value)
        : name(name), initial(variable.code, value) {}

    std::wstring_view name;
    TypedValue initial;
};

// The variables that we act on. Any other is kept in its style or override, but not carried to or from the header.
const std::vector<KnownVariable>& KnownVariables() {
    static const std::vector<KnownVariable> variables{
        {L"DIMPOST", kDimpost, {}},
        {L"DIMSCALE", kDimscale, 1},
        {L"DIMASZ", kDimasz, 0.18},
        {L"DIMEXO", kDimexo, 0.0625},
        {L"DIMEXE", kDimexe, 0.18},
        {L"DIMRND", kDimrnd, 0},
        {L"DIMDLE", kDimdle, 0},
        {L"DIMTIH", kDimtih, 1},
        {L"DIMSE1", kDimse1, 0},
        {L"DIMSE2", kDimse2, 0},
        {L"DIMTAD", kDimtad, 0},
        {L"DIMZIN", kDimzin, 0},
        {L"DIMAZIN", kDimazin, 0},
        {L"DIMTXT", kDimtxt, 0.18},
        {L"DIMTSZ", kDimtsz, 0},
        {L"DIMLFAC", kDimlfac, 1},
        {L"DIMGAP", kDimgap, 0.09},
        {L"DIMSAH", kDimsah, 0},
        {L"DIMCLRD", kDimclrd, kColorByBlock},
        {L"DIMCLRE", kDimclre, kColorByBlock},
        {L"DIMCLRT", kDimclrt, kColorByBlock},
        {L"DIMADEC", kDimadec, 0},
        {L"DIMDEC", kDimdec, 4},
        {L"DIMDSEP", kDimdsep, int{'.'}},
        {L"DIMTMOVE", kDimtmove, 0},
        {L"DIMATFIT", kDimatfit, 3},
        {L"DIMTXSTY", kDimtxsty, {}},
        {L"DIMLDRBLK", kDimldrblk, {}},
        {L"DIMBLK", kDimblk, {}},
        {L"DIMBLK1", kDimblk1, {}},
        {L"DIMBLK2", kDimblk2, {}},
        {L"DIMLWD", kDimlwd, kLineWeightByBlock},
        {L"DIMLWE", kDimlwe, kLineWeightByBlock},
    };
    return variables;
}

// The header names styles and blocks; the blocks of the standard arrows go there without their leading "_".
GcDbObjectId IdFromHeader(const GcDbDatabase& database, int code, const TypedValue& value) {
    if (value.isId()) return value.asId();
    if (code == kDimtxsty.code) return database.textStyleTable().getAt(value.asText());
    // The exact name is tried first, so a drawing's own block DOT wins over _DOT. Null when
    // neither exists.
    const GcDbObjectId blockId = database.blockTable().getAt(value.asText());
    return blockId ? blockId : database.blockTable().getAt(L"_" + value.asText());
}

// The overrides are the pairs between the braces of  "DSTYLE" { code value ... }.
struct Section {
    ValueList::const_iterator begin, pairsBegin, pairsEnd, end;
};

// In the chain ACAD, DSTYLE, {, 40, 2.0, } and counting from 0, begin is item 1, the pairs are
// items 3 and 4, and end is just past the brace. Without a closed section all four are the chain's
// end, so reading finds no pairs and erasing removes nothing.
Section FindSection(const ValueList& chain) {
    const auto begin = std::ranges::find(chain, TypedValue(kDxfXdAsciiString, kOverridesSection));
    const auto close = std::find(begin, chain.end(), TypedValue(kDxfXdControlString, L"}"));
    if (close - begin < 2 || close == chain.end()) return {chain.end(), chain.end(), chain.end(), chain.end()};
    return {begin, begin + 2, close, close + 1};
}

// An id goes out as the text of its handle, which FromXData looks up again. What is no id, text or
// real is stored as a 16-bit integer.
TypedValue ToXData(const TypedValue& value) {
    if (value.isId()) return {kDxfXdHandle, value.asId().handle().text()};
    if (value.isText()) return {kDxfXdAsciiString, value.asText()};
    if (value.isReal()) return {kDxfXdReal, value.asReal()};
    return {kDxfXdInteger16, value.asInt()};
}

TypedValue FromXData(int code, TypedValue item, const GcDbDatabase* database) {
    // Without a database the id is null. Other items keep their value and only trade the XData
    // code for the variable's.
    if (item.code == kDxfXdHandle && item.isText())
        return {code, database ? database->idFromHandle(GcDbHandle::fromText(item.asText())) : GcDbObjectId()};
    item.code = code;
    return item;
}

}  // namespace

// Each of these differs from its initial value; the rest, such as DIMSCALE 1, come from
// KnownVariables. The text style is not set here, since its id depends on the database.
DimVars DimVars::metric() {
    DimVars vars;
    vars.set(kDimasz, 2.5);
    vars.set(kDimexo, 0.625);
    vars.set(kDimexe, 1.25);
    vars.set(kDimtih, 0);
    vars.set(kDimtad, 1);
    vars.set(kDimzin, 8);
    vars.set(kDimtxt, 2.5);
    vars.set(kDimgap, 0.625);
    vars.set(kDimdec, 2);
    vars.set(kDimdsep, ',');
    return vars;
}

DimVars DimVars::ofStyle(GcDbObjectId dimStyleId) {
    const auto* style = Peek<GcDbDimStyleTableRecord>(dimStyleId);
    // A null or erased style gives an empty set, which reads as the initial values.
    return style ? DimVars(style->data().variables) : DimVars();
}

DimVars DimVars::currentOf(const GcDbDatabase& database) {
    DimVars vars = ofStyle(database.dimstyle());
    for (const auto& [name, initial] : KnownVariables()) {
        // The style's setting stays in force.
        if (!database.hasVariable(name)) continue;
        TypedValue value = database.variable(name);
        // The header keeps values under general codes, and its numbers may be of the other numeric
        // type, so code and type are brought to those of the initial value.
        value.code = initial.code;
        if (initial.isId()) value.value = IdFromHeader(database, initial.code, value);
        if (initial.isReal()) value.value = value.asReal();
        if (initial.isInteger()) value.value = value.asInt64();
        vars.set(std::move(value));
    }
    return vars;
}

// The name is matched exactly, so it must be in upper case.
const TypedValue& DimVars::value(std::wstring_view name) const {
    static const TypedValue kUnknown;
    const auto known = std::ranges::find(KnownVariables(), name, &KnownVariable::name);
    return known == KnownVariables().end() ? kUnknown : value(known->initial.code);
}

void DimVars::makeCurrent(GcDbDatabase& database) const {
    constexpr int kTextStyleNameCode = 7;
    for (const auto& [name, initial] : KnownVariables()) {
        const TypedValue& setting = value(initial.code);
        if (initial.code == kDimtxsty.code) {
            // Without a text style in the set, the header's DIMTXSTY stays as it is.
            if (setting.asId()) database.setVariable(name, {kTextStyleNameCode, SymbolName(setting.asId())});
        } else if (initial.isId()) {
            database.setVariable(name, {kDxfText, SymbolName(setting.asId())});
        } else {
            TypedValue variable = setting;
            variable.code = initial.isText() ? kDxfText : initial.isReal() ? kDxfReal : kDxfInt16;
            database.setVariable(name, std::move(variable));
        }
    }
}

DimVars DimVars::overridesOf(const GcDbObject& object) {
    const ValueList chain = object.xData(kOverridesApplication);
    const Section section = FindSection(chain);
    DimVars vars;
    // A last code without a value is ignored.
    for (auto pair = section.pairsBegin; section.pairsEnd - pair >= 2; pair += 2)
        vars.set(FromXData(pair[0].asInt(), pair[1], object.databaseOrWorking()));
    return vars;
}

void DimVars::storeAsOverrides(GcDbObject& object) const {
    ValueList chain = object.xData(kOverridesApplication);
    // An object with no XData of this application and nothing to store is left untouched.
    if (chain.empty() && values_.empty()) return;
    if (chain.empty()) chain.emplace_back(kDxfRegAppName, kOverridesApplication);
    const Section section = FindSection(chain);
    // Removing the old section first keeps a second store from leaving two. The application's
    // other items stay, ahead of the new section. The iterators in section are invalid from here
    // on.
    chain.erase(section.begin, section.end);
    if (!values_.empty()) {
        chain.emplace_back(kDxfXdAsciiString, kOverridesSection);
        chain.emplace_back(kDxfXdControlString, L"{");
        for (const TypedValue& setting : values_) {
            chain.emplace_back(kDxfXdInteger16, setting.code);
            chain.push_back(ToXData(setting));
        }
        chain.emplace_back(kDxfXdControlString, L"}");
    }
    object.setXData(std::move(chain));
}

double DimVars::scaled(DimVar<double> size) const {
    const double scale = get(kDimscale);
    // A DIMSCALE of zero or less counts as 1: a size of 2.5 gives 25 at scale 10 and 2.5 at scale
    // 0.
    return get(size) * (scale > 0 ? scale : 1);
}

double DimVars::textHeight() const {
    const auto* style = Peek<GcDbTextStyleTableRecord>(get(kDimtxsty));
    // A fixed height in the text style wins and is not scaled: 3.5 stays 3.5 at DIMSCALE 10.
    return style && style->textSize() > 0 ? style->textSize() : scaled(kDimtxt);
}

// The reference may point into this set, so it must not be used after a later set or merge.
const TypedValue& DimVars::value(int code) const {
    if (const TypedValue* found = FindValue(values_, code)) return *found;
    for (const KnownVariable& variable : KnownVariables())
        if (variable.initial.code == code) return variable.initial;
    static const TypedValue unknown;
    return unknown;
}

// Keeps one value per code; merge relies on this to override.
void DimVars::set(TypedValue value) {
    const auto found = std::ranges::find(values_, value.code, &TypedValue::code);
    if (found != values_.end())
        *found = std::move(value);
    else
        values_.push_back(std::move(value));
}

void DimVars::merge(const DimVars& overrides) {
    for (const TypedValue& setting : overrides.values_) set(setting);
}

DimVars DimVars::differencesFrom(const DimVars& base) const {
    DimVars differences;
    // Both sets are walked, because a variable that only the base sets can differ too: with DIMTXT
    // 2.5 in the base and none here, the initial 0.18 is recorded.
    for (const DimVars* source : {this, &base})
        for (const TypedValue& setting : source->values_) {
            const TypedValue& own = value(setting.code);
            // The code check drops a variable that only the base has and KnownVariables lacks, as
            // there is no value here to record.
            if (own.code == setting.code && own != base.value(setting.code)) differences.set(own);
        }
    return differences;
}
