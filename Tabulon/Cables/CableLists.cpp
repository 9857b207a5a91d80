#include "Tabulon/Cables/CableLists.h"

#include <cmath>
#include <set>

#include "Platform/Database/Entity.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableRecalc.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {

CDialogListElCable* gCableListWindow = nullptr;

namespace {

enum ButtonId { kHighlight = 10002, kSelect = 310, kSelectAll = 311 };

constexpr COLORREF kGroupColor = RGB(200, 220, 250);
constexpr COLORREF kDuplicateColor = RGB(250, 192, 192);
constexpr COLORREF kDrawnColor = RGB(235, 235, 235);
constexpr COLORREF kOverLimitColor = RGB(255, 255, 192);
constexpr COLORREF kOverfullColor = RGB(250, 192, 192);
constexpr int kSectionIcon = 3;
constexpr int kMessageIcon = 5;
constexpr std::wstring_view kLostCables = L"!Не найдены";
constexpr std::wstring_view kLostType = L"-";

using namespace ui;
// The check window's buttons act on sections and say so: they are wide enough for its captions too.
constexpr int kButtonWidth = 120;
const DialogTemplate kTemplate{
    CDialogListElCable::kTemplateId, L"Выбор",
    Column{
        Control<CListCtrl>(CDialogListSelect::kList).Size(640, 340),
        Row{Check(CDialogListSelectDb::kVertical, L"Вертикальный"),
            Check(CDialogListSelectDb::kDrawBefore, L"Начертить перед")},
        Row{Button(kHighlight, L"Подсветить").Width(kButtonWidth), Button(kSelect, L"Выделить").Width(kButtonWidth),
            Button(kSelectAll, L"Выделить все"), Stretch(), DefaultButton(IDOK, L"Чертить"),
            Button(IDCANCEL, L"Закрыть")},
    },
    WS_THICKFRAME};

void SetBackground(CFListCtrl& list, POSITION row, COLORREF color) {
    list.SetColor(FLCF_ROW, row, 0, FLCOLOR_DEFAULT, color);
}

std::set<std::wstring> TickedNumbers(const std::vector<ListSelectItem>& items) {
    std::set<std::wstring> numbers;
    for (const ListSelectItem& item : items) numbers.insert(item.strText);
    return numbers;
}

}  // namespace

// ---- The common base.

CDialogListSelectDb::CDialogListSelectDb(TemplateRef dialogTemplate, CWnd* parent)
    : CDialogListSelect(dialogTemplate, parent) {}

void CDialogListSelectDb::AddColumns(std::initializer_list<std::pair<const wchar_t*, int>> columns) {
    CDialogListSelect::InitColumns();
    int index = 1;
    for (const auto& [caption, width] : columns) m_List.InsertFColumn(index++, caption, width);
}

void CDialogListSelectDb::InitColumns() {
    m_strColumn = L"Номер позиции";
    AddColumns({{L"Наименование", 350}, {L"Примечание", 350}});
}

void CDialogListSelectDb::AcceptSelection() {
    UpdateData();
    m_Items = CollectCheckedRows();
    if (m_Items.empty()) {
        MessageBox(L"Нет выбраных элементов");
        return;
    }
    if (m_drawCallback) m_drawCallback();
}

void CDialogListSelectDb::FillRowColumns(POSITION row, const ListedRecord& record) {
    if (m_List.GetFColumnCount() >= 2) m_List.SetFItemText(row, 1, record.row.Class + L' ' + record.row.Idd);
    if (m_List.GetFColumnCount() >= 3) m_List.SetFItemText(row, 2, record.row.Note);
}

void CDialogListSelectDb::FillRowsTree(const std::wstring& preselect, const CableList* cables,
                                       const std::vector<ListedRecord>& records, POSITION parent, int firstData) {
    POSITION preselected{};
    for (size_t i = 0; i < records.size(); ++i) {
        const ListedRecord& record = records[i];
        POSITION group = parent;
        if (const std::wstring& name = record.row.SectionName; !name.empty()) {
            group = m_List.FindFRow(parent, {}, 0, name, true);
            if (!group) {
                group = m_List.InsertFRow(parent, FLIP_FIRST, name, kClosedFolderIcon);
                m_List.SetFItemData(group, 0, -1);
                SetBackground(m_List, group, kGroupColor);
            }
        }
        POSITION row{};
        if (const POSITION twin = m_List.FindFRow(group, {}, 0, record.row.Pos, true)) {
            // Two rows of one number: both are shown, side by side, in red.
            SetBackground(m_List, twin, kDuplicateColor);
            AddMessage(group, nullptr);
            row = m_List.InsertFRow(group, twin, record.row.Pos);
            SetBackground(m_List, row, kDuplicateColor);
        } else {
            row = m_List.InsertFRow(group, FLIP_FIRST, record.row.Pos);
        }
        FillRowColumns(row, record);
        m_List.SetFItemData(row, 0, firstData + static_cast<int>(i));
        if (!preselected && !preselect.empty() && EqualsNoCase(record.row.Pos, preselect)) preselected = row;
        if (m_nMessageColumn >= 0 && cables) MarkCableProblems(row, *cables, record);
    }
    if (preselected) m_List.Select(preselected);
}

