/*
 * Lets the user edit column layouts or, in draw mode, choose a layout or a blank file to draw. One
 * list box holds both kinds, told apart by item data: 0 for a layout, the blank's index plus 1 for
 * a file. Selecting a layout copies its record into the column list; saving reads that list back
 * into layouts and writes the listed names to the file. The small dialog at the end asks for a
 * column number or the total.
 */
#include "Tabulon/Rows/Layouts/DialogColumns.h"

#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

enum ControlId {
    kColumnList = 270,
    kLayoutList = 319,
    kAddButton = 262,
    kDeleteButton = 230,
    kRenameButton = 320,
    kSaveButton = 318,
    kDrawButton = 424,
    kBlankNote = 425,
    kNumberRadio = 253,
    kTotalRadio = 254,
    kNumberList = 255,
};
enum ListColumn { kTokenColumn, kWidthColumn, kLocalNameColumn };

using namespace ui;

// The column list and the note about blanks share one place, and OnLbnSelchangeList shows one of
// them at a time. The draw button stays hidden until OnInitDialog finds draw mode.
const DialogTemplate kTemplate{
    CDialogColumns::IDD, L"Настройка столбцов спецификаций",
    // Wide enough for the longest name of a shipped layout, "Ведомость рабочих чертежей основного комплекта".
    Row{Column{ListBox(kLayoutList).Size(310, 250),
               Grid{Row{Button(kAddButton, L"Добавить"), Button(kRenameButton, L"Переименовать")},
                    Row{Button(kDeleteButton, L"Удалить"), Button(kSaveButton, L"Сохранить")}}},
        Column{Overlay{Control<CListCtrl>(kColumnList).Size(384, 250),
                       Label(kBlankNote, L"Вставка блоком из файла qnTable*.dwg").AlignCenter().Hidden()},
               Row{Stretch(), Button(kDrawButton, L"Чертить").Hidden()}}}};

const DialogTemplate kNumberTemplate{CDialogNColumn::IDD, L"Номер столбца",
                                     Column{Row{Radio(kNumberRadio, L"Номер"), DropList(kNumberList).Chars(6)},
                                            Radio(kTotalRadio, L"Всего"), Row{Stretch(), DefaultButton(IDOK, L"OK")}}};

std::wstring NotPossible(std::wstring_view name, std::wstring_view what) {
    // The first letter is a Latin "C", as the users have always seen it.
    return L"Cпецификацию \"" + std::wstring(name) + L"\" " + std::wstring(what) + L" невозможно.";
}

}  // namespace

CDialogColumns::CDialogColumns(CWnd* parent)
    : CDialog(kTemplate, parent), filePath(ColumnLayouts::DefaultFilePath()), columns_(std::make_unique<CFListCtrl>()) {
    OnSelChange(kLayoutList, [this] { OnLbnSelchangeList(); });
    OnClick(kAddButton, [this] { OnBnClickedAdd(); });
    OnClick(kDeleteButton, [this] { OnBnClickedDelete(); });
    OnClick(kRenameButton, [this] { OnBnClickedRename(); });
    OnClick(kSaveButton, [this] { OnBnClickedSave(); });
    OnClick(kDrawButton, [this] { OnBnClickedDraw(); });
}

// Defined here, where CFListCtrl is a complete type, as the unique_ptr that deletes it requires.
CDialogColumns::~CDialogColumns() = default;

void CDialogColumns::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kColumnList, *columns_);
}

void CDialogColumns::LoadLayouts() {
    // Both values are taken before Load, so that afterwards only the names this call brought are
    // added to the list box.
    const size_t known = layouts.FileNames().size();
    const bool builtIn = layouts.BuiltInNames().empty();
    layouts.Load(filePath);
    // Without a window the layouts are loaded all the same; there is just no list box to fill.
    if (!GetSafeHwnd()) return;
    auto& list = Item<CListBox>(kLayoutList);
    if (builtIn) {
        for (const std::wstring& name : layouts.BuiltInNames()) list.AddString(name, 0);
    }
    for (size_t index = known; index < layouts.FileNames().size(); ++index)
        list.AddString(layouts.FileNames()[index], 0);
}

