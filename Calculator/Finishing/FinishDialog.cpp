/*
 * Keeps the edits and the opening lists of a wall finish dialog in step with the stored settings.
 * A radio button picks one of five stored lists, which LoadOpenings puts in the list box; each
 * command on that box then writes the whole box back under the number in listNumber_. The layer
 * heights, the factor and the decimals stay as texts in their edits and are converted only when a
 * calculation asks for them. A derived dialog should call SizesFit before it counts with them.
 */
#include "Calculator/Finishing/FinishDialog.h"

#include <cmath>

#include "Calculator/Finishing/DialogItemA.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DataExchange.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

enum Control { kFirstList = 210, kLastList = 214, kChange = 215, kAdd = 255, kDelete = 256, kUp = 258, kDown = 259 };

}  // namespace

ui::Element CFinishDialog::OpeningsGroup() {
    using namespace ui;
    std::vector<Element> lists;
    for (int id = kFirstList; id <= kLastList; ++id) lists.push_back(Radio(id, std::to_wstring(id - kFirstList + 1)));
    return Group{L"Списки проёмов", Row(lists),
                 Row{ListBox(kOpenings).Width(150),
                     Column{Button(kAdd, L"Добавить"), Button(kChange, L"Изменить"), Button(kDelete, L"Удалить"),
                            Button(kUp, L"Вверх"), Button(kDown, L"Вниз")}}};
}

CFinishDialog::CFinishDialog(TemplateRef dialogTemplate, CWnd* parent) : CGcUiDialog(dialogTemplate, parent) {
    // The ids of the radio buttons are consecutive, so 210 to 214 become the lists 1 to 5.
    OnClickRange(kFirstList, kLastList, [this](int id) { LoadOpenings(id - kFirstList + 1); });
    OnClick(kAdd, &CFinishDialog::OnAddOpening);
    OnClick(kDelete, &CFinishDialog::OnDeleteOpening);
    OnClick(kUp, [this] { OnMoveOpening(-1); });
    OnClick(kDown, [this] { OnMoveOpening(1); });
    OnClick(kChange, [this] {
        // EditSelectedOpening works on whichever list it is given and stores nothing, so the
        // saving of the user's list is done here.
        EditSelectedOpening(kOpenings);
        SaveOpenings();
    });
}

bool CFinishDialog::OnInitDialog() {
    CGcUiDialog::OnInitDialog();
    CheckDlgButton(kFirstList, 1);
    // Matches the button checked above, and sets listNumber_ before any command can save under it.
    LoadOpenings(1);
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad, kFinishSection));
    return true;
}

void CFinishDialog::ExchangeSettings(const SettingsExchange& settings) {
    const std::tuple<int, const wchar_t*, const wchar_t*> edits[] = {{kHeightEdits[0], L"Lay1P", L"2.1"},
                                                                     {kHeightEdits[1], L"Lay2P", L""},
                                                                     {kHeightEdits[2], L"Lay3P", L""},
                                                                     {kFactor, L"SFactorP", L"0.0001"},
                                                                     {kDecimals, L"ZnakP", L"2"}};
    for (const auto& [id, key, usual] : edits) {
        // The same loop serves both directions: when saving, the text of the edit goes out; when
        // loading, Value replaces it and it is put back in the edit.
        std::wstring text = GetDlgItemText(id);
        settings.Value(key, text, usual);
        if (settings.IsLoading()) SetDlgItemText(id, text);
    }
}

void CFinishDialog::SaveSettings() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kSaveAsDefault, kFinishSection));
}

LayerHeights CFinishDialog::Heights() const {
    LayerHeights heights;
    for (size_t i = 0; i < heights.size(); ++i) heights[i] = SystemUtil::TextToDouble(GetDlgItemText(kHeightEdits[i]));
    return heights;
}

