// The specification list: its template, set-up, options, the conversion of rows into records and the result array.
#include "Tabulon/Assembly/DialogSpecList.h"

#include <algorithm>

#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/PictureResources.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/SpecQuantities.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

// The section that ExchangeSettings works in and from which OnInitDialog reads "CheckKolOnly"; the
// two must name the same one, or the saved box state is not found again.
constexpr std::wstring_view kTabulonSection = L"Tabulon";

using namespace ui;
using C = CDialogSpecList;

constexpr int kRowIcons = 274;
constexpr int kIconSize = 16;
constexpr COLORREF kIconMask = RGB(255, 0, 255);

// Controls marked Hidden start out of sight. GetData shows kNotFound when some marks were not
// found; OnInitDialog shows the layout combo for runs from the editor and the type combo when the
// caller supplied one.
const DialogTemplate kTemplate{
    C::kTemplateId, L"Формирование спецификации",
    Column{
        Control<CFListCtrl>(C::kList).Size(900, 380),
        Row{Label(L"Заменить").Id(C::kFindLabel), Edit(C::kFindText).Grow(), Label(L"На").Id(C::kReplaceLabel),
            Edit(C::kReplaceText).Grow(), Check(C::kWholeWord, L"Слово целиком"),
            Button(C::kReplaceCurrent, L"Текущую"), Button(C::kReplaceAll, L"Все")},
        // Wide enough for the caption it has on import, "Переопределять существующие".
        Row{Check(C::kCheckKolOnly, L"Только количество").Chars(30), Check(C::kKonstrOption, L"Конструкции"),
            Check(C::kKolKon, L"Их кол-во"), Check(C::kUpdatable, L"Обновляемые"), Check(C::kWithTable, L"С таблицей"),
            Stretch(), Label(L"Тип").Id(C::kTypeLabel).Hidden(), DropList(C::kType).Chars(30).Hidden(),
            Label(L"Перейти в").Id(C::kGoToLabel).Hidden(), DropList(C::kGoTo).Chars(16).Hidden()},
        Row{Button(C::kNotFound, L"Не определены").Hidden(), Stretch(), Button(C::kCheck, L"Проверить"),
            DefaultButton(C::kAccept, L"Вставить"), Button(IDCANCEL, L"Закрыть")},
    },
    WS_THICKFRAME};

// The program-wide name of a construction that has none; a drawing may have its own.
std::wstring gDefaultKonstrName = L"Конструкция";

// Compares the first five letters, so a caption with an ending, such as "Итого по листу", counts
// as totals too. The case of the letters matters.
bool IsTotalsText(std::wstring_view text) {
    const std::wstring start = Left(text, 5);
    return start == L"Всего" || start == L"Итого";
}

}  // namespace

// The reference is to the one shared string that OpenData assigns, so a caller that needs the name
// to stay the same must copy it.
const std::wstring& DefaultKonstrName() {
    return gDefaultKonstrName;
}

// Falls back to plain comparison when the natural one finds no difference. Without it, two
// different spellings that compare as naturally equal would be one key in GatheredKonstr::rows and
// their rows would merge.
bool NaturalKeyLess::operator()(const std::wstring& a, const std::wstring& b) const {
    const int natural = CFListCtrl::CompareNatural(a, b);
    return natural != 0 ? natural < 0 : a < b;
}

CDialogSpecList::CDialogSpecList(CWnd* parent) : CDialog(kTemplate, parent), m_strMP(kRunningMetres) {
    OnClick(kAccept, &CDialogSpecList::OnBnClickedOk);
    OnClick(kCheck, &CDialogSpecList::OnBnClickedCheck);
    OnClick(kNotFound, &CDialogSpecList::OnBnClickedNospecpos);
    OnClick(kCheckKolOnly, &CDialogSpecList::CheckControlState);
    OnClick(kReplaceCurrent, &CDialogSpecList::OnBnClickedReplace);
    OnClick(kReplaceAll, &CDialogSpecList::OnBnClickedReplaceAll);
    OnClick(kKonstrOption, &CDialogSpecList::CheckControlState);
    OnNotification(kList, FLN_ENDEDIT, &CDialogSpecList::OnEditEnd);
    OnNotification(kList, FLN_BUTTONCLICK, &CDialogSpecList::OnButton);
    OnNotification(kList, FLN_CHECKCLICK, &CDialogSpecList::OnCheck);
    OnNotification(kList, FLN_COLLAPSED, &CDialogSpecList::OnCollapse);
    OnClick(kMenuDeleteRecord, &CDialogSpecList::OnDeleteRow);
    OnClick(kMenuSelectInDrawing, &CDialogSpecList::OnSelectInDrawing);
    OnClick(kMenuRenumberPositions, &CDialogSpecList::OnRenumPos);
    OnClick(kMenuUncheckZero, &CDialogSpecList::OnUncheckZero);
    OnClick(kMenuUncheckAll, [this] { OnCheckAll(false); });
    OnClick(kMenuCheckAll, [this] { OnCheckAll(true); });
    OnClick(kMenuCollapseAll, [this] { OnCollapseAll(true); });
    OnClick(kMenuExpandAll, [this] { OnCollapseAll(false); });
}

