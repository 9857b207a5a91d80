/*
 * Lists the constructions or the groups of the drawing and lets the user add, change, delete,
 * import or pick them. The member kind names the current tab and, through Dictionary(), the
 * dictionary that the record calls work on; SwitchKind fits the controls to it and refills the
 * list. Selecting a row copies its cells and its text in extraByRow_ into the edits, and OnAdd and
 * OnChange build a record from those edits. The choice buttons end the dialog through
 * CollectChoice, which leaves the names in resultText, and the button's code becomes the dialog's
 * result.
 */
#include "Tabulon/Positions/Dialog/DialogKonstr.h"

#include "Platform/Database/Database.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogListSelect.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Databases/DialogDicti.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tabulon/Positions/KonstrNames.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

enum ControlId {
    kList = 270,
    kTabs = 228,
    kName = 271,
    kPhrases = 441,
    kQuantity = 406,
    kMass = 223,
    kColumn = 407,
    kCounted = 311,
    kPriority = 454,
    kLink = 202,
    kNote = 206,
    kItemFile = 434,
    kChooseFile = 438,
    kCurrentFile = 459,
    kAdd = 262,
    kChange = 264,
    kDelete = 263,
    kImport = 437,
    kClean = 267,
    kRefresh = 269,
};

// Indices into both the list and kListColumns, so the two orders have to agree. kPriorityColumn
// has to stay last: SwitchKind adds and removes that column, and comparing its index with the
// column count tells whether it is there.
enum ListColumn {
    kNameColumn,
    kQuantityColumn,
    kCountColumn,
    kMassColumn,
    kColumnColumn,
    kNoteColumn,
    kPriorityColumn
};

// Kept as a record's item file when the box "Текущий" is checked. OnSelectRow recognises it and
// then shows the box checked and no path.
constexpr std::wstring_view kDrawingItemFile = L".qor";
// The row of the "not set" text, which stands for no record.
constexpr int kNotSetRow = 0;

using namespace ui;

const DialogTemplate kTemplate{
    CDialogKonstr::kTemplateId, L"Конструкции и группы",
    Row{Column{Custom(kTabs, 812, 28), Control<CFListCtrl>(kList).Size(812, 330).GrowDown(),
               Row{Button(kRefresh, L"Обновить список"), Stretch(), Button(CDialogKonstr::kTakeChoice, L"ОК").Hidden(),
                   DefaultButton(IDOK, L"Закрыть")}}
            .Grow(),
        Column{Row{Edit(kName).Chars(28), Button(kPhrases, L"...")},
               Grid{Row{L"Кол.", Edit(kQuantity).Grow()}, Row{L"Масса", Edit(kMass).Grow()},
                    Row{L"№ столбца", Edit(kColumn).Grow()}, Row{L"Ссылка", Edit(kLink).Grow()},
                    Row{L"Примечание", Edit(kNote).Grow()}},
               Row{Check(kCounted, L"Учитывать количество"), Check(kPriority, L"Приоритет")},
               Row{Edit(kItemFile).Chars(20), Button(kChooseFile, L"Файл")}, Check(kCurrentFile, L"Текущий"),
               Row{Button(kAdd, L"Добавить"), Button(kChange, L"Изменить"), Button(kDelete, L"Удалить")},
               Button(kImport, L"Импорт"), Line(),
               Column{Button(CDialogKonstr::kToSpecification, L"В спецификацию"),
                      Button(CDialogKonstr::kSelect, L"Выделить"), Button(CDialogKonstr::kAssign, L"Назначить"),
                      Button(kClean, L"Очистить")}
                   .Fixed(),
               Stretch()}},
    WS_THICKFRAME};

struct ListColumnSpec {
    const wchar_t* header;
    int width;
};
constexpr ListColumnSpec kListColumns[] = {{L"Наименование конструкции/группы", 300},
                                           {L"Кол-во", 70},
                                           {L"Учесть", 50},
                                           {L"Масса", 70},
                                           {L"№ столбца", 70},
                                           {L"Примечание", 156},
                                           {L"Приоритет", 74}};

}  // namespace

