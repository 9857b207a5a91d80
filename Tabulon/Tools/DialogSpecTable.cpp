/*
 * Builds the rows of a specification table from the attributes of picked block references and lets
 * the user renumber them. The caller first describes the columns with AddItem, then DoModalIfAny
 * collects the blocks and opens the dialog, whose initialisation merges the blocks into list rows
 * by their number and adds up the quantities. Item data ties a list cell to the attribute it came
 * from, and OnOK uses that tie to write either field codes or plain text into m_Table. Renumbering
 * writes to the attributes and to the list together, so that both stay in step.
 */
#include "Tabulon/Tools/DialogSpecTable.h"

#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Rows/TableSettings.h"

namespace tabulon {
namespace {

using D = CDialogSpecTable;
using namespace ui;

const DialogTemplate kTemplate{
    D::kTemplateId, L"Данные для спецификации",
    Column{
        Control<CFListCtrl>(D::kList).Size(640, 300),
        Row{Check(D::kFields, L"Спецификацию формировать полями"), Stretch(), Button(D::kRenumber, L"Перенумеровать"),
            DefaultButton(IDOK, L"OK"), Button(IDCANCEL, L"Закрыть")},
    },
    WS_THICKFRAME};

// The first of these found after the first character divides a rule into a prefix and a shift.
constexpr std::wstring_view kSeparators = L",._/-";

// The leading integer of a text and what follows it; nothing without digits.
struct SplitNumber {
    int value = 0;
    std::wstring rest;
};
// "12a" gives 12 and "a". A sign is not a digit, so "-5" gives nothing, and neither does "A5".
std::optional<SplitNumber> SplitLeadingInteger(std::wstring_view text) {
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9') ++digits;
    if (digits == 0) return std::nullopt;
    return SplitNumber{ToInt(text.substr(0, digits)), std::wstring(text.substr(digits))};
}

// Where the separator stands after the first character, or npos.
size_t FindSeparator(std::wstring_view text, wchar_t separator) {
    // The search begins at the second character, so a leading "-" is taken as a sign and not as a
    // separator.
    return text.size() > 1 ? text.find(separator, 1) : std::wstring_view::npos;
}

}  // namespace

// "-1" has no separator past its first character and is a plain shift of -1. "A-5" gives the
// prefix "A-" and the shift 5. "-A.5" gives the prefix "A." and the shift -5, the leading minus
// belonging to the shift.
RenumberRule ParseRenumberRule(std::wstring_view value) {
    RenumberRule rule;
    const size_t at = value.size() > 1 ? value.find_first_of(kSeparators, 1) : std::wstring_view::npos;
    if (at == std::wstring_view::npos) {
        rule.shift = ToInt(value);
        return rule;
    }
    rule.separator = value[at];
    rule.shift = ToInt(value.substr(at + 1));
    if (value.front() == L'-') {
        rule.shift = -rule.shift;
        value.remove_prefix(1);
        // The position was counted with the minus still in place. Now that it is removed, the same
        // count takes in the separator: in "-A.5" it is 2, and the first two characters of "A.5"
        // are "A.".
        rule.prefix = std::wstring(value.substr(0, at));
    } else {
        rule.prefix = std::wstring(value.substr(0, at + 1));
    }
    return rule;
}

int RenumberStart(std::wstring_view number, const RenumberRule& rule) {
    if (rule.separator) {
        const size_t at = FindSeparator(number, rule.separator);
        if (at != std::wstring_view::npos) return ToInt(number.substr(at + 1));
    }
    // Also reached when the rule has a separator but the focused number has none; the number is
    // then read from its beginning.
    return ToInt(number);
}

// With the prefix "1.", the shift 1 and the start 3, "1.5a" becomes "1.6a", while "1.2" and "2.5"
// are left alone.
std::optional<std::wstring> RenumberText(std::wstring_view number, const RenumberRule& rule, int start) {
    std::wstring prefix;
    if (rule.separator) {
        const size_t at = FindSeparator(number, rule.separator);
        // The prefix must match exactly, case included, and end at the first separator of the
        // number.
        if (at == std::wstring_view::npos || number.substr(0, at + 1) != rule.prefix) return std::nullopt;
        prefix = rule.prefix;
        number.remove_prefix(at + 1);
    }
    const auto split = SplitLeadingInteger(number);
    if (!split || split->value < start) return std::nullopt;
    return prefix + std::to_wstring(split->value + rule.shift) + split->rest;
}

CDialogSpecTable::CDialogSpecTable(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kRenumber, &CDialogSpecTable::OnBnClickedRenumber);
}