// Destroying a list also reaches outside it: FreeResources may empty the row editor's map of
// edited rows.
CDialogSpecList::~CDialogSpecList() {
    FreeResources();
}

// The current name is also the fallback, so a missing setting keeps the name already in force. A
// filter given as text replaces m_arrKonstrFilter and decides the exclude flag; a caller that
// fills the array itself must leave the text empty.
void CDialogSpecList::OpenData() {
    gDefaultKonstrName = CDrawEntity::GetSettingString(L"Settings", L"DefaultKonstr", gDefaultKonstrName);
    if (!m_strKonstrFilter.empty()) m_bKonstrFilterExclude = SplitKonstrList(m_strKonstrFilter, m_arrKonstrFilter);
    m_bUpdatable = false;
    if (m_bSaveOptions) ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
}

// "Их кол-во" depends on "Конструкции", so it is dropped before saving and cannot come back
// switched on alone at the next load.
void CDialogSpecList::SaveData() {
    if (!m_bKonstr) m_bKolKon = false;
    if (m_bSaveOptions) ExchangeSettings(SettingsExchange::Saving(true));
}

// "Upd_Spec" is written but never read: "Обновляемые" is off each time the list opens. What the check of drawn rows
// changes is kept by the drawing alone, for the row writer.
void CDialogSpecList::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kTabulonSection);
    if (!settings.IsLoading()) {
        // On import this box means "Переопределять существующие". OnInitDialog sets kFromTakeOff
        // for an external source, so this test keeps that state out of the stored "Только
        // количество". The value is read from the control, so the window must still exist when
        // options are saved.
        if (m_nMode == kFromPositions) {
            bool kolOnly = IsDlgButtonChecked(kCheckKolOnly) == 1;
            settings.DrawingValue(L"CheckKolOnly", kolOnly, false);
        }
        settings.Value(L"Upd_Spec", m_bUpdatable, false);
    }
    settings.Value(L"Tbl_Spec", m_bTable, false);
    settings.Value(L"Konstr_Spec", m_bKonstr, false);
    settings.Value(L"KolKon_Spec", m_bKolKon, false);
}

// kCheckKolOnly is absent because it has no member behind it: OnInitDialog sets the box and
// ExchangeSettings reads it directly.
void CDialogSpecList::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kList, m_List);
    DDX_CBIndex(dx, kGoTo, m_nGoTo);
    DDX_CBIndex(dx, kType, m_nType);
    DDX_Check(dx, kKonstrOption, m_bKonstr);
    DDX_Check(dx, kKolKon, m_bKolKon);
    DDX_Check(dx, kUpdatable, m_bUpdatable);
    DDX_Check(dx, kWithTable, m_bTable);
}