CDialogKonstr::CDialogKonstr(CWnd* parent) : CDialog(kTemplate, parent) {
    OnNotification(kTabs, TCN_SELCHANGE, [this] {
        kind = tabs_.GetCurSel() == 1 ? kGroups : kKonstrs;
        SwitchKind();
    });
    OnNotification(kList, FLN_SELCHANGED, [this] { OnSelectRow(); });
    // A double click picks only where one name is wanted. The button it stands for is hidden until
    // OnInitDialog shows it in pick mode, so in plain editing a double click does nothing here.
    OnNotification<XFList_Notify>(kList, FLN_DBLCLK, [this](XFList_Notify&) {
        if (choiceMode == kSingle && Item(kTakeChoice).IsWindowVisible()) EndWithChoice(kTakeChoice);
    });
    OnClick(kRefresh, [this] { SwitchKind(); });
    OnClick(kAdd, &CDialogKonstr::OnAdd);
    OnClick(kChange, &CDialogKonstr::OnChange);
    OnClick(kDelete, &CDialogKonstr::OnDelete);
    OnClick(kClean, &CDialogKonstr::OnClean);
    OnClick(kImport, &CDialogKonstr::OnImport);
    OnClick(kPhrases, &CDialogKonstr::OnPhrases);
    OnClick(kChooseFile, &CDialogKonstr::OnFile);
    OnClick(kCurrentFile, &CDialogKonstr::OnCurrentFile);
    for (const int code : {kToSpecification, kSelect, kAssign, kTakeChoice})
        OnClick(code, [this, code] { EndWithChoice(code); });
}

std::wstring_view CDialogKonstr::Dictionary() const {
    return kind == kGroups ? kGroupDict : kKonstrDict;
}

// A caller that wants a single name starts resultText with "$", and what follows presets the name
// edit. SwitchKind asks again at each change of tab, so resultText has to keep its "$" until a
// choice is made.
bool CDialogKonstr::IsPickMode() const {
    return resultText.starts_with(L"$") || choiceMode != kSingle;
}

void CDialogKonstr::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kList, list_);
    DDX_Control(dx, kTabs, tabs_);
}

bool CDialogKonstr::OnInitDialog() {
    CDialog::OnInitDialog();
    list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list_.SetFRowLineCount(1);
    const bool several = choiceMode != kSingle;
    if (several) InitCheckListCtrl(list_);
    const int checkProfile = several ? list_.AddControlProfile(FLCP_CHECKBOX | FLCP_AUTOCHECK) : -1;
    // The loop stops before the priority column, which SwitchKind inserts when constructions are
    // shown.
    for (int column = kNameColumn; column <= kNoteColumn; ++column) {
        const bool checked = column == kNameColumn || column == kCountColumn;
        list_.InsertFColumn(-1, kListColumns[column].header, kListColumns[column].width, LVCFMT_LEFT,
                            checked ? checkProfile : -1);
    }
    tabs_.ApplyDialogStyle();
    tabs_.SetTabPadding(-10);
    tabs_.SetColor(1, RGB(0, 0, 255));
    tabs_.SetColor(3, RGB(255, 0, 0));
    tabs_.SetColor(6, RGB(255, 255, 255));
    tabs_.SetColor(7, RGB(255, 255, 255));
    tabs_.AddTab(L"Конструкции", kKonstrs);
    tabs_.AddTab(L"Группы", kGroups);
    // With a fixed kind the tabs are hidden, so the user cannot leave it, and the title tells
    // which kind is shown. A negative value leaves the tabs in use.
    if (fixedKind >= 0) {
        kind = fixedKind;
        tabs_.ShowWindow(SW_HIDE);
        SetWindowText(kind == kGroups ? L"Группы" : L"Конструкции");
    }
    // kind serves as the tab index here, so the tabs have to be added in the order of the kind
    // values.
    tabs_.SetCurSel(kind);
    if (IsPickMode()) {
        if (choiceMode == kSingle) {
            SetDlgItemText(kName, resultText.substr(1));
            GotoDlgCtrl(kName);
        }
        EnableDlgItem({kToSpecification, kSelect, kAssign, kClean}, false);
        ShowDlgItem(kTakeChoice, true);
    }
    SwitchKind();
    // The check marks belong to rows, so the list has to be filled before them.
    if (several) ApplyPreselection();
    return true;
}

