/*
 * Edits the items of an item file, which is either a file on disk or the drawing itself. The
 * component table holds the rows: loading an item fills it, Components() reads it back, and both
 * the totals and the writing start from there. The other values live in public fields, which
 * UpdateData moves to and from the controls, so a handler that writes has to call it first.
 * GetItemFileName decides at each call which file is meant, and `lastLoadedFile` tells whether the
 * name list still belongs to it. Several methods check for a window, since callers also use the
 * object without one.
 */
#include "Tabulon/Items/DialogAddIzd.h"

#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Items/ItemTotals.h"
#include "Tabulon/Databases/Items/ItemWriter.h"
#include "Tabulon/Items/ItemRows.h"
#include "Tabulon/Marks/PosBlockEditing.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

// kReinforcement and kEmbedded must stay neighbours in this order, because `kReinforcement + kind`
// picks the button to check.
enum Control {
    kCancelButton = 2,
    kReinforcement = 253,
    kEmbedded = 254,
    kBrowse = 252,
    kComponents = 257,
    kName = 258,
    kMass = 259,
    kFile = 260,
    kTakeFromDrawing = 261,
    kAdd = 262,
    kAddAndClose = 263,
    kNames = 264,
    kDesignation = 265,
    kArea = 224,
    kDelete = 230,
    kInDrawing = 311,
    kUpdate = 423,
};

// The order is shared by kColumns, the five-text groups of `initialComponents` and the fields that
// Components() fills; change them together.
enum ComponentColumn { kSource, kStandard, kProfile, kAmount, kAreaColumn, kColumnCount };

using namespace ui;

// The name list is sorted, so a position in it does not match one in `names`; the two are matched
// by text.
const DialogTemplate kTemplate{
    CDialogAddIzd::kTemplateId, L"Редактор базы данных изделий",
    Row{ListBox(kNames).Sorted().Size(230, 420).GrowDown(),
        Column{Row{L"Файл", Edit(kFile).Grow(), Button(kBrowse, L"Обзор")},
               Check(kInDrawing, L"Cостав изделий в файле чертежа dwg"),
               ui::Control<CFListCtrl>(kComponents).Size(600, 270),
               Row{Column{Row{L"Наименование", Edit(kName).Grow()}, Row{L"Ссылка", Edit(kDesignation).Grow()}}.Grow(),
                   Column{Radio(kReinforcement, L"Арматурные"), Radio(kEmbedded, L"Закладные")},
                   Column{Row{L"Масса", Edit(kMass).ReadOnly().Chars(8)},
                          Row{L"Площадь", Edit(kArea).ReadOnly().Chars(8)}}},
               Row{Button(kTakeFromDrawing, L"> С чертежа"), Check(kUpdate, L"Обновлять"),
                   Button(kAdd, L"Сохранить").Width(80), Button(kAddAndClose, L"Сохранить и закрыть"),
                   Button(kDelete, L"Удалить"), Stretch(), DefaultButton(IDOK, L"Закрыть")}}
            .Grow()}};

struct ColumnSpec {
    const wchar_t* header;
    int width;
    int profile;  // 0 an edit, 1 an edit with a button
};
constexpr ColumnSpec kColumns[] = {{L"Класс/Сталь", 80, 1},
                                   {L"ГОСТ/изделие ", 150, 1},
                                   {L"№ профиля", 80, 1},
                                   {L"Масса,кг./кол.", 90, 0},
                                   {L"Площадь,м2", 90, 0}};

std::wstring TrimLineEnd(std::wstring_view text) {
    std::wstring result(text);
    while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r')) result.pop_back();
    return result;
}

}  // namespace

std::wstring CleanMassText(std::wstring_view text) {
    // A mass kept out of the sums begins with "0|"; the bar would otherwise go and leave a counted mass.
    const bool uncounted = text.substr(0, 2) == L"0|";
    std::wstring cleaned;
    bool separator = false;
    // Signs and later separators go too: "-1,2.5" becomes "1.25", and "0|1,5 кг" becomes "0|1.5".
    for (const wchar_t c : uncounted ? text.substr(2) : text) {
        if (c >= L'0' && c <= L'9') {
            cleaned += c;
        } else if ((c == L'.' || c == L',') && !separator) {
            cleaned += L'.';
            separator = true;
        }
    }
    return (uncounted ? L"0|" : L"") + cleaned;
}

