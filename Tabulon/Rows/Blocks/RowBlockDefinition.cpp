/*
 * Gives a row the block definition it refers to. DefineRowBlock settles the name first, then looks
 * for it in the working drawing, after that in the user's block file, and builds a new definition
 * from LayoutRowBlock when neither has it. A definition found in the drawing passes through
 * UpgradeRowBlockDefinition, which adds two hidden attributes where they are missing. References
 * that exist already don't gain them here; RowWriter appends them when such a row is rewritten.
 */
#include "Tabulon/Rows/Blocks/RowBlockDefinition.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Rows/Blocks/RowBlockName.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kImportQuestion =
    L"Обнаружено пользовательское определение блока строки спецификации в файле qnBlockST.dwg.\n"
    L"Импортировать это определение блока из файла?\n\n"
    L"Нажмите \"ОК\", чтобы импортировать определение блока из файла. \n"
    L"Если нажать \"Отмена\" блок будет создан программно.";

// Colour, linetype and weight are by block and the layer is zero, so the line takes its looks from
// the row's reference and not from the definition.
void AppendLine(GcDbBlockTableRecord& block, const LineSpec& spec) {
    const GcDbDatabase* database = block.database();
    auto line = std::make_unique<GcDbLine>(spec.from, spec.to);
    line->setLayer(database->layerZero());
    line->setColorIndex(kColorByBlock);
    line->setLinetype(database->byBlockLinetype());
    line->setLineWeight(kLineWeightByBlock);
    block.appendEntity(std::move(line));
}

void AppendAttribute(GcDbBlockTableRecord& block, const AttributeSpec& spec) {
    BlockUtil::AddAttributeDefinition(block, spec.base, spec.tag, spec.prompt, spec.mode, spec.invisible, spec.width,
                                      spec.margin);
}

}  // namespace

void AppendRowBlockItems(GcDbBlockTableRecord& block, const std::vector<RowBlockItem>& items) {
    for (const RowBlockItem& item : items) {
        // An item is either an attribute or a line, and the entities enter the block in list
        // order, which is the order RowWriter later fills the attributes in.
        if (const auto* attribute = std::get_if<AttributeSpec>(&item)) {
            AppendAttribute(block, *attribute);
        } else {
            AppendLine(block, std::get<LineSpec>(item));
        }
    }
}

DefinedRowBlock DefineRowBlock(const RowBlockRequest& request) {
    LogDebug("CDialogMain::DefBlock");
    std::wstring name = MakeRowBlockName(request.form, request.kind, request.quantityColumns);
    if (!request.oldBlockName.empty()) {
        name = ReuseRowBlockName(name, request.oldBlockName, RowKindText(request.kind), request.kind);
    }
    GcDbDatabase* database = gcdbWorkingDatabase();
    if (const GcDbObjectId existing = database->blockTable().getAt(name)) {
        // Used as it is, whatever the widths are now: the rows of the drawing share it.
        UpgradeRowBlockDefinition(existing);
        return {name, existing};
    }
    // Asked after the drawing's own table was searched, so no question comes up for a name the
    // drawing has already.
    if (CheckCustomDefBlock(name)) return {name, database->blockTable().getAt(name)};

    auto block = database->blockTable().add(name);
    // The empty name and null id returned here make InsertRowBlock write nothing.
    if (!block) return {};
    block->setOrigin(GcGePoint3d());
    AppendRowBlockItems(
        *block, LayoutRowBlock(request.form, request.kind, request.quantityColumns, request.widths, request.metrics));
    return {name, block.id()};
}

std::wstring CustomRowBlockFile() {
    return os::JoinPath(CDrawEntity::GetBlocksFolder(), L"qnBlockST.dwg");
}

bool CheckCustomDefBlock(std::wstring_view name) {
    LogDebug("CDialogMain::CheckCustomDefBlock");
    const std::wstring file = CustomRowBlockFile();
    if (!os::FileExists(file)) return false;
    const auto names = BlockUtil::ListBlocksInFile(file, BlockListMode::kNames);
    // Cancel, a list that could not be read or a name not in the file lead to the lookup below,
    // which then finds nothing when DefineRowBlock is the caller, so the block is built instead.
    if (names && SystemUtil::FindStringNoCase(name, *names) >= 0 &&
        MessageBox(kImportQuestion, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
        CDrawEntity::ImportBlockDefinition(file, name);
    }
    return gcdbWorkingDatabase()->blockTable().has(name);
}

void UpgradeRowBlockDefinition(GcDbObjectId definitionId) {
    const auto stamp = CDrawEntity::GetXDataTypeCode(definitionId);
    // A higher code counts as upgraded too; a definition without a stamp goes on to the scan.
    if (stamp && stamp->typeCode >= kTypeRowDefinition) return;
    bool hasRazdel = false;
    bool hasSteel = false;
    if (const auto* block = Peek<GcDbBlockTableRecord>(definitionId)) {
        for (const GcDbObjectId id : block->entityIds()) {
            if (const auto* definition = Peek<GcDbAttributeDefinition>(id)) {
                hasRazdel = hasRazdel || EqualsNoCase(definition->tag(), L"РАЗДЕЛ");
                hasSteel = hasSteel || EqualsNoCase(definition->tag(), L"СТАЛЬ");
            }
        }
    }
    auto block = Open<GcDbBlockTableRecord>(definitionId, kForWrite);
    if (!block) return;
    if (!hasRazdel) AppendAttribute(*block, HiddenKey(L"РАЗДЕЛ"));
    if (!hasSteel) AppendAttribute(*block, HiddenKey(L"СТАЛЬ"));
    // Stamped even when nothing was missing, so the scan isn't repeated; a definition that could
    // not be opened stays unstamped and is tried again next time.
    CDrawEntity::SetXDataTypeCode(definitionId, kTypeRowDefinition);
}

}  // namespace tabulon