void CDialogKonstr::ApplyPreselection() {
    // resultText holds names separated by ";". At most one character is cut from the front of a
    // name, even when it carries both marks, and the rest has to equal the text of a row exactly;
    // a name without a row is passed over.
    for (std::wstring entry : Split(resultText, L';')) {
        const bool priority = HasKonstrPriorityMark(entry);
        const bool counted = HasKonstrCountMark(entry);
        if (priority || counted) entry.erase(0, 1);
        for (const POSITION row : list_.GetFChildren()) {
            if (list_.GetFItemText(row, kNameColumn) != entry) continue;
            list_.SetFItemCheck(row, kNameColumn, 1);
            if (choiceMode == kSeveralMarked) {
                // While groups are shown the priority column does not exist, so a priority mark is
                // dropped for them.
                if (priority && list_.GetFColumnCount() > kPriorityColumn) list_.SetFItemCheck(row, kPriorityColumn, 1);
                if (counted) list_.SetFItemCheck(row, kCountColumn, 1);
            }
        }
    }
}

void CDialogKonstr::SwitchKind() {
    const bool groups = kind == kGroups;
    // Pick mode has to be tested here too, or a change of tab would enable the button that
    // OnInitDialog disabled.
    EnableDlgItem(kClean, !groups && !IsPickMode());
    ShowDlgItem(kPriority, !groups);
    ShowDlgItem({kChooseFile, kCurrentFile, kItemFile}, !groups);
    if (groups) {
        // The refresh button calls this function without a change of tab, so the column count is
        // checked first; otherwise the column would be removed or inserted twice.
        if (list_.GetFColumnCount() > kPriorityColumn) list_.DeleteFColumn(kPriorityColumn);
    } else if (list_.GetFColumnCount() <= kPriorityColumn) {
        const int profile = choiceMode == kSeveralMarked ? list_.AddControlProfile(FLCP_CHECKBOX | FLCP_AUTOCHECK) : -1;
        list_.InsertFColumn(-1, kListColumns[kPriorityColumn].header, kListColumns[kPriorityColumn].width, LVCFMT_LEFT,
                            profile);
    }
    FillList({});
}

// Fills the list anew from the dictionary and selects the record with the given name, if there is
// one. extraByRow_ is emptied together with the rows, because its keys are row indices that hold
// for one filling only.
void CDialogKonstr::FillList(std::wstring_view select) {
    list_.DeleteFRow(kRootRow);
    extraByRow_.clear();
    const KonstrList records = KonstrList::ReadAll(Dictionary());
    // This row has to go in first to get the index kNotSetRow, by which OnChange and CollectChoice
    // know it.
    list_.InsertFRow(kRootRow, FLIP_LAST, GetKonstrNotSetText(Dictionary()));
    for (const KonstrRecord& record : records) {
        // A record without a number gets no row and is erased, so merely filling the list can
        // change the drawing.
        if (record.number == kNoKonstr) {
            EraseKonstrRecord(0, Dictionary());
            continue;
        }
        const POSITION row = list_.InsertFRow(kRootRow, FLIP_LAST, record.name);
        ShowRecord(row, record);
        // The cells show only the mass and the note of the extra data. The link, the item file and
        // the construction number have no column, so the whole text is kept beside the row.
        extraByRow_[list_.GetFRowListIndex(row)] = JoinKonstrExtra(record.extra);
        if (record.name == select) list_.Select(row);
    }
}