CDialogAddIzd::CDialogAddIzd(CWnd* parent) : CGcUiDialog(kTemplate, parent), chooser_(std::make_unique<CDialogDB>()) {
    OnClick(kTakeFromDrawing, &CDialogAddIzd::OnBnClickedFromDrawing);
    OnClick(kAdd, &CDialogAddIzd::OnBnClickedAdd);
    OnClick(kAddAndClose, &CDialogAddIzd::OnBnClickedAddAndClose);
    OnClick(kBrowse, &CDialogAddIzd::OnBnClickedBrowse);
    OnClick(kDelete, &CDialogAddIzd::OnBnClickedDelete);
    OnClick(kInDrawing, &CDialogAddIzd::OnBnClickedInDrawing);
    OnNotification(kComponents, FLN_BUTTONCLICK, &CDialogAddIzd::OnButtonClickFList);
    OnNotification(kComponents, FLN_ENDEDIT, &CDialogAddIzd::OnEndEditFList);
    OnControl(kNames, LBN_SELCHANGE, [this] { OnLbnSelchangeItems(); });
    OnControl(kFile, EN_KILLFOCUS, [this] { OnEnKillfocusFile(); });
    OnControl(kName, EN_KILLFOCUS, [this] { OnEnKillfocusName(); });
}

CDialogAddIzd::~CDialogAddIzd() {
    if (IsWindow()) DestroyWindow();
}

// `shownModally_` makes GetItemFileName read the controls and AddIzd write interactively; it has
// to fall back afterwards, as the object may be used again without a window.
int CDialogAddIzd::DoModal() {
    shownModally_ = true;
    const int result = CGcUiDialog::DoModal();
    shownModally_ = false;
    return result;
}

void CDialogAddIzd::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kComponents, list_);
    DDX_Control(dx, kNames, names_);
    DDX_Path(dx, kFile, itemFile);
    DDX_Text(dx, kDesignation, designation);
    DDX_Text(dx, kName, itemName);
    DDX_Text(dx, kMass, massTotal);
    DDX_Text(dx, kArea, areaTotal);
    // `kind` is the position of the checked button in its group: 0 for the first, 1 for the
    // second.
    DDX_Radio(dx, kReinforcement, kind);
    DDX_Check(dx, kUpdate, update);
    DDX_Check(dx, kInDrawing, inDrawing);
}

// The base call comes first, since the list calls need bound controls. The columns must stand
// before FillComponentsFromArray sets cells, and the names be loaded before UpdateAddButtons looks
// among them.
bool CDialogAddIzd::OnInitDialog() {
    CGcUiDialog::OnInitDialog();
    names_.SetFlatBorder();
    list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list_.SetFRowLineCount(1);
    const int profiles[] = {list_.AddControlProfile(FLCP_EDIT), list_.AddControlProfile(FLCP_EDIT | FLCP_BUTTON)};
    list_.SetRowSelect(false);
    for (const ColumnSpec& column : kColumns)
        list_.InsertFColumn(-1, column.header, column.width, LVCFMT_LEFT, profiles[column.profile]);
    if (!itemFile.empty() || inDrawing) LoadItemNames();
    lastLoadedFile = GetItemFileName();
    FillComponentsFromArray();
    chooser_->MainPage().listingFolder = GetDBPath();
    UpdateControlStates();
    UpdateAddButtons();
    return true;
}

// While the dialog runs modally the controls decide, otherwise the fields do. Either way
// `inDrawing` may change as a side effect: it follows the check box, or turns on when `itemFile`
// is itself the name that stands for the drawing.
std::wstring CDialogAddIzd::GetItemFileName() {
    if (shownModally_ && IsWindow()) {
        inDrawing = IsDlgButtonChecked(kInDrawing) != 0;
        return inDrawing ? std::wstring(kDrawingItemFile) : PathFromShown(GetDlgItemText(kFile), itemFile);
    }
    if (itemFile == kDrawingItemFile) inDrawing = true;
    return inDrawing ? std::wstring(kDrawingItemFile) : itemFile;
}

