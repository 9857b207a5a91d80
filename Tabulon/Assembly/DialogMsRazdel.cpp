/*
 * Shows the sections of a specification as rows of a list and turns the rows back into two
 * parallel texts, one with names and numbers, one with column flags. OnInitDialog parses the texts
 * and fills the list through AddRows; OnOK collects the rows with ReadRows, and BuildRazdelTexts
 * checks and joins them. While a row is faulty the dialog stays open. The same class also serves
 * as the dictionary, which OnFromDictionary opens as a nested dialog; `m_nMode` decides on the
 * check column, the role of one button and which rows come back.
 */
#include "Tabulon/Assembly/DialogMsRazdel.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Assembly/Razdel.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/ManagedSpecs/SpecDefinition.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"

namespace tabulon {
namespace {

using namespace ui;
using D = CDialogMsRazdel;

constexpr std::wstring_view kTabulonSection = L"Tabulon";
constexpr int kRowIcons = 274;
constexpr int kIconSize = 16;
constexpr COLORREF kIconMask = RGB(255, 0, 255);

const DialogTemplate kTemplate{
    D::kTemplateId, L"Разделы спецификации",
    Column{
        Row{Control<CFListCtrl>(D::kList).Size(720, 260),
            Column{Button(D::kUp, L"Выше"), Button(D::kDown, L"Ниже"), Space(8), Button(D::kAdd, L"Добавить"),
                   Button(D::kDelete, L"Удалить"), Space(8), Button(D::kDefaultOrSave, L"По умолчанию"),
                   Button(D::kFromDictionary, L"Из словаря")}
                .AlignTop()},
        Check(D::kUnderline, L"Подчеркивать разделы"),
        Check(D::kEmptyRow, L"Добавлять пустую строку между разделами"),
        Check(D::kCentre, L"Центрировать"),
        Label(L"Номера позиций и префиксы вводятся через запятую, диапазон через ~ (например 1,2,5~9)\n"
              L"Префиксы содержат в конце символ *, например МН-*"),
        Label(L"МН-* означает, что в раздел попадут все позиции, начинающиеся на МН-\n"
              L"В раздел по умолчанию (выделен) попадают позиции, не вошедшие ни в один из разделов"),
        Label(L"Для разделения наименования раздела на несколько строк используйте символ /"),
        Row{Stretch(), DefaultButton(IDOK, L"ОК"), Button(IDCANCEL, L"Отмена")},
    },
    WS_THICKFRAME};

// Characters such as `|` and `$` separate the parts of the sections text, so one inside a name
// would split it in the wrong place.
bool HasForbiddenChar(std::wstring_view text) {
    return FindOneOf(text, kRazdelForbiddenChars) >= 0;
}

// Both texts carry the error mark, so a half-built text does not get out. The row is counted from
// 0.
RazdelTexts Fault(size_t row, std::wstring message) {
    return {std::wstring(kRazdelError), std::wstring(kRazdelError), row, std::move(message)};
}

}  // namespace

// With only `underline` on and `withDefault` set, the rows {A; 1,2; 101} and {B; 5~9; no flags;
// bold} give the sections "100#A|1,2$B|5~9$B" and the columns "101$".
RazdelTexts BuildRazdelTexts(const std::vector<RazdelRow>& rows, const RazdelFlags& flags, bool takenOnly,
                             bool withDefault) {
    RazdelTexts texts;
    std::wstring defaultName;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RazdelRow& row = rows[i];
        if (row.name.empty()) return Fault(i, L"Не задано наименование раздела.");
        // The first row stands in as the default until a bold row replaces it.
        if (defaultName.empty()) defaultName = row.name;
        if (HasForbiddenChar(row.name) || HasForbiddenChar(row.numbers))
            return Fault(i, L"Недопустимый символ во втором столбце |$#;");
        // The column flags are embedded as well, so the same characters would shift the other sections' flags.
        if (HasForbiddenChar(row.columns)) return Fault(i, L"Недопустимый символ в столбце \"Столбцы\" |$#;");
        // This comes after the checks, so a fault in a row that is not ticked still stops the
        // whole text.
        if (takenOnly && !row.take) continue;
        // The test looks at the sections for both texts, because the columns may still be empty
        // after the first row. Column flags "" and "101" must give "$101", or they would move to
        // the wrong section.
        if (!texts.sections.empty()) {
            texts.sections += L'$';
            texts.columns += L'$';
        }
        texts.sections += row.name + L'|' + row.numbers;
        texts.columns += row.columns;
        if (row.isDefault) defaultName = row.name;
    }
    // With no row taken both texts stay empty, without even the flags in front.
    if (texts.sections.empty()) return texts;
    const auto flag = [](bool on) { return on ? L'1' : L'0'; };
    texts.sections =
        std::wstring{flag(flags.underline), flag(flags.emptyRow), flag(flags.centre), L'#'} + texts.sections;
    // The name is repeated as a closing item without `|`, after the sections themselves.
    if (withDefault) texts.sections += L'$' + defaultName;
    return texts;
}

