/*
 * Lists the commands found in two ini files and sends the chosen one to the command line of the
 * current document. ReadAddonsFile fills the rows while the dialog opens, OnOK copies the focused
 * row's command into the public field, and addons_qn reads that field once the modal loop has
 * ended with IDOK.
 */
#include "Tabulon/Tools/DialogAddons.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

using namespace ui;

constexpr int kList = 257;
enum ListColumn { kNameColumn, kCommandColumn, kInfoColumn };

const DialogTemplate kTemplate{10008, L"Дополнительные команды",
                               Column{Control<CListCtrl>(kList).Size(670, 280),
                                      Row{Button(IDCANCEL, L"Выход"), Stretch(), DefaultButton(IDOK, L"Запуск")}},
                               WS_THICKFRAME};

class CDialogAddons : public CGcUiDialog {
public:
    CDialogAddons() : CGcUiDialog(kTemplate) {
        SetPersistenceName(L"Quorin++:Addons");
        // A double click on a row posts the OK command and so goes through the check in OnOK; one
        // outside the rows carries no row and is ignored.
        OnNotification<XFList_Notify>(kList, FLN_DBLCLK, [this](const XFList_Notify& click) {
            if (click.row) PostCommand(IDOK);
        });
    }

    std::wstring command;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Control(dx, kList, list_); }

    bool OnInitDialog() override {
        CGcUiDialog::OnInitDialog();
        list_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list_.InsertFColumn(kNameColumn, L"Наименование", 250);
        list_.InsertFColumn(kCommandColumn, L"Команда", 100);
        list_.InsertFColumn(kInfoColumn, L"Описание", 300);
        for (const wchar_t* file : {L"Addons.ini", L"conf\\Addons.ini"})
            ReadAddonsFile(os::JoinPath(CDrawEntity::GetModuleFolder(), file));
        return true;
    }

    void OnOK() override {
        // Blanks at the end are cut first, so a command of spaces alone counts as none and the
        // dialog stays open.
        command = TrimRight(list_.GetFItemText(list_.GetFocusFRow(), kCommandColumn));
        if (!command.empty()) return EndDialog(IDOK);
        MessageBox(L"Не выбрана команда.");
    }

private:
    // From the file alone: through the settings store, a drawing from elsewhere could choose what is run.
    void ReadAddonsFile(const std::wstring& path) {
        constexpr int kLongestGap = 9;
        // Numbers may have holes: the scan goes on while at most nine in a row are missing. After
        // Name3 it tries 4 to 13, so Name13 is still found but Name14 alone is not; with no entry
        // at all it stops after 10.
        for (int number = 1, lastFound = 0; number - lastFound <= kLongestGap + 1; ++number) {
            const auto read = [&](const wchar_t* key) {
                return CDrawEntity::ReadIniString(kGeneralSection, key + std::to_wstring(number), {}, path);
            };
            const std::wstring name = read(L"Name");
            if (name.empty()) continue;
            lastFound = number;
            const POSITION row = list_.InsertFRow(kRootRow, FLIP_LAST, name);
            list_.SetFItemText(row, kCommandColumn, read(L"Command"));
            list_.SetFItemText(row, kInfoColumn, read(L"Info"));
        }
    }

    CFListCtrl list_;
};

}  // namespace

void addons_qn() {
    CDialogAddons dialog;
    // The space ends the command name as Enter would, which starts the command.
    if (dialog.DoModal() == IDOK) gcDocManager().sendStringToExecute(curDoc(), dialog.command + L" ");
}

}  // namespace tabulon