void CDialogListSelectDb::FillCableRows(const ElSectPiece& section, const CableList& cables,
                                        std::vector<ListedRecord>& records, POSITION parent) {
    const std::vector<AttRec>& rows = DocData().fieldRows;
    const bool lost = section.type == kLostType;
    std::vector<ListedRecord> made;
    for (int i = 0; i < std::ssize(cables); ++i) {
        const ElCablePiece& cable = cables[i];
        const bool belongs = cable.sectionId ? cable.sectionId == section.entityId : lost;
        if (!belongs) continue;
        ListedRecord record{.objectId = cable.entityId, .cableIndex = i};
        if (const int row = FindRowByPosition(cable.number, rows); row >= 0) {
            record.row = rows[row];
            if (lost) record.row.Note.clear();
        } else {
            record.row.Pos = record.row.PosRaw = cable.number;
        }
        made.push_back(std::move(record));
    }
    const int firstData = static_cast<int>(records.size());
    records.insert(records.end(), made.begin(), made.end());
    FillRowsTree({}, &cables, made, parent, firstData);
}

void CDialogListSelectDb::MarkCableProblems(POSITION row, const CableList& cables, const ListedRecord& record) {
    if (record.cableIndex < 0 || record.cableIndex >= std::ssize(cables)) return;
    const int flags = cables[record.cableIndex].flags;
    if (flags & kNoSectionFlag) AddMessage(row, L"Не найден участок, к которому принадлежит кабель");
    if (flags & kNoRowFlag)
        AddMessage(row, L"Не найдена строка спецификации (либо удалена, либо не является обновляемой)");
}

void CDialogListSelectDb::AddMessage(POSITION row, const wchar_t* text) {
    const int column = m_nMessageColumn;
    if (column < 0 || column >= m_List.GetFColumnCount()) return;
    if (text) {
        const std::wstring shown = m_List.GetFItemText(row, column);
        m_List.SetFItemText(row, column, shown.empty() ? std::wstring(text) : shown + L'\n' + text);
    }
    for (POSITION at = row; at && at != kRootRow; at = m_List.GetNextFRow(at, FLNR_PARENT))
        m_List.SetFItemImage(at, column, kMessageIcon);
}

// ---- The cable list.

CDialogListElCable::CDialogListElCable(CWnd* parent) : CDialogListElCable(kTemplate, parent) {}

CDialogListElCable::CDialogListElCable(TemplateRef dialogTemplate, CWnd* parent)
    : CDialogListSelectDb(dialogTemplate, parent) {
    SetPersistenceName(L"Quorin++:ElCable");
    OnClick(kHighlight, [this] { HighlightCables(); });
    OnClick(kSelect, [this] { SelectCables(true); });
    OnClick(kSelectAll, [this] { SelectCables(false); });
}

void CDialogListElCable::DoDataExchange(CDataExchange& dx) {
    CDialogListSelectDb::DoDataExchange(dx);
    DDX_Check(dx, kVertical, m_bVertical);
    DDX_Check(dx, kDrawBefore, m_bDrawBefore);
}

bool CDialogListElCable::OnInitDialog() {
    m_strCaption = L"Кабели";
    ReloadCables();
    CDialogListSelectDb::OnInitDialog();
    m_List.Sort(0, false);
    return true;
}

void CDialogListElCable::ReloadCables() {
    cables_ = CollectCables(false).value_or(CableList());
}

void CDialogListElCable::InitColumns() {
    m_strColumn = L"Номер позиции";
    AddColumns({{L"Начало", 350}, {L"Окончание", 350}});
}

void CDialogListElCable::FillList() {
    listed_.clear();
    for (const AttRec& row : DocData().fieldRows) listed_.push_back({.row = row, .objectId = row.RefId});
    FillRowsTree(m_strPreselect, nullptr, listed_, kRootRow);
}

void CDialogListElCable::FillRowColumns(POSITION row, const ListedRecord& record) {
    m_List.SetFItemText(row, 1, SplitAtBar(record.row.Steel, false));
    m_List.SetFItemText(row, 2, SplitAtBar(record.row.Steel, true));
    const bool drawn =
        std::ranges::any_of(cables_, [&](const ElCablePiece& cable) { return cable.number == record.row.Pos; });
    if (drawn) SetBackground(m_List, row, kDrawnColor);
}

