// The row editor's values as the attributes of a row block: the editor gives its row, the rules lie with the row
// values.
#include "Platform/Database/Entities/Attribute.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Values/AttributeValues.h"

namespace tabulon {

void CDialogMain::SetRowAttribute(GcDbAttribute& attribute, const MeshParts& mesh, int form) const {
    const RowFields row = Fields();
    const RowValueSettings settings{.emptyQuantity = gRowValues.EmtyKol ? L"-" : L"", .areaUnit = gRowValues.M2};
    if (const auto value = RowAttributeValue(attribute.tag(), row, mesh, form, settings)) {
        ApplyAttributeValue(attribute, *value, row);
    }
}

}  // namespace tabulon