void CDialogKonstr::ShowRecord(POSITION row, const KonstrRecord& record) {
    list_.SetFItemText(row, kPriorityColumn, record.priority ? L"Да" : L"");
    list_.SetFItemText(row, kQuantityColumn, record.quantity);
    // A leading "-" in the column text is the count flag: "-2" shows "Да" in the count column and
    // "2" in the column number. ColumnTextWithCount puts the two together again.
    list_.SetFItemText(row, kCountColumn, record.columnText.starts_with(L"-") ? L"Да" : L"");
    list_.SetFItemText(row, kColumnColumn, TrimLeft(record.columnText, L"-"));
    list_.SetFItemText(row, kMassColumn, record.extra.mass);
    list_.SetFItemText(row, kNoteColumn, record.extra.note);
}

void CDialogKonstr::OnSelectRow() {
    const POSITION row = list_.GetFocusFRow();
    if (!list_.IsValidRow(row)) return;
    const int index = list_.GetFRowListIndex(row);
    SetDlgItemText(kQuantity, list_.GetFItemText(row, kQuantityColumn));
    CheckDlgButton(kCounted, !list_.GetFItemText(row, kCountColumn).empty());
    CheckDlgButton(kPriority, !list_.GetFItemText(row, kPriorityColumn).empty());
    SetDlgItemText(kColumn, list_.GetFItemText(row, kColumnColumn));
    SetDlgItemText(kMass, list_.GetFItemText(row, kMassColumn));
    const std::wstring name = list_.GetFItemText(row, kNameColumn);
    KonstrExtra extra;
    // The "not set" row has no entry, so for it the link and note edits are emptied and extra
    // keeps its defaults.
    if (const auto found = extraByRow_.find(index); found != extraByRow_.end()) {
        extra = ParseKonstrExtra(found->second);
        list_.SetFItemText(row, kMassColumn, extra.mass);
        list_.SetFItemText(row, kNoteColumn, extra.note);
        SetDlgItemText(kLink, extra.link);
        SetDlgItemText(kNote, extra.note);
    } else {
        SetDlgItemText(kLink, L"");
        SetDlgItemText(kNote, L"");
    }
    const int konstr = ToInt(extra.konstrNumber);
    // A group tied to a construction is shown as "construction\group", the form that NameFromEdit
    // takes apart again.
    if (kind == kGroups && konstr != kNoKonstr) {
        SetDlgItemText(kName, ReadKonstrRecord(konstr).name + L"\\" + name);
    } else {
        SetDlgItemText(kName, name);
    }
    const bool drawing = EqualsNoCase(extra.itemFile, kDrawingItemFile);
    // Cleared for each row, so that ExtraFromEdits does not compare the edit with a name shown for
    // an earlier one.
    shownItemFileName_.clear();
    // Keeps the stored path beside the text of the edit; ExtraFromEdits hands both to
    // PathFromShown to get the path back.
    itemFile_ = drawing ? L"" : extra.itemFile;
    ShowPath(Item(kItemFile), itemFile_);
    CheckDlgButton(kCurrentFile, drawing);
    SetDlgItemReadOnly(kItemFile, drawing);
    EnableDlgItem(kChooseFile, !drawing);
    // A record without a file shows the one of the product with the same name, as information. The
    // text is remembered so that ExtraFromEdits can tell it from typed input and leave the record
    // without a file.
    if (extra.itemFile.empty()) {
        const auto product = CSpecItem::ReadByKey(name, CSpecItem::kItems, false);
        if (product && !product->DbFile.empty()) {
            shownItemFileName_ = GetItemFileDisplayName(product->DbFile);
            SetDlgItemText(kItemFile, shownItemFileName_);
            EnableDlgItem(kChooseFile, false);
        }
    }
}

// Returns the trimmed name, which may be empty, or nothing after a message when it holds ";", the
// separator of names in resultText. For a group "K1\G2" it returns "G2" and puts "K1" into
// konstrPart. The first "\" or "|" divides, so later ones stay in the group name.
std::optional<std::wstring> CDialogKonstr::NameFromEdit(std::wstring* konstrPart) const {
    std::wstring text = GetDlgItemText(kName);
    if (Contains(text, L";")) {
        MessageBox(L"Символ ';' не допустим.");
        return std::nullopt;
    }
    if (kind == kGroups) {
        const int separator = FindOneOf(text, L"\\|");
        if (separator >= 0) {
            if (konstrPart) *konstrPart = Trim(text.substr(0, separator));
            text = text.substr(separator + 1);
        }
    }
    return Trim(text);
}