void CDialogListElCable::OnCancel() {
    DestroyWindow();
}

void CDialogListElCable::PostNcDestroy() {
    if (gCableListWindow == this) gCableListWindow = nullptr;
    delete this;
}

void CDialogListElCable::ReturnFocus() {
    if (CWnd* frame = gcedGetGcadFrame()) frame->SetFocus();
}

void CDialogListElCable::ShowContextMenu(CWnd& clicked, CPoint screenPoint) {
    if (&clicked != &m_List) return;
    CMenu menu = LoadContextMenu(kPopupElCable);
    const POSITION focus = m_List.GetFocusFRow();
    menu.EnableMenuItem(kMenuRenameCable, m_List.IsValidRow(focus) && !IsTopLevelRow(focus));
    menu.TrackPopupMenu(screenPoint, *this);
}

bool CDialogListElCable::OnCommand(int id, int code, CWnd* control) {
    switch (id) {
        case kMenuRenameCable: RenameCable(); return true;
        case kMenuCheckAllCables: CheckAll(kRootRow, 0, 1); return true;
        case kMenuUncheckAllCables: CheckAll(kRootRow, 0, 0); return true;
        default: return CDialogListSelectDb::OnCommand(id, code, control);
    }
}

void CDialogListElCable::RenameCable() {
    const POSITION focus = m_List.GetFocusFRow();
    if (!m_List.IsValidRow(focus) || IsTopLevelRow(focus)) {
        MessageBox(L"Укажите кабель");
        return;
    }
    const std::wstring old = m_List.GetFItemText(focus, 0);
    CableList cables = CollectCables(false).value_or(CableList());

    CDialogString input(this);
    input.m_strCaption = L"Переименовать кабель";
    input.m_strValue = old;
    for (;;) {
        if (input.DoModal() != IDOK) return;
        // A ";" would end the number inside the cable's stored data.
        if (!Contains(input.m_strValue, L";")) break;
        MessageBox(L"Номер кабеля не может содержать символ \";\".");
    }
    const std::wstring renamed = input.m_strValue;
    if (renamed.empty() || renamed == old) return;

    // The window is modeless: the rename changes the drawing outside any command.
    const DocumentLock lock;
    if (!lock) return;
    m_List.SetFItemText(focus, 0, renamed);
    std::vector<AttRec>& rows = DocData().fieldRows;
    const auto row = std::ranges::find(rows, old, &AttRec::Pos);
    if (row != rows.end()) {
        row->Pos = row->PosRaw = renamed;
        DocData().LoadLayingTypes();
        UpdateRowBlock(*row, false, false, CableRounding::Of(DocData().layingTypes));
    }
    for (ElCablePiece& cable : cables) {
        if (cable.number != old) continue;
        cable.number = renamed;
        WritePieceData(cable.entityId, kCableApp, kTypeCable,
                       ComposeCableData(cable.number, cable.rowHandle, cable.timeId));
    }
    ReturnFocus();
}

void CDialogListElCable::SelectCables(bool interactive) {
    gcedSSSetFirst({});
    const std::set<std::wstring> ticked = TickedNumbers(CollectCheckedRows());
    if (!ticked.empty()) {
        if (const auto entities = SelectPieceEntities(kCableApp, interactive, false)) {
            GcDbObjectIdArray kept;
            for (const GcDbObjectId id : *entities) {
                CableList pieces;
                if (ReadCablePieces(id, pieces) == 0) continue;
                CDrawEntity::UnhighlightEntity(id);
                if (ticked.contains(pieces.front().number)) kept.push_back(id);
            }
            CDrawEntity::SelectIds(kept);
        }
    }
    ReturnFocus();
}

void CDialogListElCable::HighlightCables() {
    const std::set<std::wstring> ticked = TickedNumbers(CollectCheckedRows());
    for (const ElCablePiece& cable : CollectCables(false).value_or(CableList())) {
        if (ticked.contains(cable.number))
            CDrawEntity::HighlightEntity(cable.entityId);
        else
            CDrawEntity::UnhighlightEntity(cable.entityId);
    }
    ReturnFocus();
}

// ---- The check window.

CDialogListElCheck::CDialogListElCheck(CWnd* parent) : CDialogListElCable(kTemplate, parent) {
    SetPersistenceName(L"Quorin++:ElCheck");
    m_nMessageColumn = 2;
}

bool CDialogListElCheck::OnInitDialog() {
    CDialogListElCable::OnInitDialog();
    SetWindowText(L"Сводка по участкам");
    SetDlgItemText(kHighlight, L"Выделить кабели");
    SetDlgItemText(kSelect, L"Выделить участок");
    return true;
}