void CDialogSpecList::InitList() {
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_List.SetFRowLineCount(1);
    m_nProfEdit = m_List.AddControlProfile(FLCP_EDIT);
    m_nProfButton = m_List.AddControlProfile(FLCP_BUTTON);
    m_nProfCheckEdit = m_List.AddControlProfile(FLCP_CHECKBOX | FLCP_EDIT);
    m_nProfButtonEdit = m_List.AddControlProfile(FLCP_BUTTON | FLCP_EDIT);
    m_nProfCheck = m_List.AddControlProfile(FLCP_CHECKBOX);
    m_List.SetRowSelect(false);
    // The entries stand in the order of the Column enum, and the loop below reads exactly
    // kColumnCount of them, so a new column needs a change in both places. A profile of -1 leaves
    // the column without an edit field or button of its own.
    const struct {
        const wchar_t* caption;
        int width;
        int profile;
    } columns[] = {
        {L"Поз.", 240, m_nProfEdit},  // the tree: indent, check box, icon and "<Конструкция не задана>"
        {L"Файл", 100, m_nProfButton},  {L"Класс", 100, m_nProfButton},
        {L"ГОСТ", 90, m_nProfButton},   {L"№ профиля", 100, m_nProfButton},
        {L"Сталь", 100, m_nProfButton}, {L"Длина", 60, -1},
        {L"Кол", 60, m_nProfEdit},      {m_nMode == kFromSpecRows ? L"Примечание" : L"Нов. поз.", 120, -1},
    };
    for (int column = 0; column < kColumnCount; ++column)
        m_List.InsertFColumn(column, columns[column].caption, columns[column].width, LVCFMT_LEFT,
                             columns[column].profile);
    m_List.SetImageList(CImageList(LoadPicture(kRowIcons), kIconSize, kIconMask));
    m_List.SetTreeColumn(kPosColumn);
    m_List.SetComparison([this](int column, POSITION a, POSITION b) { return CompareRows(column, a, b); });
}

// The order matters. OpenData loads the options before the base call, where DoDataExchange ties
// the members to their controls, and InitList needs m_List tied. The mode is settled before
// InitList because the caption of the last column depends on it.
bool CDialogSpecList::OnInitDialog() {
    OpenData();
    m_dlgAutoPos = LoadAutoPosSettings();
    if (IsExternalSource()) m_nMode = kFromTakeOff;
    CDialog::OnInitDialog();
    InitList();
    if (!GetData()) {
        // Marks whose element is known nowhere (an item record left in another construction, or marks copied from
        // another drawing) leave nothing to show; naming them beats a bare "nothing selected" from the caller.
        OnBnClickedNospecpos();
        // The emptied array tells the caller that nothing was gathered. IDOK is posted, not sent,
        // so that the dialog closes after its initialisation has returned.
        if (m_pIds) m_pIds->clear();
        PostCommand(IDOK);
        return false;
    }
    // Set here and not in OpenData, which runs before the controls are ready. For an import the
    // box is cleared again below, since there it asks a different question.
    CheckDlgButton(kCheckKolOnly, CDrawEntity::GetSettingInt(kTabulonSection, L"CheckKolOnly", 0));
    CheckControlState();
    if (!m_bFromEditor || m_bHideOptions) {
        ShowDlgItem({kKonstrOption, kUpdatable, kWithTable}, false);
        if (IsExternalSource()) {
            CheckDlgButton(kKolKon, 0);
            SetDlgItemText(kCheckKolOnly, L"Переопределять существующие");
            CheckDlgButton(kCheckKolOnly, 0);
            ShowDlgItem(kCheck, false);
            SetWindowText(L"Импорт конструкций");
        } else {
            ShowDlgItem(kKolKon, false);
        }
    } else {
        ShowDlgItem({kGoTo, kGoToLabel}, true);
        auto& layouts = Item<CComboBox>(kGoTo);
        CDrawEntity::FillLayoutCombo(layouts, true);
        // Built in step with the combo: entry i is the layout shown at index i, so the index in
        // m_nGoTo leads to its id.
        m_LayoutIds.clear();
        for (int i = 0; i < layouts.GetCount(); ++i)
            m_LayoutIds.push_back(GcDbObjectId::fromInt64(layouts.GetItemData(i)));
    }
    if (m_pcType) {
        ShowDlgItem({kTypeLabel, kType}, true);
        auto& types = Item<CComboBox>(kType);
        for (int i = 0; i < m_pcType->GetCount(); ++i) types.AddString(m_pcType->GetText(i), m_pcType->GetItemData(i));
        // The selection has to be copied by hand, as the combo was still empty when the base call
        // exchanged m_nType.
        types.SetCurSel(m_pcType->GetCurSel());
    }
    if (m_bSort) m_List.Sort(kPosColumn, false);
    return true;
}

// Without m_bSort the rows are sorted when the window appears, so a list that stays hidden keeps
// the order in which its rows were added.
void CDialogSpecList::OnShowWindow(bool show) {
    CDialog::OnShowWindow(show);
    if (show && !m_bSort) m_List.Sort(kPosColumn, false);
}