void CDialogAddIzd::LoadItemNames() {
    // Cleared first, so a file that cannot be read leaves an empty list. `names` is filled even
    // without a window.
    names.clear();
    if (const auto lines = ReadQorLines(GetItemFileName())) {
        for (const StoredItem& item : ParseItems(*lines)) names.push_back(item.name);
    }
    if (!names_.IsWindow()) return;
    names_.ResetContent();
    for (const std::wstring& name : names) names_.AddString(name);
}

POSITION CDialogAddIzd::AddRow(POSITION after, const std::vector<std::wstring>& texts) {
    const POSITION row = list_.InsertFRow(kRootRow, after);
    for (int column = 0; column < kColumnCount && column < static_cast<int>(texts.size()); ++column)
        list_.SetFItemText(row, column, texts[column]);
    return row;
}

// Splits at the "$": "12.5$0.3" gives the mass 12.5 and the area 0.3. Without a "$" the area cell
// is emptied.
void CDialogAddIzd::SetMassAreaCells(POSITION row, std::wstring_view text) {
    const int dollar = Find(text, L'$');
    list_.SetFItemText(row, kAmount, TrimLineEnd(dollar < 0 ? text : Left(text, dollar)));
    list_.SetFItemText(row, kAreaColumn, dollar < 0 ? L"" : TrimLineEnd(Mid(text, dollar + 1)));
}

// A null `initialComponents` leaves the table as it is. Texts are taken in fives and an incomplete
// last group is dropped: 12 texts give two rows.
void CDialogAddIzd::FillComponentsFromArray() {
    if (!initialComponents) return;
    list_.DeleteFRow(kRootRow);
    const std::vector<std::wstring>& texts = *initialComponents;
    for (size_t i = 0; i + 5 <= texts.size(); i += 5) {
        std::wstring source = texts[i];
        // A relative item file is resolved against the drawing while the item has no file of its
        // own or lies in the drawing, and against the item's file otherwise. The name that stands
        // for the drawing must stay as it is.
        if (IsQorFile(source) && source != kDrawingItemFile && os::IsRelativePath(source)) {
            source = itemFile.empty() || inDrawing ? SystemUtil::MakePathAbsoluteFromDrawing(source)
                                                   : MakeAbsolutePath(source, itemFile);
        }
        const POSITION row = AddRow(FLIP_LAST, {source, texts[i + 1], texts[i + 2]});
        SetMassAreaCells(row, texts[i + 3] + L"$" + texts[i + 4]);
    }
    if (!itemName.empty()) kind = DefaultItemKind(itemName);
    // Runs before SetItemName, which sets the check box from the stored record; the other way
    // round the `update` field would overwrite it.
    UpdateData(false);
    RecalcTotals();
    SetItemName(itemName);
}

// The table is emptied only once the item is found, so a failure leaves the rows as they were. The
// name field is left to the caller.
bool CDialogAddIzd::LoadItem(std::wstring_view name) {
    const auto lines = ReadQorLines(GetItemFileName());
    if (!lines) return false;
    const std::vector<StoredItem> items = ParseItems(*lines);
    const StoredItem* item = FindItem(items, name);
    if (!item) return false;
    list_.DeleteFRow(kRootRow);
    designation = item->designation;
    SetDlgItemText(kDesignation, designation);
    for (const ItemComponent& component : item->components) {
        const POSITION row = AddRow(FLIP_LAST, {component.source, component.standard, component.profile});
        list_.SetFItemText(row, kAmount, component.amount);
        list_.SetFItemText(row, kAreaColumn, component.area);
    }
    kind = item->kind;
    CheckRadioButton(kReinforcement, kEmbedded, kReinforcement + kind);
    SetItemName(item->name);
    RecalcTotals();
    return true;
}

std::vector<ItemComponent> CDialogAddIzd::Components() const {
    std::vector<ItemComponent> components;
    for (const POSITION row : list_.GetFChildren()) {
        const auto text = [&](int column) { return list_.GetFItemText(row, column); };
        components.push_back({text(kSource), text(kStandard), text(kProfile), text(kAmount), text(kAreaColumn)});
    }
    return components;
}

