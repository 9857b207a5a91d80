#include "Tabulon/Cables/DialogElSect.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableRecalc.h"
#include "Tabulon/Cables/DialogElsectOptions.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Core/EditorReactor.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kElectrical = L"Electrical";

using namespace ui;
const DialogTemplate kTemplate{
    CDialogElSect::kTemplateId, L"Участок",
    Column{
        Row{Column{Label(L"Тип прокладки"), ListBox(CDialogElSect::kTypes).Width(150).Lines(6)},
            Column{Row{L"Площадь сечения, мм. кв.", Stretch(), Edit(CDialogElSect::kArea).Width(80)},
                   Row{L"Обозначение участка", Stretch(), Edit(CDialogElSect::kPos).Width(80)},
                   Row{Check(CDialogElSect::kVerticalHeight, L"Вертикальный высотой, м."), Stretch(),
                       Edit(CDialogElSect::kHeight).Width(80)},
                   Row{L"Добавить длины, м.", Stretch(), Edit(CDialogElSect::kAddedLength).Width(80)}}},
        Control<CListCtrl>(CDialogListSelect::kList).Size(420, 150),
        Row{Button(CDialogElSect::kOptions, L"Настройки"), Button(CDialogElSect::kClear, L"Очистить"),
            Button(CDialogElSect::kMarker, L"Блок-маркер"), Stretch(), DefaultButton(IDOK, L"OK"),
            Button(IDCANCEL, L"Отмена")},
    }};

// ";" ends an item of the stored data text.
bool HasSeparator(std::initializer_list<const std::wstring*> texts) {
    return std::ranges::any_of(texts, [](const std::wstring* text) { return Contains(*text, L";"); });
}

}  // namespace

CDialogElSect::CDialogElSect(CWnd* parent) : CDialogListSelectDb(kTemplate, parent) {
    m_strCaption = L"Участок";
    SetPersistenceName(L"Quorin++:ElSect");
    OnDoubleClick(kTypes, [this] { PostCommand(IDOK); });
    OnClick(kVerticalHeight, [this] { EnableControls(); });
    OnClick(kOptions, &CDialogElSect::OnOptions);
    OnClick(kClear, &CDialogElSect::OnClear);
    OnClick(kMarker, [this] {
        markerWanted = true;
        EndDialog(kMarker);
    });
}

// A picked piece shows its own values, so nothing is loaded over them; the layer is the one cable sections are put on.
void CDialogElSect::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kElectrical);
    if (settings.IsLoading()) {
        if (editedPiece) return;
        m_strLayer = GetElSectLayer();
    }
    settings.Value(L"ElSect_Type", m_strType);
}

void CDialogElSect::DoDataExchange(CDataExchange& dx) {
    CDialogListSelectDb::DoDataExchange(dx);
    DDX_Control(dx, kTypes, types_);
    DDX_Text(dx, kArea, m_strArea);
    DDX_Text(dx, kPos, m_strPos);
    DDX_Text(dx, kHeight, m_strHeight);
    DDX_Text(dx, kAddedLength, m_strAddedLength);
    DDX_Check(dx, kVerticalHeight, m_bVertical);
}

bool CDialogElSect::OnInitDialog() {
    if (!editedPiece) allSections_ = CollectSections(false).value_or(SectionList());
    DocData().LoadLayingTypes();
    CDialogListSelectDb::OnInitDialog();
    FillTypeList();
    if (editedPiece)
        for (const POSITION row : m_List.GetFChildren()) m_List.Collapse(row, false);
    EnableControls();
    EnableDlgItem(kOptions, !editedPiece);
    return true;
}

void CDialogElSect::FillTypeList() {
    types_.ResetContent();
    const LayingTypes& types = DocData().layingTypes;
    if (types.empty()) return;
    const int wanted = ToInt(m_strType);
    int selected = 0;
    for (const ElSectType& type : types) {
        const int index = types_.AddString(type.name, type.number);
        if (type.number == wanted && !m_strType.empty()) selected = index;
    }
    types_.SetCurSel(selected);
}

void CDialogElSect::EnableControls() {
    EnableDlgItem(kVerticalHeight, !editedPiece);
    EnableDlgItem(kHeight, IsDlgButtonChecked(kVerticalHeight));
}

void CDialogElSect::InitColumns() {
    m_strColumn = L"Позиция";
    AddColumns({{L"Наименование", 150}});
}

void CDialogElSect::FillList() {
    if (!editedPiece) return;
    CDocData& data = DocData();
    data.CollectFieldRows();
    cables_ = CollectCables(false).value_or(CableList());
    SectionList own{*editedPiece};
    AssignCablesToSections(own, cables_);
    cableRecords_.clear();
    FillCableRows(own.front(), cables_, cableRecords_, kRootRow);
}

bool CDialogElSect::GetData() {
    if (const int selected = types_.GetCurSel(); selected >= 0)
        m_strType = std::to_wstring(types_.GetItemData(selected));
    if (!UpdateData()) return false;
    if (HasSeparator({&m_strArea, &m_strPos, &m_strHeight, &m_strAddedLength}))
        return Refuse(L"Символ \";\" в данных участка недопустим.");
    if (editedPiece || m_strPos.empty()) return true;
    const bool drawnBefore =
        std::ranges::any_of(allSections_, [this](const ElSectPiece& piece) { return piece.pos == m_strPos; });
    return !drawnBefore ||
           MessageBox(
               L"Участок с таким номером позиции уже вычерчен. Хотите вычертить еще один участок с таким же "
               L"номером?",
               MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CDialogElSect::OnOptions() {
    CDocData& data = DocData();
    CDialogElsectOptions options(this);
    if (!data.layingTypes.empty()) {
        options.m_bSquare = data.layingTypes[0].squareFill;
        options.m_nDecimals = data.layingTypes[0].lengthDecimals;
        options.m_bRound05 = data.layingTypes[0].roundTo05;
    }
    if (options.DoModal() != IDOK) return;
    GetData();
    CDrawEntity::SetSettingInt(kElectrical, L"ElCable_Round", options.m_nDecimals);
    CDrawEntity::SetSettingInt(kElectrical, L"ElCable_Round05", options.m_bRound05);
    CDrawEntity::SetSettingInt(kElectrical, L"ElCable_Square", options.m_bSquare);
    LayingTypes former = std::exchange(data.layingTypes, {});
    data.LoadLayingTypes(options.m_strTypeData);
    if (data.layingTypes.empty()) {
        MessageBox(L"Ошибка создания массива типов участков.");
        data.layingTypes = std::move(former);
        return;
    }
    CDrawEntity::SetSettingString(kElectrical, L"ElSect_TypeData", options.m_strTypeData);
    FillTypeList();
}

void CDialogElSect::OnClear() {
    if (MessageBox(L"Вы действительно хотите очистить выбранный участок от кабелей?", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    const auto clear = [this](POSITION row) {
        const int index = m_List.GetFItemData(row, 0);
        if (index < 0 || index >= std::ssize(cableRecords_)) return;
        // A cable that runs along other sections too goes as a whole.
        if (CDrawEntity::EraseObject(cableRecords_[index].objectId)) m_List.DeleteFRow(row);
    };
    for (const POSITION row : m_List.GetFChildren()) {
        if (m_List.GetFChildCount(row) == 0) {
            clear(row);
            continue;
        }
        for (const POSITION cable : m_List.GetFChildren(row)) clear(cable);
        if (m_List.GetFChildCount(row) == 0) m_List.DeleteFRow(row);
    }
}

}  // namespace tabulon