void CDialogSpecTable::AddItem(std::wstring_view header, double width, std::wstring_view tag, bool centred,
                               bool multiline) {
    TableColumn& column = m_Table.AddColumn(std::wstring(header), width);
    column.alignment = centred ? kTextCenter : kTextLeft;
    column.multiline = multiline;
    // Must grow in step with m_Table.columns, for InitList and FillList use one index for both.
    // Without a tag the header serves as one.
    m_arrTags.push_back(ToUpper(tag.empty() ? header : tag));
}

int CDialogSpecTable::DoModalIfAny() {
    if (PickBlocks() == 0) {
        MessageBox(L"Ничего не выбрано.");
        return IDCANCEL;
    }
    return DoModal();
}

int CDialogSpecTable::PickBlocks() {
    const auto picked = gcedSSGet({{0, L"INSERT"}});
    if (!picked) return 0;
    for (const GcDbObjectId id : *picked) {
        // Blocks are added to what m_ids already holds, and the prefix is compared without regard
        // to case.
        if (StartsWithNoCase(BlockUtil::GetBlockName(id), m_strPrefix)) m_ids.push_back(id);
    }
    return static_cast<int>(m_ids.size());
}

void CDialogSpecTable::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kList, m_List);
    DDX_Check(dx, kFields, m_bFields);
}

bool CDialogSpecTable::OnInitDialog() {
    // The order matters: FillList writes into the columns that InitList makes, and LoadTableStyle
    // counts the rows that FillList leaves.
    CDialog::OnInitDialog();
    InitList();
    FillList();
    LoadTableStyle();
    // The tag only decides whether the button is shown; the column that is renumbered is
    // m_nNumColumn.
    ShowDlgItem(kRenumber, !m_strNumTag.empty());
    return true;
}

void CDialogSpecTable::InitList() {
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_List.SetFRowLineCount(1);
    m_List.SetRowSelect(true);
    for (size_t i = 0; i < m_Table.columns.size(); ++i) {
        m_List.InsertFColumn(-1, m_arrTags[i], static_cast<int>(m_Table.columns[i].width * 5));
        if (EqualsNoCase(m_arrTags[i], m_strQtyTag)) m_nQtyColumn = static_cast<int>(i);
    }
    // No table column carries the quantity tag, so the sum gets a list column of its own after the
    // others. OnOK goes through the table's columns only, so this one is shown but not put into
    // the table.
    if (m_nQtyColumn < 0) m_nQtyColumn = m_List.InsertFColumn(-1, L"Количество", 75);
}

void CDialogSpecTable::FillList() {
    int index = 0;
    const size_t tableColumns = m_Table.columns.size();
    for (const GcDbObjectId block : m_ids) {
        std::wstring number;
        // The attributes are read before a row is chosen, because the number among them decides
        // which row the block joins.
        std::vector<std::optional<FoundAttribute>> found(tableColumns);
        for (size_t i = 0; i < tableColumns; ++i) {
            found[i] = BlockUtil::GetAttributeData(block, m_arrTags[i]);
            if (found[i]) found[i]->value = TrimRight(found[i]->value);
            if (found[i] && static_cast<int>(i) == m_nNumColumn) number = found[i]->value;
        }
        POSITION row = m_List.FindFRow(kRootRow, {}, m_nNumColumn, number, true);
        if (!m_List.IsValidRow(row)) row = m_List.InsertFRow(kRootRow, FLIP_LAST);
        // A block without a quantity attribute counts as one piece.
        std::wstring quantity = L"1";
        for (size_t i = 0; i < tableColumns; ++i) {
            if (!found[i]) continue;
            const int column = static_cast<int>(i);
            if (column == m_nQtyColumn) {
                quantity = found[i]->value;
                // The quantity gets no item data: it is a sum over blocks, so no single attribute
                // could feed a field.
                continue;
            }
            // When several blocks share a row, the last one that has the attribute gives the cell
            // its text and its link.
            m_List.SetFItemText(row, column, found[i]->value);
            if (found[i]->id) {
                // Indexes start at 1, so 0 is never a key of the map.
                m_MapAttIds[++index] = found[i]->id;
                m_List.SetFItemData(row, column, index);
                // Unlike the link of the cell, this keeps the attributes of every block in the
                // row, since they all have to change with the number.
                if (column == m_nNumColumn) numberIds_[row].push_back(found[i]->id);
            }
        }
        // The running total is kept in the cell itself: a row at 2 that takes in a block without a
        // quantity goes to 3.
        const double sum =
            SystemUtil::TextToDouble(m_List.GetFItemText(row, m_nQtyColumn)) + SystemUtil::TextToDouble(quantity);
        m_List.SetFItemText(row, m_nQtyColumn, SystemUtil::DoubleToText(sum));
    }
    m_List.Sort(m_nNumColumn, kRootRow, true);
}