CDialogMsRazdel::CDialogMsRazdel(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kUp, [this] { MoveFocusRow(m_List, true); });
    OnClick(kDown, [this] { MoveFocusRow(m_List, false); });
    OnClick(kAdd, &CDialogMsRazdel::OnAdd);
    OnClick(kDelete, [this] { DeleteFocusRow(m_List); });
    OnClick(kDefaultOrSave, &CDialogMsRazdel::OnDefaultOrSave);
    OnClick(kFromDictionary, &CDialogMsRazdel::OnFromDictionary);
    OnNotification(kList, FLN_CHECKCLICK, &CDialogMsRazdel::OnCheckClick);
    OnNotification(kList, FLN_BUTTONCLICK, &CDialogMsRazdel::OnColumnsButton);
}

// The two texts take no part in the exchange: they are turned into rows when the dialog opens and
// built again from the rows later.
void CDialogMsRazdel::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kList, m_List);
    DDX_Check(dx, kEmptyRow, m_bEmptyRow);
    DDX_Check(dx, kUnderline, m_bUnderline);
    DDX_Check(dx, kCentre, m_bCentre);
}

bool CDialogMsRazdel::OnInitDialog() {
    RazdelArray parsed;
    ParseRazdelText(m_strRazdel, m_strRazdelC, parsed, false);
    // The flags are stored in the sections text, and they have to reach the members before the
    // base class fills the check boxes from them. If nothing was parsed, the caller's values
    // stand.
    if (!parsed.empty()) {
        m_bUnderline = parsed.front().underline;
        m_bEmptyRow = parsed.front().emptyRow;
        m_bCentre = parsed.front().centre;
    }
    CDialog::OnInitDialog();
    // The list can be set up only from here on, as DDX_Control binds it during the base call.
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_List.SetFRowLineCount(1);
    m_List.SetRowSelect(false);
    m_List.SetImageList(CImageList(LoadPicture(kRowIcons), kIconSize, kIconMask));
    const int edit = m_List.AddControlProfile(FLCP_EDIT);
    // This becomes column 0 and moves the others one to the right, which is what NameColumn allows
    // for.
    if (m_nMode == kDictionary)
        m_List.InsertFColumn(-1, L"Взять", 40, LVCFMT_LEFT, m_List.AddControlProfile(FLCP_CHECKBOX));
    m_List.InsertFColumn(-1, L"Наименование раздела", 250, LVCFMT_LEFT, edit);
    m_List.InsertFColumn(-1, L"Номера позиций и префиксы", 300, LVCFMT_LEFT, edit);
    // The column flags may be typed, or set in the row editor's flag boxes through the cell's button.
    m_List.InsertFColumn(-1, L"Столбцы", 120, LVCFMT_LEFT, m_List.AddControlProfile(FLCP_EDIT | FLCP_BUTTON));
    AddRows(m_strRazdel, m_strRazdelC, m_nMode == kOneSpecification);
    // The dictionary reuses the default button for saving. The hidden check boxes still hold the
    // flags and go on supplying them to the texts.
    if (m_nMode == kDictionary) {
        SetDlgItemText(kDefaultOrSave, L"Сохранить");
        ShowDlgItem({kFromDictionary, kEmptyRow, kUnderline, kCentre}, false);
    }
    return true;
}

// Appends to the rows already there, so it serves both the first filling and sections brought from
// the dictionary.
void CDialogMsRazdel::AddRows(std::wstring_view sections, std::wstring_view columns, bool markDefault) {
    RazdelArray parsed;
    ParseRazdelText(sections, columns, parsed, false);
    const int name = NameColumn();
    for (const RazdelRecord& section : parsed) {
        const POSITION row = m_List.InsertFRow(kRootRow, FLIP_LAST);
        m_List.SetFItemText(row, name, section.name);
        m_List.SetFItemText(row, name + 1, section.numbers);
        m_List.SetFItemText(row, name + 2, section.columns);
        if (markDefault && section.isDefault) m_List.SetFRowBold(row, true);
    }
}

std::vector<RazdelRow> CDialogMsRazdel::ReadRows() const {
    std::vector<RazdelRow> rows;
    const int name = NameColumn();
    for (const POSITION row : m_List.GetFChildren(kRootRow)) {
        // The mode is tested first because column 0 holds the name, not a check box, when one
        // specification is edited. The bold type is the sole record of which row is the default.
        rows.push_back({m_List.GetFItemText(row, name), m_List.GetFItemText(row, name + 1),
                        m_List.GetFItemText(row, name + 2), m_nMode == kDictionary && m_List.GetFItemCheck(row, 0) == 1,
                        m_List.GetFRowBold(row)});
    }
    return rows;
}

