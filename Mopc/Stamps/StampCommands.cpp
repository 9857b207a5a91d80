#include "Mopc/Stamps/StampCommands.h"

#include "Mopc/Core/EditPrompt.h"
#include "Mopc/Stamps/DialogStamp.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"

namespace mopc {
namespace {

// "297*210"
std::optional<std::wstring> SheetSize(GcDbObjectId stamp) {
    const auto* reference = Peek<GcDbBlockReference>(stamp);
    const std::wstring x = BlockUtil::GetDynBlockPropertyValue(stamp, L"*X");
    const std::wstring y = BlockUtil::GetDynBlockPropertyValue(stamp, L"*Y");
    if (!reference || x.empty() || y.empty()) return {};
    const double scale = std::abs(reference->scaleFactors().sx);
    return Format(L"%d*%d", std::llround(ToDouble(x) / scale), std::llround(ToDouble(y) / scale));
}

}  // namespace

bool EditStamps(bool wholeDrawing, GcDbObjectId id) {
    StampReader reader;
    reader.CollectStamps(wholeDrawing, id);
    if (!reader.ReadStamps(!id.isNull())) return false;
    CDialogStamp editor(std::move(reader));
    ShowAtEditPrompt(editor, L"\nОтредактируйте штамп или [Выход-X]: ");
    return true;
}

void StampEditCommand() {
    EditStamps(false, {});
}

void StampEditAllCommand() {
    if (EditStamps(true, {})) gcDocManager().sendStringToExecute(curDoc(), L"_REGENALL ");
}

void RefreshFormatAttribute(GcDbObjectId stamp) {
    std::wstring format = BlockUtil::GetDynBlockPropertyValue(stamp, L"LookUp");
    if (format.empty()) format = BlockUtil::GetDynBlockPropertyValue(stamp, L"Формат");
    // "Нестандартный" or "Custom".
    if (format.empty() || format[0] == L'Н' || format[0] == L'C') format = SheetSize(stamp).value_or(format);
    if (format.empty() || EqualsNoCase(format, L"Пользовательский")) return;
    BlockUtil::SetAttributeValue(stamp, L"!ФОРМАТ", format.substr(0, format.find_first_of(L" (")));
}

}  // namespace mopc