// A row whose source is an item file refers to another item, and its amount is a count: 4 of an
// item with mass 2.5 and area 0.1 add 10 and 0.4. In other rows the amount is the mass itself. A
// mass marked as uncounted is skipped, yet its area is added. An item that is not found adds
// nothing.
void CDialogAddIzd::RecalcTotals() {
    double mass = 0;
    double area = 0;
    const std::wstring file = GetItemFileName();
    for (const ItemComponent& component : Components()) {
        if (IsDrawingFile(component.source)) {
            const std::wstring source = EqualsNoCase(component.source, kSameItemFile) ? file : component.source;
            const auto totals = FindMasAndOboz(source, component.profile);
            const double count = SystemUtil::TextToDouble(component.amount);
            if (totals) {
                mass += totals->mass * count;
                area += totals->area * count;
            }
        } else {
            if (!IsUncountedMass(component.amount)) mass += SystemUtil::TextToDouble(component.amount);
            area += SystemUtil::TextToDouble(component.area);
        }
    }
    if (mass == massTotal && area == areaTotal) return;
    massTotal = mass;
    areaTotal = area;
    ShowTotals();
}

void CDialogAddIzd::ShowTotals() {
    if (!IsWindow()) return;
    SetDlgItemText(kMass, SystemUtil::DoubleToText(massTotal));
    SetDlgItemText(kArea, SystemUtil::DoubleToText(areaTotal));
}

void CDialogAddIzd::SetItemName(std::wstring_view name) {
    itemName = name;
    // The check box follows the drawing: ticked when a record for this name exists. `update`
    // itself changes at the next UpdateData.
    if (IsWindow() && GetDlgItem(kUpdate))
        CheckDlgButton(kUpdate, CSpecItem::ReadByKey(itemName, CSpecItem::kItems, false) ? 1 : 0);
}

void CDialogAddIzd::UpdateControlStates() {
    EnableDlgItem(kTakeFromDrawing, !takeFromDrawingOff);
    inDrawing = IsDlgButtonChecked(kInDrawing) != 0;
    EnableDlgItem({kFile, kBrowse}, !inDrawing);
}

// Only the captions change; a new name and a listed one go through the same AddIzd. The comparison
// ignores case.
void CDialogAddIzd::UpdateAddButtons() {
    const std::wstring typed = GetDlgItemText(kName);
    const bool listed = std::ranges::any_of(names, [&](const std::wstring& name) { return EqualsNoCase(name, typed); });
    SetDlgItemText(kAdd, listed ? L"Сохранить" : L"Добавить");
    SetDlgItemText(kAddAndClose, listed ? L"Сохранить и закрыть" : L"Добавить и закрыть");
}

// ---- Writing.

bool CDialogAddIzd::AddIzd() {
    const std::wstring file = GetItemFileName();
    ItemDraft draft{
        .name = itemName, .designation = designation, .kind = static_cast<ItemKind>(kind), .components = Components()};
    const ItemWriteMode mode = shownModally_ ? ItemWriteMode::kInteractive : ItemWriteMode::kSilent;
    // The qualifier is needed: inside the class the bare name finds this method, not the writer.
    if (!tabulon::AddIzd(file, draft, mode)) return false;
    const std::wstring name = Trim(itemName);
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    if (names_.IsWindow()) {
        if (names_.FindStringExact(-1, name) < 0) names_.AddString(name);
        names_.SetCurSel(names_.FindStringExact(-1, name));
    }
    // The record is brought in line with `update` after each successful write: set, the user is
    // asked for the mass text; not set, a record under this name is erased, for callers without a
    // window too.
    if (update) {
        WriteUpdateRecord();
    } else {
        EraseUpdateRecord();
    }
    if (IsWindow()) UpdateAddButtons();
    return true;
}