bool CDialogMsRazdel::BuildTexts(bool takenOnly, std::wstring& sections, std::wstring& columns) {
    const RazdelTexts texts =
        BuildRazdelTexts(ReadRows(), {m_bUnderline, m_bEmptyRow, m_bCentre}, takenOnly, m_nMode == kOneSpecification);
    // The results are handed over before the fault is looked at, so on failure the caller's
    // strings hold the error mark.
    sections = texts.sections;
    columns = texts.columns;
    if (!texts.faultyRow) return true;
    MessageBox(texts.message);
    // The faulty index counts the rows in the order of ReadRows, so the same index finds the row
    // in the list.
    m_List.Select(m_List.FindIndex(kRootRow, static_cast<int>(*texts.faultyRow)), NameColumn());
    return false;
}

void CDialogMsRazdel::OnOK() {
    // Brings the check boxes into the members, which BuildTexts reads.
    if (!UpdateData(true)) return;
    // The dictionary returns just the ticked rows; a specification returns all of them.
    if (BuildTexts(m_nMode == kDictionary, m_strRazdel, m_strRazdelC)) EndDialog(IDOK);
}

void CDialogMsRazdel::OnAdd() {
    // The new row has no name yet, and the texts cannot be built until it gets one.
    m_List.Select(m_List.InsertFRow(kRootRow, FLIP_LAST), -1);
}

void CDialogMsRazdel::OnDefaultOrSave() {
    if (m_nMode == kDictionary) {
        std::wstring sections;
        std::wstring columns;
        // Saves the whole dictionary, ticked or not. Local strings keep `m_strRazdel` and
        // `m_strRazdelC` unchanged, and the dialog stays open.
        if (!BuildTexts(false, sections, columns)) return;
        CDrawEntity::WriteUserIni(kTabulonSection, L"SpecSect", sections);
        CDrawEntity::WriteUserIni(kTabulonSection, L"SpecSectC", columns);
        return;
    }
    const POSITION focused = m_List.GetFocusFRow();
    // The default is stored by name, so a row without one cannot be chosen.
    if (!focused || m_List.GetFItemText(focused, NameColumn()).empty()) {
        MessageBox(L"Не выделена запись либо не задано имя раздела.");
        return;
    }
    // Clears the old mark in the same pass, which leaves a single bold row.
    for (const POSITION row : m_List.GetFChildren(kRootRow)) m_List.SetFRowBold(row, row == focused);
}

// The appended "$|" makes the last real section a section: the last item of a text always names the default.
void CDialogMsRazdel::OnFromDictionary() {
    // The flags copied below must be those now ticked, not those from when the dialog opened.
    if (!UpdateData(true)) return;
    CDialogMsRazdel dictionary(this);
    dictionary.m_nMode = kDictionary;
    // The nested dialog needs the form for its own column-flag button.
    dictionary.m_nForm = m_nForm;
    dictionary.m_bEmptyRow = m_bEmptyRow;
    dictionary.m_bUnderline = m_bUnderline;
    dictionary.m_bCentre = m_bCentre;
    dictionary.m_strRazdel = CDrawEntity::GetSettingString(kTabulonSection, L"SpecSect", kDefaultSpecSect) + L"$|";
    dictionary.m_strRazdelC = CDrawEntity::GetSettingString(kTabulonSection, L"SpecSectC", L"");
    if (dictionary.DoModal() != IDOK) return;
    // The ending is appended again because a text built in dictionary mode has no default name at
    // its end. Passing false keeps the default already chosen in this list.
    AddRows(dictionary.m_strRazdel + L"$|", dictionary.m_strRazdelC, false);
}

int CDialogMsRazdel::OnCheckClick(XFList_Notify& notify) {
    // A state other than 1 counts as off, so the click turns it on.
    notify.check = m_List.GetFItemCheck(notify.row, notify.column) == 1 ? 0 : 1;
    return kFListAccept;
}

int CDialogMsRazdel::OnColumnsButton(XFList_Notify& notify) {
    // The column is 2 for a specification and 3 in the dictionary.
    if (notify.column != NameColumn() + 2) return kFListCancel;
    std::wstring flags = m_List.GetFItemText(notify.row, notify.column);
    // An empty cell opens the editor with the default flags, but they reach the cell only if the
    // user confirms.
    if (flags.empty()) flags = kDefaultChspec;
    if (!CSpecUtil::EditColumnFlags(flags, m_nForm)) return kFListCancel;
    // The new flags go both into the cell and back to the list through the notification.
    m_List.SetFItemText(notify.row, notify.column, flags);
    notify.text = flags;
    return kFListAccept;
}

}  // namespace tabulon
