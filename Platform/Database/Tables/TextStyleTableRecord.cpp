/*
 * Supplies the text style's type name and treats "Standard", in any letter case, as indispensable.
 */
#include "Platform/Database/Tables/TextStyleTableRecord.h"

#include "Platform/Database/Tables/StandardNames.h"
#include "Platform/Os/Text.h"

std::wstring_view GcDbTextStyleTableRecord::dxfName() const {
    return L"STYLE";
}

bool GcDbTextStyleTableRecord::isStandard() const {
    return EqualsNoCase(name(), kStandardStyleName);
}
