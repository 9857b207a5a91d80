// The codes of live fields. An expression is built open, without its last ">%": CloseFieldExpression adds that together
// with the format.
#pragma once

#include <string>
#include <vector>

class GcDbEntity;

namespace calculator {

// The closed code of an entity's length, text or measurement. An entity that no field can follow is reported, and
// stands in the expression as its present `value`.
std::wstring FieldTerm(const GcDbEntity& entity, double value);

// Both are empty without terms.
std::wstring SumExpression(const std::vector<std::wstring>& terms);
std::wstring AverageExpression(const std::vector<std::wstring>& terms);

std::wstring AreaExpression(const GcDbEntity& entity);

// A whole code that shows the text as it is; empty for a text that cannot stand inside a field.
std::wstring ConstantTextField(std::wstring_view text);

}  // namespace calculator