// Writes the count flag as a leading "-". With the box checked "2" becomes "-2", an empty column
// becomes "-1", and a typed "-2" gets no second sign.
std::wstring CDialogKonstr::ColumnTextWithCount() const {
    std::wstring column = GetDlgItemText(kColumn);
    if (!IsDlgButtonChecked(kCounted)) return column;
    if (column.empty()) column = L"1";
    if (!column.starts_with(L"-")) column = L"-" + column;
    return column;
}

// "$" separates the parts of the stored text, so no part may hold one.
bool CDialogKonstr::CheckExtraTexts() const {
    for (const int id : {kMass, kLink, kNote}) {
        if (Contains(GetDlgItemText(id), L"$")) {
            MessageBox(L"Символ '$' не допустим.");
            return false;
        }
    }
    return true;
}

// Each quantity column up to this one becomes a column of the table, so a slip of the finger would freeze it.
bool CDialogKonstr::CheckColumn() const {
    // Signs and blanks are cut off before the comparison; otherwise a counted column such as
    // "-500" would pass as a negative number.
    if (ToInt(TrimLeft(GetDlgItemText(kColumn), L" -")) <= kMostQuantityColumns) return true;
    MessageBox(Format(L"Номер столбца количества не может быть больше %d.", kMostQuantityColumns));
    return false;
}

std::wstring CDialogKonstr::ExtraFromEdits() const {
    KonstrExtra extra;
    extra.mass = GetDlgItemText(kMass);
    extra.link = GetDlgItemText(kLink);
    extra.note = GetDlgItemText(kNote);
    if (kind == kGroups) {
        std::wstring konstrPart;
        // Called for the construction part alone. Both callers have already checked the name, so
        // the result can be ignored.
        NameFromEdit(&konstrPart);
        // The group keeps the number of its construction, not the name, so it stays tied when
        // OnChange renames the construction. A name that is not found leaves the group untied.
        if (const int konstr = FindKonstrNumber(konstrPart); konstr != kNoKonstr)
            extra.konstrNumber = std::to_wstring(konstr);
    } else if (IsDlgButtonChecked(kCurrentFile)) {
        extra.itemFile = kDrawingItemFile;
    } else if (const std::wstring typed = GetDlgItemText(kItemFile); typed != shownItemFileName_) {
        // Reached only when the text differs from the one taken from the product, so a file that
        // was merely displayed does not enter the record.
        extra.itemFile = PathFromShown(typed, itemFile_);
    }
    return JoinKonstrExtra(extra);
}

void CDialogKonstr::OnAdd() {
    const auto name = NameFromEdit();
    // The tests stop at the first failure, so the user sees one message at most. The text of the
    // "not set" row is refused because a record of that name could not be told from the row.
    if (!name || name->empty() || *name == GetKonstrNotSetText(Dictionary()) || !CheckExtraTexts() || !CheckColumn())
        return;
    if (FindKonstrNumber(*name, Dictionary()) != kNoKonstr) {
        MessageBox(kind == kGroups ? L"Группа уже существует." : L"Конструкция уже существует.");
        return;
    }
    KonstrRecord record;
    record.name = *name;
    // The box is hidden for groups but can still be checked from before, so the kind is tested as
    // well.
    record.priority = kind == kKonstrs && IsDlgButtonChecked(kPriority);
    record.quantity = GetDlgItemText(kQuantity);
    record.columnText = ColumnTextWithCount();
    record.extra = ParseKonstrExtra(ExtraFromEdits());
    if (CreateKonstrRecord(record, Dictionary()) == kNoKonstr) return;
    FillList(*name);
    // Proposed after FillList, because selecting the new row can put that row's own name into the
    // edit. The user can then add a series of names one after another.
    const std::wstring next = NextKonstrName(*name, true, true);
    if (!next.empty()) SetDlgItemText(kName, next);
}

