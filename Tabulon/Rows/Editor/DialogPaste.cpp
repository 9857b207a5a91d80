#include "Tabulon/Rows/Editor/DialogPaste.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

enum Control { kKolOnly = 311, kSumKol = 312, kMultiplier = 402 };

constexpr std::wstring_view kSection = L"Tabulon";

using namespace ui;
const DialogTemplate kTemplate{CDialogPaste::kTemplateId, L"Вставка из буфера",
                               Column{
                                   Check(kKolOnly, L"Изменять только количество"),
                                   Check(kSumKol, L"Прибавить количество к уже имеющемуся"),
                                   Row{L"Количество из буфера умножать на ", Edit(kMultiplier).Chars(8)},
                                   Row{Stretch(), DefaultButton(CDialogPaste::kNew, L"Новые"),
                                       Button(CDialogPaste::kChange, L"Изменить"), Button(IDCANCEL, L"Отмена")},
                               }};

}  // namespace

CDialogPaste::CDialogPaste(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick({kKolOnly, kSumKol}, &CDialogPaste::EnableNew);
    OnClick(kNew, [this] { Finish(kNew); });
    OnClick(kChange, [this] { Finish(kChange); });
}

void CDialogPaste::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kMultiplier, multiplier);
}

bool CDialogPaste::OnInitDialog() {
    multiplier = CDrawEntity::GetSettingDouble(kSection, L"KoefKolST", 1);
    CDialog::OnInitDialog();
    CheckDlgButton(kKolOnly, CDrawEntity::GetSettingInt(kSection, L"CheckKolOnly", 0) != 0);
    CheckDlgButton(kSumKol, CDrawEntity::GetSettingInt(kSection, L"SumKolST", 0) != 0);
    EnableNew();
    return true;
}

void CDialogPaste::EnableNew() {
    EnableDlgItem(kNew, !IsDlgButtonChecked(kKolOnly) && !IsDlgButtonChecked(kSumKol));
}

void CDialogPaste::Finish(int result) {
    if (!UpdateData(true)) return;
    // Only the drawing keeps them: another drawing asks afresh.
    if (DocumentLock lock; lock) {
        CDrawEntity::SetSettingInt(kSection, L"CheckKolOnly", IsDlgButtonChecked(kKolOnly) ? 1 : 0);
        CDrawEntity::SetSettingInt(kSection, L"SumKolST", IsDlgButtonChecked(kSumKol) ? 1 : 0);
        CDrawEntity::SetSettingDouble(kSection, L"KoefKolST", multiplier);
    }
    EndDialog(result);
}

}  // namespace tabulon
