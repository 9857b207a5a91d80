/*
 * Serves both as a dialog of its own and as a tab, told apart by StandAlone: a page by itself
 * loads its settings when it opens, while a tab shows the values its members already hold. Values
 * pass between the stored settings, the option text and the controls, and the two ";"-separated
 * lists are also kept split in materials and embeddedParts. The precision text goes through
 * ClearIfNotNumeric wherever it is read or written. The overrides live in a second dialog that is
 * loaded on demand and saved along with the page.
 */
#include "Tabulon/TakeOff/Sheets/DialogOptVyb.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/TakeOff/DialogTSMOptions.h"
#include "Tabulon/TakeOff/Sheets/DialogOptVE.h"

namespace tabulon {
namespace {

using C = CDialogOptVyb;
constexpr std::wstring_view kSettingsSection = L"Settings";

using namespace ui;

const DialogTemplate kTemplate{
    255, L"Настройки-Выборка",
    Column{Row{Column{Row{L"Точка вставки", DropList(C::kInsertCorner).Grow()},
                      Row{L"Высота заголовка", Edit(C::kHeaderHeight).Chars(8), Stretch()},
                      Row{Check(C::kCaptionOn, L"Подписать"), Edit(C::kCaption).Grow()},
                      Row{L"Игнорировать разделы", Edit(C::kIgnored).Grow()},
                      Check(C::kTotalColumn, L"Столбец \"Общий расход\""), Check(C::kTotalsRow, L"Строка итогов"),
                      Check(C::kEmptyColumn, L"Добавлять пустой столбец перед итоговыми стобцами"),
                      Row{Check(C::kMassAsBlock, L"Массу вставлять блоком"), DropList(C::kMassBlock).Grow()},
                      Row{Label(C::kMarksCountLabel, L"Количество марок элементов"), DropList(C::kMarksCount).Grow()},
                      Row{L"Точность", Combo(C::kPrecision).Sorted().Chars(12), Stretch()}},
               Column{Check(C::kSortKonstr, L"Сортировать по конструкциям"), Check(C::kTonnes, L"Считать в тоннах"),
                      Group{L"Материалы", DropList(C::kMaterials).Grow(),
                            Row{Label(C::kMaterialListLabel, L"Список"), Edit(C::kMaterialList).Grow()}}
                          .Id(C::kMaterialsGroup),
                      Row{L"Закладные", Edit(C::kEmbeddedList).Grow()},
                      Group{L"Масштаб", Radio(C::kScaleAsSpec, L"Как задано для спецификации"),
                            Radio(C::kScaleAsPicked, L"Как у выбранных записей")}
                          .Id(C::kScaleGroup),
                      Row{L"Марка по умолчанию", Edit(C::kDefaultMark).Grow()}}},
           Row{Button(C::kMoreSettings, L"Еще настройки"), Button(C::kOverrides, L"Переопределения"),
               Button(C::kSaveDefault, L"Сохранить по умолчанию"), Stretch(), DefaultButton(IDOK, L"OK"),
               Button(IDCANCEL, L"Отмена")}}};

// The position is the value stored in m_nInsPt, so the default of 1 means the upper right corner.
constexpr const wchar_t* kCorners[] = {L"Левый верхний угол", L"Правый верхний угол", L"Правый нижний угол",
                                       L"Левый нижний угол"};
// Positions in this array and the next are the values of m_nColKonstr and m_nIncMat; both default
// to the first row.
constexpr const wchar_t* kMarksCounts[] = {L"Игнорировать", L"Вывести столбцом", L"Учесть", L"Учесть и вывести"};
constexpr const wchar_t* kMaterialChoices[] = {L"Учитывать", L"Не учитывать", L"Только материалы"};

void FillCombo(CComboBox& combo, std::initializer_list<const wchar_t*> items) {
    // Emptied first so that positions start at 0 and match the stored indexes.
    combo.ResetContent();
    for (const wchar_t* item : items) combo.AddString(item);
}

}  // namespace

CDialogOptVyb::CDialogOptVyb(CWnd* parent)
    : CSheetOptionsPage(kTemplate, kSettingsSection, kSaveDefault, kMoreSettings, parent), overridesDialog(this) {
    OnClick(kOverrides, [this] {
        // Only the first press reads the overrides; later presses show the dialog with what it
        // holds.
        LoadOverrides();
        overridesDialog.DoModal();
    });
}

void CDialogOptVyb::ExchangeSettings(const SettingsExchange& settings) {
    const double height = settings.IsLoading() ? CDrawEntity::GetSettingDouble(kGeneralSection, L"THeigh", 3) : 0;
    settings.Value(L"Vyb_HTextH", m_dHTextH, height);
    settings.Value(L"bVybColKonstr", m_nColKonstr, 0);
    settings.Value(L"DefaultKonstr", m_strDefaultKonstr);
    // The settings hold no flag for the mass block: an empty name means it is off. Saving with the
    // box off therefore clears the name first, and loading sets the flag from the name at the end.
    if (!settings.IsLoading() && !m_bMassBlock) m_strMassBlock.clear();
    settings.Value(L"VybMBlock", m_strMassBlock);
    settings.Value(L"ExludeRazdel", m_strExludeRazdel);
    // One call serves both directions, so the precision is filtered before it can be written and
    // again after it may have been read.
    ClearIfNotNumeric(m_strZnak);
    settings.Value(L"Vyb_Znak", m_strZnak);
    ClearIfNotNumeric(m_strZnak);
    settings.Value(L"InsPtVyb", m_nInsPt, 1);
    settings.Value(L"bCaption", m_bCaption, 1);
    settings.Value(L"Caption", m_strCaption, L"Ведомость расхода стали на элемент, кг.");
    settings.Value(L"MasVyb", m_nMasVyb, 1);
    settings.Value(L"bVybAll", m_bVybAll, 0);
    settings.Value(L"bVybRowItog", m_bVybRowItog, 0);
    settings.Value(L"bVybEmptyCol", m_bVybEmptyCol, 1);
    settings.Value(L"bVybSortKonstr", m_bSortKonstr, 0);
    settings.Value(L"bVybTonna", m_bTonna, 0);
    settings.Value(L"IncVybMat", m_nIncMat, 0);
    settings.Value(L"VybMat", m_strMat, L"Бетон;Щебень;Песок");
    settings.Value(L"VybZakl", m_strZakl, L"Болт;Шпильк;Шайб;Гайк");
    // Needs VybMBlock to be read already. An option text parsed afterwards can still change the
    // flag.
    if (settings.IsLoading()) m_bMassBlock = m_strMassBlock.empty() ? 0 : 1;
}

void CDialogOptVyb::LoadSettings() {
    CSheetOptionsPage::LoadSettings();
    // Split after the base call, because an option text may have replaced both strings.
    // "Бетон;Щебень;Песок" gives three materials.
    materials = SystemUtil::SplitText(m_strMat, L';');
    embeddedParts = SystemUtil::SplitText(m_strZakl, L';');
}

void CDialogOptVyb::LoadOverrides() {
    // A second read would overwrite what the user has changed in the overrides dialog but not yet
    // saved.
    if (overridesLoaded_) return;
    overridesDialog.LoadOverrides();
    overridesLoaded_ = true;
}

void CDialogOptVyb::SaveSettings(bool alsoUserIni) {
    CSheetOptionsPage::SaveSettings(alsoUserIni);
    // Overrides that were never loaded aren't written, so the stored ones stay as they are.
    // OwnsSettings is tested again because the base method returns without a sign that it skipped
    // the save.
    if (OwnsSettings && overridesLoaded_) overridesDialog.SaveOverrides();
}

void CDialogOptVyb::ParseOptString() {
    std::vector<std::wstring> items = SystemUtil::SplitText(OptString, L'$');
    // This text has no letter in front: its first field is the corner index, so it has to start
    // with a digit. A text starting with "V" is ignored here.
    if (items.empty() || items[0].empty() || !IsDigit(items[0][0])) return;
    const auto has = [&](size_t index) { return index < items.size(); };
    // Both helpers leave the member alone when the text is too short to hold the field.
    const auto number = [&](size_t index, int& value) {
        if (has(index)) value = ToInt(items[index]);
    };
    const auto text = [&](size_t index, std::wstring& value) {
        if (has(index)) value = items[index];
    };
    number(0, m_nInsPt);
    if (has(1)) m_dHTextH = SystemUtil::TextToDouble(items[1]);
    number(2, m_bCaption);
    text(3, m_strCaption);
    text(4, m_strExludeRazdel);
    number(5, m_bVybAll);
    number(6, m_bVybRowItog);
    number(7, m_bVybEmptyCol);
    number(8, m_bMassBlock);
    // The flag from field 8 decides whether field 9 is used, so it must be read first. With the
    // flag off, the name loaded from the stored settings stays in the member.
    if (m_bMassBlock) text(9, m_strMassBlock);
    number(10, m_nColKonstr);
    // Unlike the other fields, a missing precision is emptied, not kept. The field has index 11,
    // so a text of 11 fields is one short and the stored precision is dropped.
    m_strZnak = items.size() < 12 ? L"" : items[11];
    number(12, m_bSortKonstr);
    number(13, m_bTonna);
    number(14, m_nIncMat);
    text(15, m_strMat);
    text(16, m_strZakl);
    ClearIfNotNumeric(m_strZnak);
}

std::vector<std::wstring> CDialogOptVyb::OptionFields() {
    ClearIfNotNumeric(m_strZnak);
    // Seventeen fields, whose positions must match the indexes in ParseOptString. The scale choice
    // m_nMasVyb and the default mark m_strDefaultKonstr aren't among them, so they travel only
    // through the stored settings.
    return {std::to_wstring(m_nInsPt),
            SystemUtil::DoubleToText(m_dHTextH),
            std::to_wstring(m_bCaption),
            m_strCaption,
            m_strExludeRazdel,
            std::to_wstring(m_bVybAll),
            std::to_wstring(m_bVybRowItog),
            std::to_wstring(m_bVybEmptyCol),
            std::to_wstring(m_bMassBlock),
            m_strMassBlock,
            std::to_wstring(m_nColKonstr),
            m_strZnak,
            std::to_wstring(m_bSortKonstr),
            std::to_wstring(m_bTonna),
            std::to_wstring(m_nIncMat),
            m_strMat,
            m_strZakl};
}

void CDialogOptVyb::DoDataExchange(CDataExchange& dx) {
    DDX_CBIndex(dx, kInsertCorner, m_nInsPt);
    DDX_Text(dx, kHeaderHeight, m_dHTextH);
    DDX_Check(dx, kCaptionOn, m_bCaption);
    DDX_Text(dx, kCaption, m_strCaption);
    DDX_Text(dx, kIgnored, m_strExludeRazdel);
    DDX_Check(dx, kTotalColumn, m_bVybAll);
    DDX_Check(dx, kTotalsRow, m_bVybRowItog);
    DDX_Check(dx, kEmptyColumn, m_bVybEmptyCol);
    DDX_Check(dx, kMassAsBlock, m_bMassBlock);
    DDX_CBIndex(dx, kMarksCount, m_nColKonstr);
    DDX_Check(dx, kSortKonstr, m_bSortKonstr);
    DDX_Check(dx, kTonnes, m_bTonna);
    DDX_CBIndex(dx, kMaterials, m_nIncMat);
    DDX_Text(dx, kMaterialList, m_strMat);
    DDX_Text(dx, kEmbeddedList, m_strZakl);
    // Bound through the first button of the group: 0 is the scale of the specification, 1 that of
    // the picked records.
    DDX_Radio(dx, kScaleAsSpec, m_nMasVyb);
    DDX_Text(dx, kDefaultMark, m_strDefaultKonstr);
    // The mass block and the precision have no binding above, so they are read by hand here;
    // OnInitDialog puts them into their controls.
    if (dx.IsSaving()) {
        // The block is chosen only on the page by itself; the tab keeps what is stored.
        if (StandAlone) m_strMassBlock = m_bMassBlock ? GetDlgItemText(kMassBlock) : L"";
        m_strZnak = Trim(GetDlgItemText(kPrecision));
        ClearIfNotNumeric(m_strZnak);
        // Keeps the split lists in step with the texts just read from the controls.
        materials = SystemUtil::SplitText(m_strMat, L';');
        embeddedParts = SystemUtil::SplitText(m_strZakl, L';');
    }
}

bool CDialogOptVyb::OnInitDialog() {
    if (StandAlone) LoadSettings();
    // The lists are filled before the base call, which selects rows by the indexes held in the
    // members.
    FillCombo(Item<CComboBox>(kInsertCorner), {kCorners[0], kCorners[1], kCorners[2], kCorners[3]});
    FillCombo(Item<CComboBox>(kMarksCount), {kMarksCounts[0], kMarksCounts[1], kMarksCounts[2], kMarksCounts[3]});
    FillCombo(Item<CComboBox>(kMaterials), {kMaterialChoices[0], kMaterialChoices[1], kMaterialChoices[2]});
    CDialog::OnInitDialog();
    if (StandAlone) {
        // The scale and the overrides are offered only on the tab.
        ShowDlgItem({kScaleAsSpec, kScaleAsPicked, kScaleGroup, kOverrides}, false);
        auto& blocks = Item<CComboBox>(kMassBlock);
        CDrawEntity::FillBlockFileCombo(L"qnMass", blocks, BlockListMode::kFileTitles);
        // A name that is empty or no longer in the list falls back to the first row, so the list
        // doesn't open blank when it has rows.
        const int stored = m_strMassBlock.empty() ? -1 : blocks.FindStringExact(-1, m_strMassBlock);
        blocks.SetCurSel(stored < 0 ? 0 : stored);
    } else {
        // The mass blocks are a choice of the sheet drawn by itself.
        ShowDlgItem({IDOK, IDCANCEL, kMarksCountLabel, kMarksCount, kSaveDefault, kMoreSettings, kSortKonstr, kTonnes,
                     kMaterialsGroup, kMaterialListLabel, kMaterialList, kMaterials, kMassAsBlock, kMassBlock},
                    false);
    }
    ShowPrecision(Item<CComboBox>(kPrecision), m_strZnak);
    return true;
}

void CDialogOptVyb::OnOK() {
    // OK passes true, so it stores the same as the button that saves the defaults, where the base
    // class would pass false. A refused value keeps the page open.
    if (!Apply(true)) return;
    EndDialog(IDOK);
}

}  // namespace tabulon