bool CFinishDialog::SizesFit() {
    // The cast gives the braced list a single element type; the enumerator among plain ints would
    // not compile.
    for (const int id : {kHeightEdits[0], kHeightEdits[1], kHeightEdits[2], int(kFactor)}) {
        const std::wstring text = GetDlgItemText(id);
        // The absolute value is compared, so a large negative number is refused as well. The focus
        // moves to the first edit that fails, and the later ones are not looked at.
        if (std::abs(SystemUtil::TextToDouble(text)) <= kLargestFieldReal && !IsBeyondDouble(text)) continue;
        GotoDlgCtrl(id);
        return Refuse(kTooLargeReal);
    }
    return true;
}

void CFinishDialog::ShowResult(int surface, double area) {
    // The clamp comes before abs, so the precision of the format stays within 0 to 15: -20 gives
    // 15 and -2 gives 2.
    const int decimals = std::abs(std::clamp(GetDlgItemInt(kDecimals), -15, 15));
    SetDlgItemText(kResultEdits[surface], Format(L"%0." + std::to_wstring(decimals) + L"f", area));
}

// Callers must test for a negative result before they use it as an index.
int CFinishDialog::RequireSelection(int listId) const {
    const int line = Item<CListBox>(listId).GetCurSel();
    if (line < 0) Refuse(L"Не выделена запись в списке.");
    return line;
}

std::vector<std::wstring> CFinishDialog::Records(int listId) const {
    std::vector<std::wstring> records;
    for (const ListItem& item : Item<CListBox>(listId).Items()) records.push_back(item.text);
    return records;
}

void CFinishDialog::LoadOpenings(int number) {
    // Changes first, since both the loading below and every later save build their keys from it.
    listNumber_ = std::to_wstring(number);
    auto& list = Item<CListBox>(kOpenings);
    list.ResetContent();
    for (const std::wstring& record :
         CDrawEntity::LoadStringList(kFinishSection, L"String" + listNumber_, kFinishSection, L"StringN" + listNumber_))
        list.AddString(record);
}

// Every change is stored at once.
void CFinishDialog::SaveOpenings() const {
    CDrawEntity::SaveStringList(Records(kOpenings), kFinishSection, L"String" + listNumber_, kFinishSection,
                                L"StringN" + listNumber_);
}

void CFinishDialog::OnAddOpening() {
    auto& list = Item<CListBox>(kOpenings);
    // The new record goes in before the selected line. With no selection the index is -1, which a
    // list box takes as its end.
    if (const auto record = EditOpening(*this, {})) list.InsertString(list.GetCurSel(), *record);
    SaveOpenings();
}

void CFinishDialog::EditSelectedOpening(int listId) {
    auto& list = Item<CListBox>(listId);
    const int line = RequireSelection(listId);
    const auto record = line < 0 ? std::nullopt : EditOpening(*this, list.GetText(line));
    if (!record) return;
    // A line is replaced by deleting it and inserting the new text at the same index, which is
    // then selected again as the deletion drops the selection.
    list.DeleteString(line);
    list.SetCurSel(list.InsertString(line, *record));
}

void CFinishDialog::OnDeleteOpening() {
    auto& list = Item<CListBox>(kOpenings);
    const int line = RequireSelection(kOpenings);
    if (line < 0) return;
    list.DeleteString(line);
    // The line above becomes the selected one; after the first line is deleted the index is -1,
    // which leaves none selected.
    list.SetCurSel(line - 1);
    SaveOpenings();
}

void CFinishDialog::OnMoveOpening(int step) {
    auto& list = Item<CListBox>(kOpenings);
    const int line = RequireSelection(kOpenings);
    // The first line can't go up nor the last one down; such a click changes and stores nothing.
    if (line < 0 || line + step < 0 || line + step >= list.GetCount()) return;
    const std::wstring record = list.GetText(line);
    list.DeleteString(line);
    list.SetCurSel(list.InsertString(line + step, record));
    SaveOpenings();
}

}  // namespace calculator
