// Matching an entity against a selection filter; Selection.h describes the filters.

#include "Platform/Database/Dxf/EntityValues.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/SymbolTable.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/Wildcard.h"

namespace {

enum FilterCode { kXDataMarker = -3, kLinetypeName = 6, kAttributesFollow = 66, kLineWeight = 370 };

// Numbers within kGeTolerance of each other count as equal, so 5 "<=" 5 holds by the '=' at the
// end of the relation and 5 "<" 5 does not. Unequal ones go by the first character: 3 "<=" 5 holds
// because it starts with '<', while a plain "=" starts with neither sign and fails.
bool Compare(double value, std::wstring_view relation, double wanted) {
    const bool equal = std::abs(value - wanted) <= kGeTolerance;
    if (relation == L"*") return true;
    if (relation == L"/=" || relation == L"!=" || relation == L"<>") return !equal;
    if (relation == L"&") return (std::llround(value) & std::llround(wanted)) != 0;
    // All wanted bits must be there, where "&" is content with one: 4 against 6 passes "&" but not
    // "&=".
    if (relation == L"&=") return (std::llround(value) & std::llround(wanted)) == std::llround(wanted);
    if (equal) return relation.ends_with(L'=');
    return relation.starts_with(value < wanted ? L'<' : L'>');
}

// The kind of the wanted value decides how to compare. A relation matters for numbers alone; texts
// go by pattern and other kinds by equality, whatever the relation says.
bool Fits(const TypedValue& value, std::wstring_view relation, const TypedValue& wanted) {
    if (wanted.isText()) return MatchesPattern(value.asText(), wanted.asText());
    if (wanted.isInteger() || wanted.isReal()) return Compare(value.asReal(), relation, wanted.asReal());
    return value.value == wanted.value;
}

// A recursive reader of the filter for one entity. Nested groups share the position next_, which
// is not set back, so an object serves for a single match.
class FilterMatch {
public:
    FilterMatch(const GcDbEntity& entity, const ValueList& filter) : entity_(entity), filter_(filter) {}

    bool Matches() { return Group(L"and"); }

private:
    // Reads terms up to the operator that closes the group, or to the end of the filter.
    bool Group(std::wstring_view kind) {
        const bool all = EqualsNoCase(kind, L"and");
        // A nested group starts after its own opening operator, so next_ is at least 1 by then.
        const bool isOutermost = next_ == 0;
        int terms = 0;
        int matches = 0;
        while (next_ < filter_.size()) {
            const TypedValue& item = filter_[next_++];
            if (item.code == kXDataMarker) continue;
            // A closing operator such as "and>" starts with a letter; an opening one starts with
            // '<' and a relation with a sign.
            if (item.code == kDxfOperator && IsLetter(CharAt(item.asText(), 0))) break;
            ++terms;
            // Called even when the group is already decided, because it also moves next_ past the
            // term.
            matches += Term(item);
            // The outermost group is an "and", so one miss settles it. A nested group must read on
            // to its closing operator, or its remaining terms would be taken for those of the
            // group around it.
            if (isOutermost && matches < terms) return false;
        }
        // A group without terms matches, 0 being equal to 0; that is how an empty filter accepts
        // every entity.
        if (all) return matches == terms;
        if (EqualsNoCase(kind, L"xor")) return matches == 1;
        // What is neither "and", "xor" nor "or" is treated as "not": it holds when none of its
        // terms match.
        return EqualsNoCase(kind, L"or") ? matches > 0 : matches == 0;
    }

    bool Term(const TypedValue& item) {
        if (item.code != kDxfOperator) return Test(L"=", item);
        const std::wstring_view text = item.asText();
        if (text.starts_with(L'<') && IsLetter(CharAt(text, 1))) return Group(text.substr(1));
        // A relation uses up the value after it as well. One that ends the filter has nothing to
        // compare and does not match.
        return next_ < filter_.size() && Test(text, filter_[next_++]);
    }

    bool Test(std::wstring_view relation, const TypedValue& wanted) {
        if (const auto value = CommonValue(wanted.code)) return Fits(*value, relation, wanted);
        const auto fits = [&](const TypedValue& value) {
            return value.code == wanted.code && Fits(value, relation, wanted);
        };
        // A code may occur several times in an entity, and one fitting value is enough.
        if (wanted.code >= kDxfXdAsciiString) return std::ranges::any_of(entity_.xData(), fits);
        return std::ranges::any_of(EntityToValues(entity_), fits);
    }

    // The usual codes, read directly: that is faster, and a file leaves them out when they have their default value.
    std::optional<TypedValue> CommonValue(int code) const {
        const auto* reference = entity_.as<GcDbBlockReference>();
        if (code == kDxfStart) return TypedValue(code, entity_.dxfName());
        if (code == kDxfLayerName) return TypedValue(code, entity_.layer());
        if (code == kLinetypeName) return TypedValue(code, entity_.linetype());
        if (code == kDxfColor) return TypedValue(code, entity_.colorIndex());
        if (code == kLineWeight) return TypedValue(code, entity_.lineWeight());
        // For entities other than block references, this code and kAttributesFollow are looked up
        // among the full list of values instead.
        if (code == kDxfName && reference) return TypedValue(code, SymbolName(reference->blockTableRecord()));
        if (code == kAttributesFollow && reference) return TypedValue(code, !reference->attributeIds().empty());
        return std::nullopt;
    }

    const GcDbEntity& entity_;
    const ValueList& filter_;
    size_t next_ = 0;
};

}  // namespace

bool MatchesFilter(const GcDbEntity& entity, const ValueList& filter) {
    return FilterMatch(entity, filter).Matches();
}
