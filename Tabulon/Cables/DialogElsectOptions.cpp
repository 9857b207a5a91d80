#include "Tabulon/Cables/DialogElsectOptions.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogListSelect.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Core/DocData.h"

namespace tabulon {
namespace {

enum ControlId {
    kList = 270,
    kSquare = 311,
    kRound05 = 312,
    kDecimals = 457,
    kUp = 455,
    kDown = 456,
    kAdd = 229,
    kDelete = 230,
};

enum TypeColumn { kNameColumn, kFillColumn, kFactorColumn, kAddTotalColumn };

using namespace ui;
const DialogTemplate kTemplate{
    CDialogElsectOptions::kTemplateId, L"Настройки",
    Column{
        Row{Control<CListCtrl>(kList).Size(470, 180), Column{Button(kUp, L"Выше"), Button(kDown, L"Ниже"),
                                                             Button(kAdd, L"Добавить"), Button(kDelete, L"Удалить")}},
        Check(kSquare, L"Считать заполнение по квадратному сечению"),
        Check(kRound05, L"Округлять до 0 и 5 в большую сторону"),
        Row{L"Количество знаков округления длины кабеля", Edit(kDecimals).Width(40)},
        Row{Stretch(), DefaultButton(IDOK, L"ОК"), Button(IDCANCEL, L"Отмена")},
    }};

// Both separate the records and fields of the stored text.
bool HasStoredSeparator(std::wstring_view text) {
    return text.find_first_of(L";$") != std::wstring_view::npos;
}

}  // namespace

CDialogElsectOptions::CDialogElsectOptions(CWnd* parent) : CDialogQuorin(kTemplate, parent) {
    OnClick(kUp, [this] { MoveFocusRow(list_, true); });
    OnClick(kDown, [this] { MoveFocusRow(list_, false); });
    OnClick(kAdd, &CDialogElsectOptions::OnAdd);
    OnClick(kDelete, [this] { DeleteFocusRow(list_); });
}

void CDialogElsectOptions::DoDataExchange(CDataExchange& dx) {
    CDialogQuorin::DoDataExchange(dx);
    DDX_Control(dx, kList, list_);
    DDX_Check(dx, kSquare, m_bSquare);
    DDX_Check(dx, kRound05, m_bRound05);
    DDX_Text(dx, kDecimals, m_nDecimals);
}

bool CDialogElsectOptions::OnInitDialog() {
    CDialogQuorin::OnInitDialog();
    InitCheckListCtrl(list_);
    list_.SetRowSelect(false);
    const int edit = list_.AddControlProfile(FLCP_EDIT);
    list_.InsertFColumn(kNameColumn, L"Тип прокладки", 120, LVCFMT_LEFT, edit);
    list_.InsertFColumn(kFillColumn, L"% заполнения", 90, LVCFMT_LEFT, edit);
    list_.InsertFColumn(kFactorColumn, L"Коэф. запаса", 120, LVCFMT_LEFT, edit);
    list_.InsertFColumn(kAddTotalColumn, L"Добавить всего", 120, LVCFMT_LEFT, edit);
    DocData().LoadLayingTypes();
    for (const ElSectType& type : DocData().layingTypes) {
        const POSITION row = list_.InsertFRow(kRootRow, FLIP_LAST, type.name);
        list_.SetFItemData(row, 0, type.number);
        list_.SetFItemText(row, kFillColumn, SystemUtil::DoubleToText(type.fillLimit));
        list_.SetFItemText(row, kFactorColumn, SystemUtil::DoubleToText(type.factor));
        list_.SetFItemText(row, kAddTotalColumn, SystemUtil::DoubleToText(type.addTotal));
    }
    return true;
}

bool CDialogElsectOptions::RefuseRow(POSITION row, std::wstring_view message) {
    MessageBox(message);
    list_.Select(row);
    m_strTypeData.clear();
    return false;
}

bool CDialogElsectOptions::GetData() {
    if (!UpdateData()) return false;
    if (m_nDecimals < 0 || m_nDecimals > kMostLengthDecimals) {
        return Refuse(
            Format(L"Количество знаков округления длины кабеля должно быть от 0 до %d.", kMostLengthDecimals));
    }
    list_.EndEdit();
    std::vector<std::wstring> records;
    for (const POSITION row : list_.GetFChildren()) {
        const int number = list_.GetFItemData(row, 0);
        const std::wstring name = list_.GetFItemText(row, kNameColumn);
        const auto cell = [&](int column, const wchar_t* empty) {
            const std::wstring text = Trim(list_.GetFItemText(row, column));
            return SystemUtil::TextToDouble(text.empty() ? empty : text);
        };
        const double fill = cell(kFillColumn, L"100");
        const double factor = cell(kFactorColumn, L"1");
        const double addTotal = cell(kAddTotalColumn, L"0");
        if (number <= 0) return RefuseRow(row, L"Не могу сохранить запись. Попробуйте её удалить и создать заново.");
        if (name.empty()) return RefuseRow(row, L"Для участка не задан тип прокладки.");
        if (HasStoredSeparator(name))
            return RefuseRow(row, L"Название типа прокладки не может содержать символы \";\" и \"$\".");
        if (fill <= 0) return RefuseRow(row, L"Для участка неверно задан процент заполнения");
        if (factor < 0) return RefuseRow(row, L"Для участка неверно задано прибавление");
        if (addTotal < 0) return RefuseRow(row, L"Для участка неверно задано прибавление всего");
        records.push_back(std::to_wstring(number) + L';' + name + L';' + SystemUtil::DoubleToText(fill) + L';' +
                          SystemUtil::DoubleToText(factor) + L';' + SystemUtil::DoubleToText(addTotal));
    }
    m_strTypeData = Join(records, L"$");
    if (m_strTypeData.empty()) return Refuse(L"Не задано ни одного типа прокладки.");
    return true;
}

void CDialogElsectOptions::OnAdd() {
    const POSITION row = list_.InsertFRow(kRootRow, FLIP_FIRST);
    list_.SetFItemData(row, 0, ToInt(CDrawEntity::MakeTimeStamp()));
    list_.Select(row);
}
}  // namespace tabulon
