#include "Shared/Controls/DialogListSelect.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Questions.h"

namespace {

constexpr int kRowIcons = 274;
constexpr int kIconSize = 16;

using namespace ui;
const DialogTemplate kTemplate{
    261, L"Выбор",
    Column{
        Control<CListCtrl>(CDialogListSelect::kList).Size(440, 300),
        Row{Label(L"Фильтр").Id(CDialogListSelect::kFilterLabel), Edit(CDialogListSelect::kFilter).Grow()}.Hidden(),
        Row{Button(CDialogListSelect::kCheckAll, L"Выбрать все"), Button(CDialogListSelect::kClearAll, L"Снять все"),
            Stretch(), DefaultButton(IDOK, L"ОК"), Button(IDCANCEL, L"Отмена")},
    },
    WS_THICKFRAME};

bool PassesFilter(const ListSelectItem& item, std::wstring_view filter) {
    if (filter.size() < 2 || filter.front() != L'~') return item.strText.find(filter) != std::wstring::npos;
    const int group = ToInt(filter.substr(1));
    return group == 0 || item.nGroup == 0 || item.nGroup == group;
}

}  // namespace

void InitCheckListCtrl(CFListCtrl& list) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    list.SetFRowLineCount(1);
    list.SetRowSelect(false);
    list.SetImageList(CImageList(LoadPicture(kRowIcons), kIconSize));
}

CDialogListSelect::CDialogListSelect(CWnd* parent) : CDialogListSelect(kTemplate, parent) {}

CDialogListSelect::CDialogListSelect(TemplateRef dialogTemplate, CWnd* parent) : CDialogQuorin(dialogTemplate, parent) {
    OnClick(IDOK, &CDialogListSelect::AcceptSelection);
    OnClick(kCheckAll, [this] { CheckAll(kRootRow, 0, 1); });
    OnClick(kClearAll, [this] { CheckAll(kRootRow, 0, 0); });
    OnChange(kFilter, &CDialogListSelect::OnFilterChanged);
    OnNotification(kList, FLN_CHECKCLICK, &CDialogListSelect::OnCheckClick);
    OnNotification(kList, FLN_COLLAPSED, &CDialogListSelect::OnCollapsed);
    OnNotification<XFList_Notify>(kList, FLN_BUTTONCLICK, [](XFList_Notify& click) {
        if (!click.text.empty()) MessageBox(click.text);
    });
}

void CDialogListSelect::DoDataExchange(CDataExchange& dx) {
    CDialogQuorin::DoDataExchange(dx);
    DDX_Control(dx, kList, m_List);
}

bool CDialogListSelect::OnInitDialog() {
    CDialogQuorin::OnInitDialog();
    SetWindowText(m_strCaption);
    ShowDlgItem({kFilterLabel, kFilter}, m_bFilter);
    InitCheckListCtrl(m_List);
    InitColumns();
    m_AllItems = m_Items;
    FillList();
    return true;
}

void CDialogListSelect::InitColumns() {
    const int checkBoxProfile = m_List.AddControlProfile(FLCP_CHECKBOX);
    m_nButtonProfile = m_List.AddControlProfile(FLCP_BUTTON);
    m_List.InsertFColumn(0, m_strColumn, m_nColumnWidth, LVCFMT_LEFT, checkBoxProfile);
}

void CDialogListSelect::FillList() {
    const std::wstring filter = GetDlgItemText(kFilter);
    m_itemOfRow.clear();
    for (size_t index = 0; index < m_AllItems.size(); ++index) {
        const ListSelectItem& item = m_AllItems[index];
        if (!PassesFilter(item, filter)) continue;
        const POSITION row = m_List.InsertFRow(kRootRow, FLIP_LAST, item.strText);
        m_List.SetFItemCheck(row, 0, item.nCheck);
        m_List.SetFItemData(row, 0, item.nData);
        m_List.SetFRowItalic(row, item.nStyle == ListSelectItem::kItalic);
        m_List.SetFRowBold(row, item.nStyle == ListSelectItem::kBold);
        m_itemOfRow[row] = index;
    }
}

void CDialogListSelect::OnFilterChanged() {
    for (const auto& [row, index] : m_itemOfRow) m_AllItems[index].nCheck = m_List.GetFItemCheck(row, 0);
    m_List.DeleteFRow(kRootRow);
    FillList();
}

void CDialogListSelect::AcceptSelection() {
    m_Items = CollectCheckedRows();
    if (m_Items.empty()) {
        MessageBox(L"Нет выбраных элементов");
    } else {
        EndDialog(IDOK);
    }
}

std::vector<ListSelectItem> CDialogListSelect::CollectCheckedRows(POSITION parent) const {
    std::vector<ListSelectItem> items;
    for (const POSITION row : m_List.GetFChildren(parent)) {
        if (m_List.GetFChildCount(row) > 0) {
            const std::vector<ListSelectItem> below = CollectCheckedRows(row);
            items.insert(items.end(), below.begin(), below.end());
        } else if (const int check = m_List.GetFItemCheck(row, 0); check != 0 || !m_bCheckedOnly) {
            items.push_back({m_List.GetFItemText(row, 0), check, m_List.GetFItemData(row, 0)});
        }
    }
    return items;
}

void CDialogListSelect::CheckAll(POSITION parent, int column, int state) {
    for (const POSITION row : m_List.GetFChildren(parent)) {
        m_List.SetFItemCheck(row, column, state);
        CheckAll(row, column, state);
    }
}

ListSelectItem CDialogListSelect::GetSelectedRowText() const {
    const POSITION row = m_List.GetFocusFRow();
    if (!row || IsTopLevelRow(row)) return {};
    return {.strText = m_List.GetFItemText(row, 0), .nData = m_List.GetFItemData(row, 0)};
}

void CDialogListSelect::OnCheckClick(XFList_Notify& click) {
    click.check = m_List.GetFItemCheck(click.row, click.column) == 0;
    CheckAll(click.row, click.column, click.check);
}

void CDialogListSelect::OnCollapsed(XFList_Notify& change) {
    if (m_List.GetFChildCount(change.row) == 0) return;
    const int image = m_List.GetFItemImage(change.row, 0);
    const bool isPlain = image == kClosedFolderIcon || image == kOpenFolderIcon;
    const RowIcon closed = isPlain ? kClosedFolderIcon : kOtherClosedFolderIcon;
    const RowIcon open = isPlain ? kOpenFolderIcon : kOtherOpenFolderIcon;
    m_List.SetFItemImage(change.row, 0, change.collapsed ? closed : open);
}