void CDialogListElCheck::InitColumns() {
    m_strColumn = L"Номер позиции";
    AddColumns({{L"% заполнения", 150}, {L"Примечание", 400}});
}

void CDialogListElCheck::FillRowColumns(POSITION row, const ListedRecord& record) {
    CDialogListSelectDb::FillRowColumns(row, record);
    m_List.SetFItemProfile(row, 2, m_nButtonProfile);
}

void CDialogListElCheck::FillList() {
    listed_.clear();
    CDocData& data = DocData();
    data.fieldRows.clear();
    data.CollectFieldRows();
    data.CollectFieldPositions();
    data.LoadLayingTypes();
    sections_ = CollectSections(false).value_or(SectionList());
    cables_ = CollectCables(false).value_or(CableList());
    AssignCablesToSections(sections_, cables_);
    for (const ElSectPiece& section : sections_) AddSectionRow(section, cables_);
    if (std::ranges::any_of(cables_, [](const ElCablePiece& cable) { return cable.flags != 0; })) {
        ElSectPiece lost{.type = std::wstring(kLostType), .pos = std::wstring(kLostCables)};
        AddSectionRow(lost, cables_);
    }
}

POSITION CDialogListElCheck::AddSectionRow(const ElSectPiece& section, const CableList& cables) {
    const POSITION row = m_List.InsertFRow(kRootRow, FLIP_FIRST, section.pos, kSectionIcon);
    m_List.SetFItemProfile(row, 2, m_nButtonProfile);
    FillCableRows(section, cables, listed_, row);

    const bool lost = section.type == kLostType;
    const int fill = section.FillPercent();
    if (!lost) {
        m_List.SetFItemText(row, 1,
                            Format(L"%d%%     (%d/%d) - %d шт.", fill, static_cast<int>(std::lround(section.cableArea)),
                                   static_cast<int>(std::lround(section.area)), section.cableCount));
    }
    m_List.SetFItemData(row, 0, static_cast<int>(listed_.size()));
    ListedRecord record{.objectId = section.entityId};
    record.row.Pos = section.pos;
    listed_.push_back(std::move(record));

    if (fill > 100) {
        SetBackground(m_List, row, kOverfullColor);
        return row;
    }
    const LayingTypes& types = DocData().layingTypes;
    const int type = lost ? -1 : FindLayingTypeIndex(types, ToInt(section.type));
    if (lost)
        AddMessage(row, L"Список \"потерянных\" кабелей");
    else if (type < 0)
        AddMessage(row, L"Не найден тип прокладки для участка");
    else if (fill > types[type].fillLimit)
        SetBackground(m_List, row, kOverLimitColor);
    return row;
}

void CDialogListElCheck::AcceptSelection() {
    // The ticked rows stand for records of this window; the cable jig wants the rows of the cable log.
    UpdateData();
    m_Items = CollectCheckedRows();
    if (m_Items.empty()) {
        MessageBox(L"Нет выбраных элементов");
        return;
    }
    for (ListSelectItem& item : m_Items) item.nData = FindRowByPosition(item.strText, DocData().fieldRows);
    if (m_drawCallback) m_drawCallback();
}

void CDialogListElCheck::SelectCables(bool interactive) {
    GcDbObjectIdArray ids;
    const auto entityOf = [this](POSITION row) {
        const int index = m_List.GetFItemData(row, 0);
        return index >= 0 && index < std::ssize(listed_) ? listed_[index].objectId : GcDbObjectId();
    };
    if (interactive) {
        const POSITION focus = m_List.GetFocusFRow();
        const GcDbObjectId id = m_List.IsValidRow(focus) && IsTopLevelRow(focus) ? entityOf(focus) : GcDbObjectId();
        if (!id) {
            MessageBox(L"Выделите участок в таблице");
            return;
        }
        ids.push_back(id);
    } else {
        for (const POSITION row : m_List.GetFChildren())
            if (const GcDbObjectId id = entityOf(row)) ids.push_back(id);
    }
    gcedSSSetFirst({});
    CDrawEntity::SelectIds(ids);
    ReturnFocus();
}

void CDialogListElCheck::HighlightCables() {
    GcDbObjectIdArray ids;
    for (const ListSelectItem& item : CollectCheckedRows()) {
        if (item.nData >= 0 && item.nData < std::ssize(listed_) && listed_[item.nData].objectId)
            ids.push_back(listed_[item.nData].objectId);
    }
    gcedSSSetFirst({});
    CDrawEntity::SelectIds(ids);
    ReturnFocus();
}

}  // namespace tabulon