// Changes and deletions go by name, so a name that another record has is refused as "Добавить" refuses it.
void CDialogKonstr::OnChange() {
    const POSITION row = list_.GetFocusFRow();
    if (!list_.IsValidRow(row) || list_.GetFRowListIndex(row) == kNotSetRow) return;
    const auto name = NameFromEdit();
    if (!name || name->empty() || *name == GetKonstrNotSetText(Dictionary()) || !CheckExtraTexts() || !CheckColumn())
        return;
    // The record is found by the name in the row, not by the edited one, and is written back under
    // the same number. What refers to it by number therefore survives a change of name.
    const int number = FindKonstrNumber(list_.GetFItemText(row, kNameColumn), Dictionary());
    if (number == kNoKonstr) return;
    // An unchanged name finds the record's own number and passes, so the other fields can be
    // changed alone.
    if (const int other = FindKonstrNumber(*name, Dictionary()); other != kNoKonstr && other != number) {
        MessageBox(kind == kGroups ? L"Группа уже существует." : L"Конструкция уже существует.");
        return;
    }
    KonstrRecord record;
    record.number = number;
    record.name = *name;
    record.priority = kind == kKonstrs && IsDlgButtonChecked(kPriority);
    record.quantity = GetDlgItemText(kQuantity);
    record.columnText = ColumnTextWithCount();
    // The text is kept for extraByRow_, which has to follow the record, or the next selection of
    // the row would bring the old link, file and construction back into the edits.
    const std::wstring extra = ExtraFromEdits();
    record.extra = ParseKonstrExtra(extra);
    if (WriteKonstrRecord(record, Dictionary()) == kNoKonstr) return;
    list_.SetFItemText(row, kNameColumn, *name);
    ShowRecord(row, record);
    extraByRow_[list_.GetFRowListIndex(row)] = extra;
}