// An external source takes precedence over the mode and reports success even if it yields no rows.
// For the other sources, false makes OnInitDialog close the list.
bool CDialogSpecList::GetData() {
    if (IsExternalSource()) {
        GetDataFromFile();
        return true;
    }
    if (m_nMode == kFromSpecRows) return GetDataFromSpec();
    if (!GetKol()) return false;
    if (!m_arrNotFound.empty()) ShowDlgItem(kNotFound, true);
    SelectAllUpdatedSpecRows();
    return true;
}

// Takes block references whose name begins with "qnBlockST" and which carry extended data of
// kFieldApp. GetData ignores the answer: a drawing without such rows is a normal case.
bool CDialogSpecList::SelectAllUpdatedSpecRows() {
    const ValueList filter{{kDxfOperator, L"<and"},
                           {kDxfStart, L"INSERT"},
                           {kDxfName, L"qnBlockST*"},
                           {kDxfOperator, L"and>"},
                           {kDxfRegAppName, kFieldApp}};
    m_ssUpdated = gcedSSGetAll(filter);
    return !m_ssUpdated.empty();
}

// A name ending in "-4" gives 4 columns, unless m_nRowColumns is above 1 and replaces that number.
// A name without a hyphen, or with a number of 1 or less, gives 1 whatever m_nRowColumns says.
int CDialogSpecList::GetKolColumnCount(const AttRec& record) const {
    const int hyphen = ReverseFind(record.BlockName, L'-');
    if (hyphen < 0 || m_bCableNeeds) return 1;
    // The name of a foreign row may claim any number; each column becomes rows of the tree.
    const int count = std::min(ToInt(Mid(record.BlockName, hyphen + 1)), kMostQuantityColumns);
    if (count <= 1) return 1;
    return m_nRowColumns > 1 ? m_nRowColumns : count;
}

std::wstring CDialogSpecList::GetRowKey(POSITION row, AttRec* record) const {
    // The section number is kept as the item data of the last column. Without sections, or with a
    // number of 0, the record keeps the SectionNumber it came with.
    if (record && !m_ArrayRazdel.empty()) {
        if (const int section = m_List.GetFItemData(row, kNewPosColumn); section > 0) record->SectionNumber = section;
    }
    return m_List.GetFItemText(row, kPosColumn);
}

// Only a row with a parent fills the record; a top-level row sets PosVisible and nothing more.
// Numbers that the user does not see travel as item data of the cells: construction under the
// position, group under the file, extended data code under the length.
void CDialogSpecList::PutDataToAttRec(POSITION row, AttRec& record) {
    if (!row) return;
    record.PosVisible = true;
    double multiplier = 1;
    int columnCode = 0;
    const POSITION parent = m_List.GetNextFRow(row, FLNR_PARENT);
    if (!parent) return;
    const int konstrNumber = m_List.GetFItemData(row, kPosColumn);
    record.KonstrNumber = konstrNumber;
    // A negative number behind the parent's quantity cell marks a quantity column: -3 means column
    // 3, and the text of that cell is the multiplier. Otherwise the count of the construction
    // applies, provided it is kept apart from its groups and the count is not zero; failing that,
    // the multiplier stays 1.
    if (const int code = m_List.GetFItemData(parent, kKolColumn); code < 0) {
        columnCode = -code;
        multiplier = SystemUtil::TextToDouble(m_List.GetFItemText(parent, kKolColumn));
    } else if (const auto count = m_MapKonstrCount.find(konstrNumber);
               m_MapKonstrSeparate.contains(konstrNumber) && count != m_MapKonstrCount.end() && count->second != 0) {
        multiplier = count->second;
    }
    record.Updatable = m_bUpdatable;
    record.GroupNumber = m_List.GetFItemData(row, kFileColumn);
    record.BlockName = m_List.GetFItemText(parent, kPosColumn);  // the title of its construction
    record.Total = m_List.GetFItemText(parent, kKolColumn);
    record.Pos = GetRowKey(row, &record);
    record.DbFile = FileOfRow(row);
    record.Class = m_List.GetFItemText(row, kClassColumn);
    record.Idd = m_List.GetFItemText(row, kProfileColumn);
    record.Steel = m_List.GetFItemText(row, kSteelColumn);
    record.Gost = m_List.GetFItemText(row, kGostColumn);
    record.Length = m_List.GetFItemText(row, kLengthColumn);
    record.RunningMetres = m_List.GetFItemCheck(row, kLengthColumn) == 1;
    record.XDataCode = m_List.GetFItemData(row, kLengthColumn);
    const auto mass = m_MapMass.find(row);
    record.Mass = mass != m_MapMass.end() ? mass->second : L"";
    record.Kol = ResultQuantityText(m_List.GetFItemText(row, kKolColumn),
                                    {.multiplier = multiplier,
                                     .takeOff = m_bTakeOff,
                                     .cableNeeds = m_bCableNeeds,
                                     .decimalComma = CDrawEntity::GetSettingInt(kGeneralSection, L"bZap", 0) == 1});
    record.Quantities.clear();
    // Column 1 is the main quantity and stays in Kol; column n goes to Quantities[n - 2]. With
    // m_nKolColumns = 2, column 3 moves its text to Quantities[1] and leaves Kol empty. Even for
    // column 1 the blank Quantities are needed: they make AddAttRecToResult merge the record by
    // position.
    if (columnCode > 0 && m_nKolColumns > 0) {
        record.Quantities.assign(m_nKolColumns, L"");
        if (columnCode > 1 && columnCode - 2 < m_nKolColumns)
            record.Quantities[columnCode - 2] = std::exchange(record.Kol, L"");
    }
    ReadRowNote(record, row);
}