void CDialogSpecTable::LoadTableStyle() {
    LoadSpecTableSettings();
    const SpecTableSettings& settings = gTableSettings;
    m_Table.scaleSource = settings.scale;
    // Stored heights include the scale: 250 at a scale of 100 gives 2.5. A scale of zero leaves
    // the height undivided.
    m_Table.textHeight = settings.scale != 0 ? settings.textHeight / settings.scale : settings.textHeight;
    m_Table.cellTextHeight = m_Table.textHeight;
    m_Table.widthFactor = settings.widthFactor;
    m_Table.oblique = settings.oblique;
    m_Table.textStyleId = settings.textStyleId;
    m_Table.layerName = settings.layer;
    m_Table.colorIndex = settings.texts.color;
    m_Table.lineWeight = settings.texts.lineWeight;
    m_Table.mainLineColor = settings.mainLines.color;
    m_Table.mainLineWeight = settings.mainLines.lineWeight;
    m_Table.thinLineColor = settings.thinLines.color;
    m_Table.thinLineWeight = settings.thinLines.lineWeight;
    m_Table.rowCount = static_cast<int>(m_List.GetFChildren().size());
}

void CDialogSpecTable::OnOK() {
    if (!UpdateData(true)) return;
    // Both lists are filled row by row with one entry for each table column, so the same index
    // means the same cell in either.
    m_Table.cells.clear();
    m_Table.plainCells.clear();
    for (const POSITION row : m_List.GetFChildren()) {
        for (size_t i = 0; i < m_Table.columns.size(); ++i) {
            const int column = static_cast<int>(i);
            const std::wstring text = m_List.GetFItemText(row, column);
            const auto source = m_MapAttIds.find(m_List.GetFItemData(row, column));
            // Cells without a source attribute, the quantity among them, stay plain text even when
            // fields are asked for.
            const bool linked = m_bFields && source != m_MapAttIds.end();
            m_Table.cells.push_back(linked ? CDrawEntity::MakeTextFieldCode(source->second) : text);
            m_Table.plainCells.push_back(text);
        }
    }
    EndDialog(IDOK);
}

void CDialogSpecTable::OnBnClickedRenumber() {
    CDialogString input(this);
    input.m_strCaption = L"Задайте на сколько изменить нумерацию";
    input.m_strValue = L"-1";
    if (input.DoModal() != IDOK) return;
    const RenumberRule rule = ParseRenumberRule(Trim(input.m_strValue));
    if (rule.shift == 0) return;
    const POSITION focused = m_List.GetFocusFRow();
    if (!m_List.IsValidRow(focused)) {
        MessageBox(L"Выделите запись.");
        return;
    }
    // Taken before the loop, which rewrites the focused row too. With 5 focused and a shift of -1,
    // the numbers 5, 6 and 7 become 4, 5 and 6, while 1 to 3 stay.
    const int start = RenumberStart(m_List.GetFItemText(focused, m_nNumColumn), rule);
    for (const POSITION row : m_List.GetFChildren()) {
        const auto renumbered = RenumberText(m_List.GetFItemText(row, m_nNumColumn), rule, start);
        const auto blocks = numberIds_.find(row);
        // A row with no number attribute behind it is skipped, or the list would show a number
        // that no block has.
        if (!renumbered || blocks == numberIds_.end()) continue;
        // The attributes are rewritten at once and not on OK, so closing the dialog with Cancel
        // does not bring the old numbers back.
        for (const GcDbObjectId attribute : blocks->second) CDrawEntity::SetTextById(*renumbered, attribute);
        m_List.SetFItemText(row, m_nNumColumn, *renumbered);
    }
}

}  // namespace tabulon
