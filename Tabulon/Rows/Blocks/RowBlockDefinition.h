// Row block definitions: made the first time their name is needed, upgraded once, never redefined. A definition of
// the user's file "Blocks\qnBlockST.dwg" is offered before one is built.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Database/ObjectId.h"

class GcDbBlockTableRecord;
#include "Tabulon/Rows/Blocks/RowBlockLayout.h"

namespace tabulon {

struct RowBlockRequest {
    int form = 0;
    int kind = 1;
    int quantityColumns = 1;
    ColumnWidths widths;
    RowMetrics metrics;
    std::wstring oldBlockName;  // of a row written again from its position
};

struct DefinedRowBlock {
    std::wstring name;  // empty when the definition could not be added
    GcDbObjectId id;
};

// Logged as CDialogMain::DefBlock.
DefinedRowBlock DefineRowBlock(const RowBlockRequest& request);
// Appends the items of a layout to an open block.
void AppendRowBlockItems(GcDbBlockTableRecord& block, const std::vector<RowBlockItem>& items);

std::wstring CustomRowBlockFile();
// Asks whether to take the user's definition of that name from the block file. True when the drawing has it then.
bool CheckCustomDefBlock(std::wstring_view name);
// Adds the hidden "РАЗДЕЛ" and "СТАЛЬ" that are missing and stamps the definition; a stamped one is left alone.
void UpgradeRowBlockDefinition(GcDbObjectId definitionId);

}  // namespace tabulon
