#include "Platform/Database/Fields/FieldEvaluator.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Fields/Arithmetic.h"
#include "Platform/Database/Fields/Field.h"
#include "Platform/Database/Fields/FieldFormat.h"
#include "Platform/Database/Fields/FieldMarkers.h"
#include "Platform/Database/Text/MTextCodes.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace {

constexpr std::wstring_view kInvalid = L"####";
constexpr std::wstring_view kNeverEvaluated = L"----";
// Beyond this, a chain of fields reads the last values, so that it cannot exhaust the stack.
constexpr int kLongestChain = 200;

int DecimalsOf(const GcDbDatabase& database) {
    constexpr int kUsualDecimals = 4;
    return database.hasVariable(L"LUPREC") ? database.variable(L"LUPREC").asInt() : kUsualDecimals;
}

std::optional<double> MeasureOf(const GcDbObject& object, std::wstring_view property) {
    if (const auto* curve = object.as<GcDbCurve>()) {
        if (property == L"Length" || property == L"ArcLength" || property == L"Circumference") return curve->length();
        if (property == L"Area") return curve->area();
    }
    if (const auto* hatch = object.as<GcDbHatch>(); hatch && property == L"Area") return hatch->area();
    if (const auto* dimension = object.as<GcDbDimension>(); dimension && property == L"Measurement")
        return dimension->measurement();
    return std::nullopt;
}

// $(substr,"text",start[,length]). The text is everything up to the last quote, and a doubled quote in it is one.
std::optional<std::wstring> Substring(std::wstring_view call) {
    constexpr std::wstring_view kOpening = L"$(substr,\"";
    const size_t quote = call.rfind(L"\",");
    if (!StartsWithNoCase(call, kOpening) || quote == call.npos || quote < kOpening.size()) return std::nullopt;
    const std::wstring text = Replace(call.substr(kOpening.size(), quote - kOpening.size()), L"\"\"", L"\"");
    const std::vector<std::wstring> numbers = Tokenize(call.substr(quote + 1), L",) ");
    if (numbers.empty() || ToInt(numbers[0]) < 1) return std::nullopt;
    const int first = ToInt(numbers[0]) - 1;
    return numbers.size() > 1 ? Mid(text, first, ToInt(numbers[1])) : Mid(text, first);
}

}  // namespace

void FieldEvaluator::update(GcDbFieldHolder& holder) {
    const GcDbObjectId fieldId = holder.fieldId();
    if (!Peek<GcDbField>(fieldId) || !visited_.insert(holder.objectId()).second) return;
    std::wstring text = evaluate(fieldId, {!holder.isKindOf<GcDbText>(), DecimalsOf(*holder.database())}).text;
    if (text == holder.heldText()) return;
    const Opened<GcDbFieldHolder> writing(holder, kForWrite, kEvenIfLocked);
    if (!writing) return;
    writing->storeText(std::move(text));
    ++changedCount_;
}

FieldEvaluator::Value FieldEvaluator::evaluate(GcDbObjectId fieldId, const Target& target) {
    const auto* field = Peek<GcDbField>(fieldId);
    if (!field) return {std::wstring(kInvalid)};

    std::optional<Value> value;
    if (depth_ < kLongestChain && visited_.insert(fieldId).second) {
        ++depth_;
        value = compute(*field, target);
        --depth_;
    }
    if (!value) return {field->data().value.empty() ? std::wstring(kNeverEvaluated) : field->data().value};
    if (value->text != field->data().value) Open<GcDbField>(fieldId, kForWrite)->edit().value = value->text;
    return *value;
}

std::optional<FieldEvaluator::Value> FieldEvaluator::compute(const GcDbField& field, const Target& target) {
    const std::wstring code = field.data().code;
    if (field.data().evaluatorId == kTextEvaluator) {
        const auto text = withChildren(field, code, target, asText);
        return text ? std::optional(Value{*text}) : std::nullopt;
    }

    const FieldMarker call(code);
    const FormattedFieldCode parts(call.argument);
    std::optional<Value> value;
    if (call.name.starts_with(L"\\AcObjProp")) {  // other programs add a version: "\AcObjProp.16.2"
        value = objectProperty(field, parts.body, target);
    } else if (call.name == L"\\AcExpr") {
        value = expression(field, parts.body, target);
    } else if (call.name == L"\\AcDiesel") {
        if (const auto text = Substring(withChildren(field, parts.body, target, asText).value_or(L""))) value = {*text};
    }
    if (!value) return std::nullopt;
    if (!value->number) return parts.format.empty() || value->text == kInvalid ? value : std::nullopt;

    const auto text = FormatFieldNumber(*value->number, parts.format, target.decimals);
    if (!text) return std::nullopt;
    return Value{*text, parts.format.empty() ? value->number : std::nullopt};
}

// Object(%<\_ObjIdx 0>%).Property
std::optional<FieldEvaluator::Value> FieldEvaluator::objectProperty(const GcDbField& field, std::wstring_view body,
                                                                    const Target& target) {
    if (field.data().objectIds.size() != 1) return std::nullopt;
    const GcDbObjectId id = field.data().objectIds.front();
    if (!id.isAlive()) return Value{std::wstring(kInvalid)};

    const std::wstring property = Trim(After(body, L")."));
    if (property != L"TextString" && property != L"TextOverride") {
        const auto measure = MeasureOf(*Peek(id), property);
        return measure ? std::optional(Value{.number = measure}) : std::nullopt;
    }
    const auto source = Open<GcDbFieldHolder>(id);
    if (!source) return std::nullopt;
    update(*source);
    if (source->isKindOf<GcDbText>() || target.takesParagraphs) return Value{source->heldText()};
    return Value{Replace(PlainMText(source->heldText()), L"\n", L" ")};
}

std::optional<FieldEvaluator::Value> FieldEvaluator::expression(const GcDbField& field, std::wstring_view body,
                                                                const Target& target) {
    const auto formula = withChildren(field, body, target, asOperand);
    if (!formula) return std::nullopt;
    if (const auto number = EvaluateFieldArithmetic(*formula)) return Value{.number = number};
    // Names are functions and table cells of another program, which has left the right value.
    if (std::ranges::any_of(RemoveChars(*formula, L"eE"), IsLetter) && !field.data().value.empty()) return std::nullopt;
    return Value{std::wstring(kInvalid)};
}

std::optional<std::wstring> FieldEvaluator::withChildren(const GcDbField& field, std::wstring_view code,
                                                         const Target& target, std::wstring (*write)(const Value&)) {
    const GcDbObjectIdArray children = field.data().childIds;
    return ReplaceFieldMarkers(code, [&](const FieldMarker& marker) {
        const auto index = marker.name == kChildMarker ? marker.index(children.size()) : std::nullopt;
        return index ? write(evaluate(children[*index], target)) : std::wstring(kInvalid);
    });
}

std::wstring FieldEvaluator::asText(const Value& value) {
    return value.text;
}

// A text counts as the sum or product that it is, else as the number it starts with: "%%U12,5 м²" is 12.5.
std::wstring FieldEvaluator::asOperand(const Value& value) {
    if (Contains(value.text, kInvalid) || value.text == kNeverEvaluated) return std::wstring(kInvalid);
    std::optional<double> number = value.number;
    if (!number) {
        const std::wstring plain = Replace(PlainMText(value.text), L",", L".");
        number = EvaluateFieldArithmetic(plain).value_or(ToDouble(plain));
    }
    return Format(L"(%.17g)", *number);
}
