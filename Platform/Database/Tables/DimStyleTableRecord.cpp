/*
 * Stores dimension variables by group code and protects the standard style.
 */
#include "Platform/Database/Tables/DimStyleTableRecord.h"

#include <algorithm>

#include "Platform/Database/Tables/StandardNames.h"
#include "Platform/Os/Text.h"

std::wstring_view GcDbDimStyleTableRecord::dxfName() const {
    return L"DIMSTYLE";
}

void GcDbDimStyleTableRecord::setVariable(TypedValue value) {
    ValueList& variables = edit().variables;
    // Replacing in place keeps one entry per code: setting 40 to 1 and then to 2 leaves a single
    // 40 with value 2.
    const auto found = std::ranges::find(variables, value.code, &TypedValue::code);
    if (found != variables.end()) {
        *found = std::move(value);
    } else {
        variables.push_back(std::move(value));
    }
}

bool GcDbDimStyleTableRecord::isStandard() const {
    return EqualsNoCase(name(), kStandardStyleName);
}