bool CDialogColumns::OnInitDialog() {
    CDialog::OnInitDialog();
    columns_->SetExtendedStyle(columns_->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    columns_->SetFRowLineCount(1);
    // Given to the width and the local name only. The token column goes without it, because
    // CommitList finds the slot by that text.
    const int edit = columns_->AddControlProfile(FLCP_EDIT);
    columns_->SetRowSelect(false);
    columns_->InsertFColumn(kTokenColumn, L"Столбец", 130, LVCFMT_LEFT);
    columns_->InsertFColumn(kWidthColumn, L"Ширина", 70, LVCFMT_LEFT, edit);
    columns_->InsertFColumn(kLocalNameColumn, L"Локальное имя", 180, LVCFMT_LEFT, edit);
    LoadLayouts();
    saved = false;
    // Editing ends the setup here, so the list holds layouts only and the draw button stays
    // hidden.
    if (mode == kEditMode) {
        SetWindowText(L"Бланки таблиц");
        return true;
    }
    ShowDlgItem(kDrawButton, true);
    blanks = CDrawEntity::ListBlockFiles(L"qnTable", BlockListMode::kEntries);
    auto& list = Item<CListBox>(kLayoutList);
    for (size_t index = 0; index < blanks.size(); ++index) {
        // The plus 1 keeps 0 free for layouts: the first blank gets 1, and OnBnClickedDraw turns
        // it back into index 0.
        list.AddString(SystemUtil::GetFileName(blanks[index]), static_cast<LPARAM>(index + 1));
    }
    return true;
}

// Empty when nothing is selected, which the callers take as a reason to do nothing.
std::wstring CDialogColumns::SelectedName() const {
    const auto& list = Item<CListBox>(kLayoutList);
    return list.GetCurSel() < 0 ? std::wstring() : list.GetCurText();
}

std::vector<std::wstring> CDialogColumns::ListedNames() const {
    const auto& list = Item<CListBox>(kLayoutList);
    std::vector<std::wstring> names;
    for (int index = 0; index < list.GetCount(); ++index) {
        // Leaves out the blanks, which are files and have no record in layouts. Built-in layouts
        // are included.
        if (list.GetItemData(index) == 0) names.push_back(list.GetText(index));
    }
    return names;
}

// Adds rows without clearing the list, so the caller removes the old ones first.
void CDialogColumns::FillList(const ColumnLayoutRecord& record) {
    // In the order in which the columns are drawn, each in front of the one before: the list shows the last first.
    for (const ColumnSlot slot : {kFormatSlot, kZoneSlot, kPosSlot, kDesignationSlot, kNameSlot, kQuantitySlot,
                                  kMassSlot, kNoteSlot, kTotalSlot}) {
        const std::wstring token = record.namedTokens ? std::wstring(SlotNamedToken(slot)) : SlotNumberedToken(slot);
        // Each row goes in at the top, so the total, inserted last, becomes the first row.
        const POSITION row = columns_->InsertFRow(kRootRow, FLIP_FIRST, token);
        columns_->SetFItemText(row, kWidthColumn, std::to_wstring(record.widths[slot]));
        columns_->SetFItemText(row, kLocalNameColumn, record.localNames[slot]);
    }
}

// Rebuilds the selected layout's record from the rows, the opposite of FillList. Row order does
// not matter, since the token of each row names its slot.
void CDialogColumns::CommitList() {
    const std::wstring name = SelectedName();
    if (name.empty()) return;
    // Starts empty, not from the stored record; FillList made a row for each of the nine slots, so
    // none is lost.
    ColumnLayoutRecord record;
    for (const POSITION row : columns_->GetFChildren()) {
        const std::wstring token = columns_->GetFItemText(row, kTokenColumn);
        const auto slot = FindSlot(token);
        if (!slot) continue;
        if (*slot == kZoneSlot) record.namedTokens = EqualsNoCase(token, SlotNamedToken(kZoneSlot));
        record.widths[*slot] = ToInt(columns_->GetFItemText(row, kWidthColumn));
        record.localNames[*slot] = columns_->GetFItemText(row, kLocalNameColumn);
    }
    layouts.Store(name, record);
}

void CDialogColumns::SaveLayouts() {
    // Has to run before Save, which writes from layouts and does not see what stands in the column
    // list.
    CommitList();
    const std::vector<std::wstring> names = ListedNames();
    // After a failure the dialog stays open with the edits kept in memory, so the user can try
    // again; saved and the file names do not change.
    if (!layouts.Save(filePath, names)) {
        MessageBox(L"Не удалось записать файл " + os::ShownPath(filePath, os::Access::kWrite) + L". " +
                       os::WriteErrorText(filePath) + L" Спецификации не сохранены.",
                   MB_ICONERROR);
        return;
    }
    saved = true;
    // The file now holds just these sections, in the order of the list box, built-in ones among
    // them.
    layouts.FileNames() = names;
}

// Also called directly after SetCurSel, because a list box sends no selection message when code
// moves the selection.
void CDialogColumns::OnLbnSelchangeList() {
    const auto& list = Item<CListBox>(kLayoutList);
    const int index = list.GetCurSel();
    if (index < 0) return;
    const bool layout = list.GetItemData(index) == 0;
    // A blank cannot be deleted, saved or renamed here, so these buttons work for layouts only.
    EnableDlgItem({kDeleteButton, kSaveButton, kRenameButton}, layout);
    ShowDlgItem(kColumnList, layout);
    ShowDlgItem(kBlankNote, !layout);
    if (!layout) return;
    if (const auto record = layouts.Find(list.GetText(index))) {
        // Removes the rows of the layout shown before; otherwise FillList would put the new ones
        // on top of them.
        columns_->DeleteFRow(kRootRow);
        FillList(*record);
    }
}

// An empty result means the question was cancelled; the empty name is forbidden below, so the two
// cannot be confused.
std::wstring CDialogColumns::AskName(const std::wstring& current) {
    CDialogString dialog(this);
    dialog.m_strCaption = L"Наименование спецификации";
    dialog.m_strValue = current;
    // Neither a built-in name nor one that is listed already: either would replace a layout.
    dialog.m_arForbidden.assign(kBuiltInLayoutNames.begin(), kBuiltInLayoutNames.end());
    dialog.m_arForbidden.push_back(L"");
    // When renaming, this includes the current name, so the dialog's starting value is itself a
    // forbidden one.
    for (const std::wstring& name : ListedNames()) dialog.m_arForbidden.push_back(name);
    if (dialog.DoModal() != IDOK) return {};
    return dialog.m_strValue;
}

void CDialogColumns::OnBnClickedAdd() {
    const std::wstring name = AskName({});
    if (name.empty()) return;
    auto& list = Item<CListBox>(kLayoutList);
    // Item data 0 marks the entry as a layout, and the returned index is the place to select.
    const int index = list.AddString(name, 0);
    ColumnLayoutRecord record;
    record.namedTokens = mode != 0;
    // Stored before the selection is handled, since OnLbnSelchangeList looks the record up to fill
    // the columns.
    layouts.Store(name, record);
    list.SetCurSel(index);
    OnLbnSelchangeList();
}

void CDialogColumns::OnBnClickedDelete() {
    const std::wstring name = SelectedName();
    if (name.empty()) return;
    if (MessageBox(L"Удалить спецификацию", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (IsBuiltInName(name)) {
        MessageBox(NotPossible(name, L"удалить"), MB_ICONERROR);
        return;
    }
    auto& list = Item<CListBox>(kLayoutList);
    list.DeleteString(list.GetCurSel());
    // Changes only the memory; the section leaves the file at the next save, which writes the
    // names still listed.
    layouts.Remove(name);
}

void CDialogColumns::OnBnClickedRename() {
    const std::wstring old = SelectedName();
    if (old.empty()) return;
    if (IsBuiltInName(old)) {
        MessageBox(NotPossible(old, L"переименовать"), MB_ICONERROR);
        return;
    }
    const std::wstring name = AskName(old);
    // A copy, so it outlives the removal of the old name below.
    const auto record = layouts.Find(old);
    if (name.empty() || !record) return;
    layouts.Remove(old);
    layouts.Store(name, *record);
    auto& list = Item<CListBox>(kLayoutList);
    const int index = list.GetCurSel();
    list.DeleteString(index);
    // Goes back to the same index, so the layout keeps its place in the list and in the saved
    // file.
    list.InsertString(index, name, 0);
    list.SetCurSel(index);
    OnLbnSelchangeList();
}

void CDialogColumns::OnBnClickedSave() {
    SaveLayouts();
}

void CDialogColumns::OnBnClickedDraw() {
    UpdateData(true);
    const auto& list = Item<CListBox>(kLayoutList);
    const int index = list.GetCurSel();
    if (index < 0) {
        MessageBox(L"Не указана спецификация.", MB_ICONERROR);
        return;
    }
    // Both choices are copied out of the list box before the dialog ends, because table_qn reads
    // them after DoModal has returned.
    chosenName = list.GetText(index);
    // A layout has item data 0 and gives -1, which the caller takes as "no blank"; item data 3
    // gives blank 2.
    chosenBlank = static_cast<int>(list.GetItemData(index)) - 1;
    EndDialog(kDrawResult);
}

void CDialogColumns::OnCancel() {
    // Shown only after a successful save, since SaveLayouts sets the flag on that path alone.
    if (saved) MessageBox(L"Перегрузите программу, чтобы изменения вступили в силу.", MB_ICONWARNING);
    CDialog::OnCancel();
}

// One handler serves both radio buttons, as either click can change whether the number list is
// usable.
CDialogNColumn::CDialogNColumn(CWnd* parent) : CDialog(kNumberTemplate, parent) {
    OnClick({kNumberRadio, kTotalRadio}, [this] { OnChoice(); });
}

void CDialogNColumn::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kNumberList, number);
    DDX_Radio(dx, kNumberRadio, choice);
}

bool CDialogNColumn::OnInitDialog() {
    // On entry number is how many columns there are, and the data exchange uses the same field for
    // the chosen one, so the count is set aside first.
    const int count = number;
    CDialog::OnInitDialog();
    EnableDlgItem(kTotalRadio, totalAllowed);
    auto& list = Item<CComboBox>(kNumberList);
    // With a count of 3 the list offers 1, 2 and 3, and 1 is selected below.
    for (int n = 1; n <= count; ++n) list.AddString(std::to_wstring(n));
    list.SetCurSel(0);
    // No click has happened yet, so the first state of the number list is set by hand.
    OnChoice();
    return true;
}

void CDialogNColumn::OnChoice() {
    EnableDlgItem(kNumberList, IsDlgButtonChecked(kNumberRadio) != 0);
}

}  // namespace tabulon