// The file comes before the lists, so a refusal or a failed write leaves them unchanged. The table
// keeps its rows.
bool CDialogAddIzd::DeleteItem(std::wstring_view name) {
    if (MessageBox(L"Удалить изделие " + std::wstring(name) + L" ?", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    if (!DeleteIzd(GetItemFileName(), name)) return false;
    std::erase(names, std::wstring(name));
    if (names_.IsWindow()) names_.DeleteString(names_.FindStringExact(-1, name));
    return true;
}

void CDialogAddIzd::WriteUpdateRecord() {
    std::wstring handle;
    // The result is not needed: without a valid pick `handle` stays empty and the record is still
    // written, naming the file for UpdateIzdInFile.
    PickMassText(handle);
    CSpecItem record;
    record.Key = itemName;
    record.Idd = colorText;
    record.Class = handle;
    record.DbFile = GetItemFileName();
    record.Length = CSpecItem::kUndecidedLength;
    record.Write(CSpecItem::kItems);
}

bool CDialogAddIzd::PickMassText(std::wstring& handle) {
    const EditorCommandScope aside(*this);
    const GcDbObjectId picked = CDrawEntity::PickEntity(L"Укажите текст, в котором записана масса изделия:");
    if (!picked || !(Peek<GcDbText>(picked) || Peek<GcDbMText>(picked))) return false;
    handle = CDrawEntity::IdToHandleText(picked);
    return true;
}

void CDialogAddIzd::EraseUpdateRecord() {
    if (itemName.empty()) return;
    CDrawEntity::EraseDictEntry(CSpecItem::StoredKey(itemName), CSpecItem::GetDictName(CSpecItem::kItems, false));
}

std::wstring CDialogAddIzd::UpdateIzdInFile(std::wstring_view name, const GcDbObjectIdArray& objects) {
    itemName = TrimRight(name);
    const auto record = CSpecItem::ReadByKey(itemName, CSpecItem::kItems, false);
    // Without a record the target file is unknown, so nothing is written.
    if (!record) return {};
    itemFile = record->DbFile;
    std::vector<std::wstring> texts;
    std::wstring konstr;
    GetPosTextFromSelection(objects, texts, konstr);
    tabulon::AddIzd(itemFile, {.name = itemName, .components = ComponentsOfItemLines(texts)}, ItemWriteMode::kUpdate);
    return itemFile;
}

// ---- Handlers.

void CDialogAddIzd::OnBnClickedAdd() {
    LogInfo("CDialogAddIzd::OnBnClickedAdd");
    if (UpdateData()) AddIzd();
}

// Closes only when the item was written: the rows typed are not lost to a refused question or a failed write.
void CDialogAddIzd::OnBnClickedAddAndClose() {
    if (UpdateData() && AddIzd()) EndDialog(IDOK);
}

void CDialogAddIzd::OnBnClickedDelete() {
    const std::wstring name = names_.GetCurSel() >= 0 ? names_.GetText(names_.GetCurSel()) : L"";
    if (!name.empty() && UpdateData()) DeleteItem(name);
}

void CDialogAddIzd::OnBnClickedBrowse() {
    const auto file =
        AskOpenFileName({.filter = L"Файлы базы изделий (*.qor;*.dwg)|*.qor;*.dwg||", .defaultExtension = L"qor"});
    inDrawing = IsDlgButtonChecked(kInDrawing) != 0;
    if (!file || inDrawing) return;
    // The path goes into the field first, because LoadItemNames gets the file from there through
    // GetItemFileName.
    ShowPath(Item(kFile), *file);
    LoadItemNames();
    lastLoadedFile = GetItemFileName();
}

void CDialogAddIzd::OnBnClickedInDrawing() {
    UpdateControlStates();
    // The check box changes what GetItemFileName gives, so the test for a changed file reloads the
    // names.
    OnEnKillfocusFile();
}

void CDialogAddIzd::OnEnKillfocusFile() {
    const std::wstring file = GetItemFileName();
    if (file == lastLoadedFile) return;
    lastLoadedFile = file;
    LoadItemNames();
}

void CDialogAddIzd::OnEnKillfocusName() {
    const std::wstring typed = GetDlgItemText(kName);
    // The kind is guessed again only when the first character changes, so a kind chosen by hand
    // survives edits further on: from "A1" to "A2" it stays, from "A1" to "B1" it is set anew.
    if (CharAt(typed, 0) != CharAt(itemName, 0)) {
        kind = DefaultItemKind(typed);
        CheckRadioButton(kReinforcement, kEmbedded, kReinforcement + kind);
    }
    itemName = typed;
    UpdateAddButtons();
}

void CDialogAddIzd::OnLbnSelchangeItems() {
    const int index = names_.GetCurSel();
    const std::wstring name = index >= 0 ? names_.GetText(index) : L"";
    if (name.empty()) return;
    // LoadItem does not fill the name field, and UpdateAddButtons reads it, so it is set here.
    SetDlgItemText(kName, name);
    LoadItem(name);
    UpdateAddButtons();
}

void CDialogAddIzd::OnBnClickedFromDrawing() {
    if (UpdateData()) EndDialog(kFromDrawing);
}

void CDialogAddIzd::OnCancel() {
    // The result is ignored: cancelling still keeps what was typed in the fields, and bad input
    // does not hold the dialog open.
    UpdateData();
    CGcUiDialog::OnCancel();
}

int CDialogAddIzd::OnButtonClickFList(XFList_Notify& record) {
    const POSITION row = record.row;
    CDialogDB& chooser = *chooser_;
    DbChoice choice;
    if (chooser.currentPage == CDialogDB::kMainPage) choice.file = chooser.MainPage().baseName;
    if (SelectDbElement(chooser, choice, true) != kDbChosen) return kFListCancel;
    if (chooser.currentPage == CDialogDB::kMeshesPage) {
        MessageBox(L"Сетки по ГОСТ в настоящий момент не могут быть включены в изделие.");
        return kFListCancel;
    }
    std::vector<std::wstring> texts;
    if (chooser.currentPage == CDialogDB::kItemsPage) {
        // The item's file goes in as the source, by which RecalcTotals knows a row that refers to
        // an item.
        texts = {choice.file, L"", choice.element};
    } else if (choice.steel.empty()) {
        // "%%c" is the drawing text code for the diameter sign.
        const bool rebar = Find(ToUpper(choice.file), L"АРМАТУРА") >= 0;
        texts = {choice.className, choice.designation, (rebar ? L"%%c" : L"") + choice.element};
    } else {
        std::wstring element = choice.element;
        if (StartsWithNoCase(choice.className, L"ЛИСТ")) {
            const std::wstring digits = Mid(MakeDashNumber(element), 1);
            if (digits != element) element = L"-" + digits;
        } else if (StartsWithNoCase(choice.className, L"ПОЛОСА")) {
            element = L"-" + element;
        }
        texts = {choice.steel, choice.designation + L"$" + choice.className, element};
    }
    // The amount and the area are left alone; the totals are still redone, because a new source
    // can turn the amount from a mass into a count.
    for (int column = kSource; column <= kProfile; ++column) list_.SetFItemText(row, column, texts[column]);
    // `column` is within `texts`, as only the first three columns have a button.
    record.text = texts[record.column];
    RecalcTotals();
    return kFListAccept;
}

int CDialogAddIzd::OnEndEditFList(XFList_Notify& record) {
    // These two texts are signals and not input: the first drops the edit, the second keeps the
    // editor open.
    if (EqualsNoCase(record.text, L"invalid text")) return kFListCancel;
    if (EqualsNoCase(record.text, L"continue")) return kFListKeepEditor;
    if (record.column == kAmount) {
        record.text = CleanMassText(record.text);
        // Stored before RecalcTotals, which reads the table and not `record`.
        list_.SetFItemText(record.row, kAmount, record.text);
    } else {
        list_.SetFItemText(record.row, record.column, record.text);
    }
    RecalcTotals();
    return kFListAccept;
}

void CDialogAddIzd::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    if (&clicked == &list_) ShowRowsContextMenu(*this, list_, screenPoint);
}

bool CDialogAddIzd::OnCommand(int id, int code, CWnd* control) {
    // A null control marks a menu command. Row commands can alter the totals; the base class gets
    // every command all the same.
    if (!control && RunRowsContextCommand(list_, id)) {
        if (id == kMenuAddRecord) LogDebug("CDialogAddIzd::OnAddFRow", L"Done");
        RecalcTotals();
    }
    return CGcUiDialog::OnCommand(id, code, control);
}

}  // namespace tabulon