// Registers a quantity column under the title of its row. Column 3 raises m_nKolColumns to at
// least 2 and puts the title at index 2 of the names. PutDataToAttRec sizes Quantities by
// m_nKolColumns, so records made before it grows are narrower.
void CDialogSpecList::AddKonstrRowToResult(POSITION row) {
    const int column = std::abs(m_List.GetFItemData(row, kKolColumn));
    if (column == 0) return;
    if (m_nKolColumns < column - 1) {
        m_nKolColumns = column - 1;
        m_arrKolColumnNames.resize(column);
    }
    // Needed when the caller has preset m_nKolColumns but given no names; the write below would
    // otherwise run past the end.
    if (std::ssize(m_arrKolColumnNames) < column) m_arrKolColumnNames.resize(column);
    m_arrKolColumnNames[column - 1] = m_List.GetFItemText(row, kPosColumn);
}

// A record that belongs to a quantity column is merged by position. Any other is appended, widened
// with blank columns if the result has them, so that it too can take quantities from later
// records.
void CDialogSpecList::AddAttRecToResult(AttRec record) {
    if (m_nKolColumns > 0 && !record.Quantities.empty()) return AddAttRecToArrayGroupSpec(std::move(record));
    if (m_nKolColumns > 0) record.Quantities.assign(m_nKolColumns, L"");
    m_ArrayGroupSpec.push_back(std::move(record));
}

// Joins the columns of one position in one record: "4" from column 2 and "6" from column 3 give
// Quantities {"4", "6"}. A second value for the same column replaces the first and is not added to
// it. The other fields stay as the first record gave them.
void CDialogSpecList::AddAttRecToArrayGroupSpec(AttRec record) {
    const auto found = std::ranges::find_if(m_ArrayGroupSpec, [&](const AttRec& existing) {
        return existing.Pos == record.Pos && !existing.Quantities.empty();
    });
    if (found == m_ArrayGroupSpec.end()) return AddOrInsertAttRecToArrayGroupSpec(std::move(record));
    bool copied = false;
    for (int column = 0; column < m_nKolColumns && column < std::ssize(record.Quantities); ++column) {
        if (record.Quantities[column].empty()) continue;
        if (column >= std::ssize(found->Quantities)) found->Quantities.resize(column + 1);
        found->Quantities[column] = record.Quantities[column];
        copied = true;
    }
    // No extra column was filled, so the record came from column 1 and its quantity is the main
    // one.
    if (!copied) found->Kol = record.Kol;
    // The joined record may stand for several constructions, so it names none.
    found->KonstrNumber = 0;
}

void CDialogSpecList::AddOrInsertAttRecToArrayGroupSpec(AttRec record) {
    record.KonstrNumber = 0;
    // Keeps each section in natural order of position. With positions 2 and 10 in section 1, a new
    // 5 goes before 10, and a new 12 goes where the next section begins. The title is taken from
    // the first record so that the whole result shares one.
    if (!m_ArrayRazdel.empty() && !m_bKonstr) {
        if (!m_ArrayGroupSpec.empty()) record.BlockName = m_ArrayGroupSpec.front().BlockName;
        bool runBegun = false;
        for (auto it = m_ArrayGroupSpec.begin(); it != m_ArrayGroupSpec.end(); ++it) {
            if (it->SectionNumber == record.SectionNumber) {
                if (CFListCtrl::CompareNatural(it->Pos, record.Pos) > 0) {
                    m_ArrayGroupSpec.insert(it, std::move(record));
                    // Must return at once: the insertion may invalidate the iterator that drives
                    // the loop.
                    return;
                }
                runBegun = true;
            } else if (runBegun) {
                m_ArrayGroupSpec.insert(it, std::move(record));
                return;
            }
        }
    }
    // Reached when the section is new, is the last one, or sections are not in use. Among sections
    // 1, 1, 3 a record of section 2 lands before 3; if no higher section exists it goes to the
    // end.
    const auto after = std::ranges::find_if(
        m_ArrayGroupSpec, [&](const AttRec& existing) { return existing.SectionNumber > record.SectionNumber; });
    m_ArrayGroupSpec.insert(after, std::move(record));
}