void CDialogKonstr::OnDelete() {
    CDialogSelect dialog(this);
    dialog.m_strCaption = L"Укажите записи для удаления";
    const POSITION focus = list_.GetFocusFRow();
    for (const POSITION row : list_.GetFChildren()) {
        const std::wstring name = list_.GetFItemText(row, kNameColumn);
        // Only names with a record are offered, which keeps the "not set" row out of the deletion.
        if (FindKonstrNumber(name, Dictionary()) == kNoKonstr) continue;
        dialog.m_arItems.push_back(name);
        // The focused row comes preselected, but the user can still choose others in the dialog.
        if (row == focus) dialog.m_arSelected.push_back(name);
    }
    if (dialog.m_arItems.empty()) {
        MessageBox(L"Удалять нечего.");
        return;
    }
    if (dialog.DoModal() != IDOK) return;
    const std::wstring what = kind == kGroups ? L"группы" : L"конструкции";
    if (MessageBox(L"Удалить выбранные " + what + L"?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    for (const std::wstring& name : dialog.m_arSelected)
        EraseKonstrRecord(FindKonstrNumber(name, Dictionary()), Dictionary());
    FillList({});
}

// The records of the numbers that marks of the construction carry stay, compared in the form in which they are kept.
void CDialogKonstr::OnClean() {
    const POSITION focus = list_.GetFocusFRow();
    // Without a valid focused row this stays kNoKonstr, and the loop below then preselects the
    // names that have no number, such as the "not set" one.
    const int focusNumber =
        list_.IsValidRow(focus) ? FindKonstrNumber(list_.GetFItemText(focus, kNameColumn)) : kNoKonstr;
    CDialogSelect dialog(this);
    dialog.m_strCaption = L"Параметры очистки";
    dialog.m_strCheck = L"Не очищать позиции, используемые в чертеже";
    dialog.m_bCheck = true;
    // Unlike OnDelete, this offers the "not set" row too: cleaning removes positions, not the
    // records of the list, and kNoKonstr also leads to a dictionary name.
    for (const POSITION row : list_.GetFChildren()) {
        const std::wstring name = list_.GetFItemText(row, kNameColumn);
        dialog.m_arItems.push_back(name);
        if (FindKonstrNumber(name) == focusNumber) dialog.m_arSelected.push_back(name);
    }
    if (dialog.DoModal() != IDOK) return;
    for (const std::wstring& name : dialog.m_arSelected) {
        const int number = FindKonstrNumber(name);
        const std::wstring dictionary = CSpecItem::GetNumberedDictName(number);
        // Without a dictionary there are no positions to clean.
        if (!CDrawEntity::OpenNamedDictionary(dictionary)) continue;
        const GcDbObjectIdArray marks = SelectPosOfKonstr(number);
        // The whole dictionary goes when the user does not ask to keep used positions, or when no
        // mark belongs to the construction and so none is in use.
        if (!dialog.m_bCheck || marks.empty()) {
            CDrawEntity::EraseNamedDictionary(dictionary);
            continue;
        }
        std::set<std::wstring> used;
        for (const GcDbObjectId mark : marks)
            used.insert(CSpecItem::StoredKey(SplitPosNumber(BlockUtil::GetAttributeText(mark, L"ПОЗИЦИЯ")).number));
        for (const CSpecItem& item : CSpecItem::ReadAll(dictionary))
            if (!used.contains(item.Key)) CDrawEntity::EraseDictEntry(item.Key, dictionary);
    }
    MessageBox(L"Конструкции очищены.");
}

void CDialogKonstr::OnImport() {
    const std::wstring drawing = SystemUtil::BrowseDrawingFile();
    if (drawing.empty()) return;
    // Groups are copied straight from the file. Constructions are chosen in the specification list
    // dialog, which refills this list when it is accepted.
    if (kind == kGroups) {
        ImportGroups(drawing);
    } else {
        RunSpecList(drawing, nullptr, true);
    }
}

// A group whose number this drawing uses for another group or a construction gets a free number.
bool CDialogKonstr::ImportGroups(std::wstring_view drawing) {
    const auto side = SystemUtil::OpenSideDatabase(drawing);
    if (!side) {
        MessageBox(L"Ошибка чтения файла.");
        return false;
    }
    const KonstrList present = KonstrList::ReadAll(kGroupDict);
    for (const KonstrRecord& group : KonstrList::ReadAll(kGroupDict, side.get())) {
        // A name that this drawing already has is skipped, so its own group is kept and a repeated
        // import adds nothing twice.
        if (FindKonstrNumber(group.name, kGroupDict) != kNoKonstr) continue;
        // Both dictionaries are searched because a number must not stand for a group and a
        // construction at once. If this drawing has a construction 5, an imported group 5 is
        // created under another number; if 5 is free, the group keeps it.
        if (FindKonstrRecord(group.number, kGroupDict) || FindKonstrRecord(group.number, kKonstrDict)) {
            CreateKonstrRecord(group, kGroupDict);
        } else {
            WriteKonstrRecord(group, kGroupDict);
        }
    }
    FillList({});
    return true;
}

void CDialogKonstr::OnPhrases() {
    // Each kind has its own list of phrases: groups use the keys StringVG and nVG, constructions
    // StringVK and nVK.
    const std::wstring list = kind == kGroups ? L"VG" : L"VK";
    std::vector<std::wstring> phrases =
        CDrawEntity::LoadStringList(L"Dictionary", L"String" + list, L"Dictionary", L"n" + list);
    CDialogDicti dialog(this);
    dialog.phrases = phrases;
    if (dialog.DoModal() != IDOK) return;
    // Saved only after OK, so Cancel drops the changes made to the phrases as well as the chosen
    // text.
    CDrawEntity::SaveStringList(dialog.phrases, L"Dictionary", L"String" + list, L"Dictionary", L"n" + list);
    SetDlgItemText(kName, dialog.text);
}

void CDialogKonstr::OnFile() {
    const auto path = AskOpenFileName({.filter = L"Файлы базы изделий (*.qor)|*.qor", .defaultExtension = L"qor"});
    // The path goes into the edit only; the record gets it when the user adds or changes an entry.
    if (path) ShowPath(Item(kItemFile), *path);
}

void CDialogKonstr::OnCurrentFile() {
    // The path stays visible in the edit, but ExtraFromEdits passes over it for a construction
    // while the box is checked.
    const bool drawing = IsDlgButtonChecked(kCurrentFile) != 0;
    SetDlgItemReadOnly(kItemFile, drawing);
    EnableDlgItem(kChooseFile, !drawing);
}

bool CDialogKonstr::OnCommand(int id, int code, CWnd* control) {
    // Without a control the command comes from the context menu. It sets the boxes of the name
    // column, which decide what CollectChoice takes, and leaves the priority and count boxes as
    // they are.
    if (!control && (id == kMenuUncheckAll || id == kMenuCheckAll)) {
        for (const POSITION row : list_.GetFChildren()) list_.SetFItemCheck(row, kNameColumn, id == kMenuCheckAll);
    }
    return CDialog::OnCommand(id, code, control);
}

void CDialogKonstr::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    // With a single choice the rows have no check boxes, so there is nothing for the menu to set.
    if (&clicked != &list_ || choiceMode == kSingle) return;
    LoadContextMenu(kPopupKonstr).TrackPopupMenu(screenPoint, *this);
}

int CDialogKonstr::RunSpecList(std::wstring_view drawing, GcDbDatabase* sideDatabase, bool refresh,
                               const std::vector<std::wstring>& numbers) {
    // The name is read before the dialog runs, because FillList deletes the rows and can find the
    // selection again only by name.
    const POSITION focus = list_.GetFocusFRow();
    const std::wstring selected = list_.IsValidRow(focus) ? list_.GetFItemText(focus, kNameColumn) : std::wstring();
    CDialogSpecList list(this);
    list.m_strFile = drawing;
    list.m_pDatabase = sideDatabase;
    // The dialog gets a pointer to the caller's vector, which lives until DoModal has returned. An
    // empty vector leaves the pointer as it was.
    if (!numbers.empty()) list.m_pKonstrNumbers = &numbers;
    const int result = list.DoModal();
    if (result == CDialogSpecList::kAccept && refresh) FillList(selected);
    return result;
}

void CDialogKonstr::EndWithChoice(int code) {
    // Without a choice the dialog stays open.
    if (!CollectChoice()) return;
    EndDialog(code);
}

// Turns the selection into the results for the caller. With several names only resultText is
// filled, from the checked rows; with a single one kind and chosenNumber are set as well, from the
// focused row.
bool CDialogKonstr::CollectChoice() {
    if (choiceMode != kSingle) {
        std::wstring choice;
        for (const POSITION row : list_.GetFChildren()) {
            if (!list_.GetFItemCheck(row, kNameColumn)) continue;
            // The column count is checked before the cell is read, as groups have no priority
            // column.
            const bool priority = choiceMode == kSeveralMarked && list_.GetFColumnCount() > kPriorityColumn &&
                                  list_.GetFItemCheck(row, kPriorityColumn);
            const bool counted = choiceMode == kSeveralMarked && list_.GetFItemCheck(row, kCountColumn);
            // Builds the list with the separators and marks that ApplyPreselection reads, so a
            // result can be passed in again as the next preselection.
            AppendKonstrSelItem(choice, list_.GetFItemText(row, kNameColumn), priority, counted);
        }
        // With no box checked resultText keeps what the caller passed in.
        if (choice.empty()) return false;
        resultText = choice;
        return true;
    }
    const POSITION row = list_.GetFocusFRow();
    if (!list_.IsValidRow(row)) {
        MessageBox(L"Не выделена конструкция или группа");
        return false;
    }
    resultText = list_.GetFItemText(row, kNameColumn);
    kind = tabs_.GetCurSel() == 1 ? kGroups : kKonstrs;
    // Has to come before the next line, where Dictionary() depends on kind.
    if (fixedKind >= 0) kind = fixedKind;
    // The "not set" row is a valid choice: it gives its text as the name and kNoKonstr as the
    // number, without a search.
    chosenNumber = list_.GetFRowListIndex(row) == kNotSetRow ? kNoKonstr : FindKonstrNumber(resultText, Dictionary());
    return true;
}

}  // namespace tabulon
