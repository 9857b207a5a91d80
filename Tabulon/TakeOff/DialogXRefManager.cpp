/*
 * Edits a list of linked file paths through a list box: m_arrFiles fills the box when the dialog
 * opens, and from then on the box holds the working copy. Adding, deleting, moving and switching a
 * path between relative and absolute change the box alone. OnRefresh reads the box back into
 * m_arrFiles and closes with IDOK, so leaving with Cancel keeps the caller's list as it was. The
 * box holds display text, so a path goes in through shownFiles_.Show and comes out through
 * shownFiles_.Stored.
 */
#include "Tabulon/TakeOff/DialogXRefManager.h"

#include "Platform/Os/Home.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/Path.h"
#include "Tabulon/Core/ContextMenus.h"

namespace tabulon {
namespace {

using X = CDialogXRefManager;
using namespace ui;

const DialogTemplate kTemplate{10011, L"Менеджер ссылок",
                               Column{Row{ListBox(X::kFiles).Size(420, 160).Grow(), Spin(X::kSpin)},
                                      Row{Button(X::kAdd, L"Добавить"), Button(X::kDelete, L"Удалить"), Stretch(),
                                          DefaultButton(IDOK, L"Обновить"), Button(IDCANCEL, L"Закрыть")}},
                               WS_THICKFRAME};

}  // namespace

CDialogXRefManager::CDialogXRefManager(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kAdd, &CDialogXRefManager::OnAdd);
    OnClick(kDelete, &CDialogXRefManager::OnDelete);
    OnClick(IDOK, &CDialogXRefManager::OnRefresh);
    OnNotification(kSpin, UDN_DELTAPOS, &CDialogXRefManager::OnSpinMove);
}

void CDialogXRefManager::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kFiles, m_List);
}

bool CDialogXRefManager::OnInitDialog() {
    // The base call comes first because it runs the data exchange that binds m_List to its
    // control; the box can't be filled before that.
    CDialog::OnInitDialog();
    m_List.ResetContent();
    for (const std::wstring& file : m_arrFiles) m_List.AddString(shownFiles_.Show(file));
    return true;
}

void CDialogXRefManager::OnAdd() {
    const auto path =
        AskOpenFileName({.filter = L"Файлы данных (*.tsm;*.dwg)|*.tsm;*.dwg||", .defaultExtension = L"tsm"});
    if (!path) return;
    // The box holds display texts, so the new path is compared in that form too.
    if (FindComboStringNoCase(os::ShownPath(*path), m_List) >= 0) {
        MessageBox(L"Файл " + os::ShownPath(*path) + L" уже присутствует в списке");
        return;
    }
    m_List.AddString(shownFiles_.Show(*path));
}

void CDialogXRefManager::OnDelete() {
    const int selected = m_List.GetCurSel();
    if (selected < 0) return;
    if (MessageBox(L"Удалить файл - " + m_List.GetText(selected) + L" из списка?", MB_YESNO | MB_ICONQUESTION) ==
        IDYES) {
        m_List.DeleteString(selected);
    }
}

void CDialogXRefManager::OnRefresh() {
    // Rebuilt in box order, so the order set with the spin button reaches the caller.
    m_arrFiles.clear();
    for (int i = 0; i < m_List.GetCount(); ++i) m_arrFiles.push_back(shownFiles_.Stored(m_List.GetText(i)));
    EndDialog(IDOK);
}

void CDialogXRefManager::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    // The menu's command acts on the selected row, so without a selection no menu is shown.
    if (&clicked != &m_List || m_List.GetCurSel() < 0) return;
    CMenu menu = LoadContextMenu(kPopupIzdelie);
    menu.DeleteMenu(kMenuOnlyThisDrawing);
    menu.TrackPopupMenu(screenPoint, *this);
}

bool CDialogXRefManager::OnCommand(int id, int code, CWnd* control) {
    if (id == kMenuToggleRelativePath && m_List.GetCurSel() >= 0) ToggleRelativePath();
    return CDialog::OnCommand(id, code, control);
}

void CDialogXRefManager::ToggleRelativePath() {
    const int selected = m_List.GetCurSel();
    if (selected < 0) return;
    const std::wstring entry = shownFiles_.Stored(m_List.GetText(selected));
    // The direction follows from the entry itself, so using the command again turns the path back.
    // Both conversions take m_strFile as their base.
    const std::wstring changed =
        CPath(entry).IsRelative() ? MakeAbsolutePath(entry, m_strFile) : MakeRelativePath(entry, m_strFile);
    // A result of four characters or fewer, such as a bare ".tsm", or one equal to the entry
    // counts as a failure and leaves the row alone.
    if (changed.size() > 4 && changed != entry) {
        m_List.SetItemText(selected, shownFiles_.Show(changed));
        return;
    }
    std::wstring message = L"Ошибка получения относительного/абсолютного пути.";
    if (!Contains(m_strFile, L"\\")) message += L"\nСохраните основной tsm файл на диск.";
    MessageBox(message);
}

void CDialogXRefManager::MoveSelectedFile(bool down) {
    const int selected = m_List.GetCurSel();
    const int target = selected + (down ? 1 : -1);
    // With three rows and row 2 selected, moving down gives target 3, which is out of range. No
    // selection is -1, and moving down from it gives target 0, a valid row, so the selection needs
    // a test of its own.
    if (selected < 0 || target < 0 || target >= m_List.GetCount()) return;
    const std::wstring moved = m_List.GetText(selected);
    m_List.SetItemText(selected, m_List.GetText(target));
    m_List.SetItemText(target, moved);
    // The selection follows the moved entry, so repeated clicks carry the same file further.
    m_List.SetCurSel(target);
}

LRESULT CDialogXRefManager::OnSpinMove(NMUPDOWN& spin) {
    // A positive delta moves the file down the list and a negative one moves it up. Returning 0
    // lets the control go on with its own position change.
    MoveSelectedFile(spin.iDelta >= 0);
    return 0;
}

}  // namespace tabulon