// Notes the row as edited. A non-zero number behind the class cell also sends it through
// CreateAutoPos, with the new text as its length.
void CDialogSpecList::ModifyRow(POSITION row, std::wstring_view text) {
    m_MapEdited.insert(row);
    if (m_List.GetFItemData(row, kClassColumn) != 0) CreateAutoPos(row, std::wstring(text));
}

void CDialogSpecList::SetSubRowsCheck(POSITION row, int column, int state) {
    for (const POSITION child : m_List.GetFChildren(row)) m_List.SetFItemCheck(child, column, state);
}

// False leaves the caller's set untouched. True can still come with an empty set, because blocks
// erased since the list was opened are skipped.
bool CDialogSpecList::CreateCopySSet(SelectionSet& set) const {
    if (m_ssUpdated.empty()) return false;
    set.clear();
    for (const GcDbObjectId id : m_ssUpdated) {
        if (id && !id.isErased()) set.push_back(id);
    }
    return true;
}

int CDialogSpecList::CompareRows(int column, POSITION a, POSITION b) const {
    const auto isTotals = [&](POSITION row) {
        return IsTotalsText(m_List.GetFItemText(row, kPosColumn)) ||
               (m_List.GetFColumnCount() >= 2 && Left(m_List.GetFItemText(row, kFileColumn), 5) == L"Итого");
    };
    // A totals row compares equal to every row, so neither its text nor its numbers move it among
    // the elements.
    if (isTotals(a) || isTotals(b)) return 0;
    std::wstring first = m_List.GetFItemText(a, column);
    std::wstring second = m_List.GetFItemText(b, column);
    const int sectionA = m_List.GetFItemData(a, kNewPosColumn);
    const int sectionB = m_List.GetFItemData(b, kNewPosColumn);
    // Sorting by position keeps sections together: "2|7" comes before "10|1", as the natural
    // comparison reads 2 and 10 as numbers. Other columns ignore the section, and so does a pair
    // in which one row has none.
    if (column == kPosColumn && sectionA > 0 && sectionB > 0) {
        first = std::to_wstring(sectionA) + L'|' + first;
        second = std::to_wstring(sectionB) + L'|' + second;
    }
    return CFListCtrl::CompareNatural(first, second);
}

bool CDialogSpecList::MatchKonstrFilter(std::wstring_view text) const {
    return MatchFilterList(m_arrKonstrFilter, m_bKonstrFilterExclude, text);
}

// The exclude flag turns the meaning round. An empty filter leaves out nothing when excluding and
// everything when not. If the section name contains an entry, the flag alone decides: excluding
// "Болты" drops a record of section "Болты и гайки". Otherwise the Gost text is matched.
bool CDialogSpecList::IsFilteredOut(const AttRec& record) const {
    if (m_arrKonstrFilter.empty()) return !m_bKonstrFilterExclude;
    if (!record.SectionName.empty() && std::ranges::any_of(m_arrKonstrFilter, [&](const std::wstring& entry) {
            // A blank entry would be found in any section name, so it is passed over.
            return !entry.empty() && Contains(record.SectionName, entry);
        }))
        return m_bKonstrFilterExclude;
    return MatchKonstrFilter(record.Gost);
}

void CDialogSpecList::FreeResources() {
    m_MapPosKonstr.clear();
    // A list built from specification rows leaves the selection and the editor's map of edited
    // rows alone. The map belongs to the row editor, which may not exist.
    if (m_nMode != kFromSpecRows) {
        m_ssUpdated.clear();
        if (gRowEditor) gRowEditor->EditedRowsMap.clear();
    }
    m_ArrayBPC.clear();
}

}  // namespace tabulon
