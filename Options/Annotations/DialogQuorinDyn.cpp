#include "Options/Annotations/DialogQuorinDyn.h"

#include "Platform/Os/Files.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

enum Control { kUseDynBlock = 282, kDynBlock = 285 };

bool CanInsertBlock(const std::wstring& name) {
    return !CDrawEntity::GetBlockId(name).isNull() ||
           os::FileExists(CDrawEntity::GetBlocksFolder() + L"\\" + name + L".dwg");
}

}  // namespace

CDialogQuorinDyn::CDialogQuorinDyn(TemplateRef dialogTemplate, std::wstring blockFilePrefix)
    : CDialogQuorin(dialogTemplate), blockFilePrefix(std::move(blockFilePrefix)) {}

ui::Element CDialogQuorinDyn::DynBlockRow() {
    using namespace ui;
    return Row{Check(kUseDynBlock, L"Динамическим блоком"), Combo(kDynBlock).Sorted().Grow()};
}

void CDialogQuorinDyn::DoDataExchange(CDataExchange& dx) {
    if (!HasDynBlockChoice()) return;
    DDX_Check(dx, kUseDynBlock, useDynBlock);
    DDX_CBString(dx, kDynBlock, dynBlockName);
}

bool CDialogQuorinDyn::OnInitDialog() {
    if (HasDynBlockChoice())
        CDrawEntity::FillBlockFileCombo(blockFilePrefix, Item<CComboBox>(kDynBlock), BlockListMode::kFileTitles);
    return CDialogQuorin::OnInitDialog();
}

bool CDialogQuorinDyn::EndOk() {
    if (HasDynBlockChoice() && useDynBlock) {
        if (dynBlockName.empty()) return Refuse(L"Не задано имя блока");
        if (!CanInsertBlock(dynBlockName)) return Refuse(L"Не найден файл блока \"" + dynBlockName + L"\"");
    }
    return CDialogQuorin::EndOk();
}

}  // namespace options
