/*
 * Holds the options of the metal specification and moves them between the stored settings, the
 * controls of the page and one "$"-separated text. ExchangeSettings serves both loading and
 * saving, while OptionFields and ParseOptString write and read the text by position, so their
 * orders must stay the same. The precision is a text in which empty stands for the "<Настройки>"
 * entry, and each of these paths passes it through ClearIfNotNumeric.
 */
#include "Tabulon/TakeOff/DialogTSMOptions.h"

#include <iterator>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

using C = CDialogTSMOptions;
// The leading "<" is what makes ClearIfNotNumeric turn this entry into an empty precision; a label
// beginning with a digit would be kept as a value.
constexpr std::wstring_view kSpecsEntry = L"<Настройки>";
// The column layouts of the technical specification, in the order of their "TSM_KolLen" values.
constexpr const wchar_t* kColumnLayouts[] = {L"По СТБ без столбцов \"Длина\" и \"Количество\"", L"СТБ 21.504-2005",
                                             L"ГОСТ 21.502—2016"};

using namespace ui;

const DialogTemplate kTemplate{
    440, L"Настройки",
    Column{Row{Group{L"Текст", Row{L"Высота текста (массы)", Edit(C::kMassHeight)},
                     Row{L"Высота заголовка", Edit(C::kCaptionHeight)},
                     Row{L"Высота Мтекста (наименования)", Edit(C::kNameHeight)},
                     Row{L"Межстрочный интервал  Мтекста", Edit(C::kLineSpacing)},
                     Row{L"Отступы Мтекста", Edit(C::kNameMargin)}},
               Group{L"Таблица", Row{L"Столбцы по ", DropList(C::kColumnVariant).Grow()},
                     Check(C::kAreaColumn, L"Формировать столбец \"Площадь покраски\""),
                     Check(C::kTotalsRows, L"Формировать итоговые строки по профилям и сталям"),
                     Check(C::kStructuresRow, L"Формировать итоговую строку \"Масса конструкций\""),
                     Check(C::kBlankRow, L"Добавлять пустую строку для каждой марки стали"),
                     Check(C::kSteelWithoutGost, L"Сталь записывать без ГОСТа"),
                     Check(C::kStripAsterisk, L"Убирать \"звёздочку\" из ГОСТов"),
                     Check(C::kSteelLine, L"Стали разделять основной линией"),
                     Check(C::kNumberEmpty, L"Нумеровать пустые строки"),
                     Check(C::kSortKonstr, L"Сортировать по конструкциям"),
                     Check(C::kTopLeft, L"Точка вставки таблицы - левый верхний угол (иначе, правый)")}},
           Row{Check(C::kCaptionOn, L"Подписать"), Edit(C::kCaption).Grow()},
           Row{L"Игнорировать разделы", Edit(C::kIgnored).Grow()},
           Row{L"Точность", Combo(C::kPrecision).Sorted().Chars(12), Stretch()},
           Row{Button(C::kMoreSettings, L"Еще настройки"), Button(C::kSaveDefault, L"Сохранить по умолчанию"),
               Stretch(), DefaultButton(IDOK, L"OK"), Button(IDCANCEL, L"Отмена")}}};

}  // namespace

void FillPrecisionCombo(CComboBox& combo, bool withSpecsEntry) {
    const std::wstring list = CDrawEntity::GetSettingString(kGeneralSection, L"Precision", L"0;1;2;2.6;3;3.6;4;5");
    combo.ResetContent();
    for (const std::wstring& piece : SystemUtil::SplitText(list, L';')) {
        if (!Trim(piece).empty()) combo.AddString(Trim(piece));
    }
    // The page's combo box is sorted and AddString would place the entry by its text; InsertString
    // puts it at index 0 regardless, where ShowPrecision selects it.
    if (withSpecsEntry) combo.InsertString(0, kSpecsEntry);
}

// Filling comes first because resetting a combo box also clears its edit text. A precision missing
// from the list, such as 3.2, is still shown as typed text.
void ShowPrecision(CComboBox& combo, const std::wstring& precision) {
    FillPrecisionCombo(combo, true);
    if (precision.empty()) {
        combo.SetCurSel(0);
    } else {
        combo.SetWindowText(precision);
    }
}

// Just the first character is tested: "2.6" stays, while "-1" and " 3" are emptied, so the page
// trims its text beforehand.
void ClearIfNotNumeric(std::wstring& text) {
    if (!text.empty() && !IsDigit(text[0])) text.clear();
}

CDialogTSMOptions::CDialogTSMOptions(CWnd* parent)
    : CSheetOptionsPage(kTemplate, kTsmSection, kSaveDefault, kMoreSettings, parent) {}

void CDialogTSMOptions::ExchangeSettings(const SettingsExchange& settings) {
    settings.Value(L"TSM_HText", m_dHText, 3.0);
    settings.Value(L"TSM_HTextH", m_dHTextH, 5.0);
    settings.Value(L"TSM_HMText", m_dHMText, 3.0);
    settings.Value(L"TSM_LSpace", m_dLSpace, 1.0);
    settings.Value(L"TSM_DMText", m_dDMText, 0.0);
    settings.Value(L"TSM_ItRows", m_bItRows, 0);
    settings.Value(L"TSM_ItRowMK", m_bItRowMK, 1);
    settings.Value(L"TSM_Area", m_bArea, 0);
    settings.Value(L"TSM_KolLen", m_nKolLen, 0);
    settings.Value(L"TSM_AddRow", m_bAddRow, 1);
    settings.Value(L"TSM_SteelGost", m_bSteelGost, 0);
    settings.Value(L"TSM_Zvezd", m_bZvezd, 0);
    settings.Value(L"TSM_NumEmpty", m_bNumEmpty, 0);
    settings.Value(L"TSM_SteelLine", m_bSteelLine, 0);
    settings.Value(L"TSM_bCaption", m_bCaption, 1);
    settings.Value(L"TSM_Caption", m_strCaption, L"Техническая спецификация металла");
    const std::wstring ignoredDefault =
        settings.IsLoading() ? CDrawEntity::GetSettingString(L"Settings", L"ExludeRazdel") : L"";
    settings.Value(L"TSM_ExludeRazdel", m_strExludeRazdel, ignoredDefault);
    settings.Value(L"TSM_SortKonstr", m_bSortKonstr, 0);
    settings.Value(L"TSM_Align", m_bAlign, 0);
    // Cleans the member before it is saved; the second call, after the exchange, cleans what was
    // loaded.
    ClearIfNotNumeric(m_strZnak);
    const std::wstring precisionDefault =
        settings.IsLoading() ? CDrawEntity::GetSettingString(kGeneralSection, L"TSM_ZNAK2", L"3") : L"";
    settings.Value(L"TSM_KZnak", m_strZnak, precisionDefault);
    ClearIfNotNumeric(m_strZnak);
}

// Gives "T" and then five reals, ten integers, three texts and two integers. ParseOptString finds
// them by index, so a new option belongs at the end of both methods.
std::vector<std::wstring> CDialogTSMOptions::OptionFields() {
    std::vector<std::wstring> fields{L"T"};
    for (double value : {m_dHText, m_dHTextH, m_dHMText, m_dLSpace, m_dDMText}) {
        fields.push_back(SystemUtil::DoubleToText(value));
    }
    for (int value : {m_bItRows, m_bItRowMK, m_bArea, m_nKolLen, m_bAddRow, m_bSteelGost, m_bZvezd, m_bNumEmpty,
                      m_bSteelLine, m_bCaption}) {
        fields.push_back(std::to_wstring(value));
    }
    ClearIfNotNumeric(m_strZnak);
    for (const std::wstring& text : {m_strCaption, m_strExludeRazdel, m_strZnak}) fields.push_back(text);
    fields.push_back(std::to_wstring(m_bSortKonstr));
    fields.push_back(std::to_wstring(m_bAlign));
    return fields;
}

// With the leading "T" removed, index 0 is the text height. From "T$3$5$3$1$0$1" the five reals
// are taken and index 5 sets m_bItRows to 1; the remaining numbers and the caption keep their
// values, while the ignored sections and the precision become empty. A text without "T" or without
// values changes nothing.
void CDialogTSMOptions::ParseOptString() {
    std::vector<std::wstring> pieces = SystemUtil::SplitText(OptString, L'$');
    if (pieces.size() < 2 || !pieces[0].starts_with(L'T')) return;
    pieces.erase(pieces.begin());
    const auto has = [&](size_t index) { return index < pieces.size(); };
    double* reals[] = {&m_dHText, &m_dHTextH, &m_dHMText, &m_dLSpace, &m_dDMText};
    for (size_t i = 0; i < 5; ++i) {
        if (has(i)) *reals[i] = SystemUtil::TextToDouble(pieces[i]);
    }
    int* ints[] = {&m_bItRows,    &m_bItRowMK, &m_bArea,     &m_nKolLen,    &m_bAddRow,
                   &m_bSteelGost, &m_bZvezd,   &m_bNumEmpty, &m_bSteelLine, &m_bCaption};
    for (size_t i = 0; i < 10; ++i) {
        if (has(5 + i)) *ints[i] = ToInt(pieces[5 + i]);
    }
    if (has(15)) m_strCaption = pieces[15];
    m_strExludeRazdel = has(16) ? pieces[16] : L"";
    m_strZnak = has(17) ? pieces[17] : L"";
    if (has(18)) m_bSortKonstr = ToInt(pieces[18]);
    if (has(19)) m_bAlign = ToInt(pieces[19]);
    ClearIfNotNumeric(m_strZnak);
}

// With three layouts, 0 to 2 pass, and -1 or 3 gives 0. The member itself is not corrected, so
// code that needs a valid index must ask here.
int CDialogTSMOptions::ColumnLayout() const {
    return m_nKolLen >= 0 && m_nKolLen < static_cast<int>(std::size(kColumnLayouts)) ? m_nKolLen : 0;
}

void CDialogTSMOptions::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kMassHeight, m_dHText);
    DDX_Text(dx, kCaptionHeight, m_dHTextH);
    DDX_Text(dx, kNameHeight, m_dHMText);
    DDX_Text(dx, kLineSpacing, m_dLSpace);
    DDX_Text(dx, kNameMargin, m_dDMText);
    DDX_Check(dx, kAreaColumn, m_bArea);
    if (dx.IsSaving()) {
        DDX_CBIndex(dx, kColumnVariant, m_nKolLen);
    } else {
        // Shown through a copy, so that displaying an unlisted value as the first layout does not
        // change m_nKolLen.
        int layout = ColumnLayout();
        DDX_CBIndex(dx, kColumnVariant, layout);
    }
    DDX_Check(dx, kTotalsRows, m_bItRows);
    DDX_Check(dx, kStructuresRow, m_bItRowMK);
    DDX_Check(dx, kBlankRow, m_bAddRow);
    DDX_Check(dx, kSteelWithoutGost, m_bSteelGost);
    DDX_Check(dx, kStripAsterisk, m_bZvezd);
    DDX_Check(dx, kSteelLine, m_bSteelLine);
    DDX_Check(dx, kCaptionOn, m_bCaption);
    DDX_Check(dx, kNumberEmpty, m_bNumEmpty);
    DDX_Check(dx, kSortKonstr, m_bSortKonstr);
    DDX_Check(dx, kTopLeft, m_bAlign);
    DDX_Text(dx, kCaption, m_strCaption);
    DDX_Text(dx, kIgnored, m_strExludeRazdel);
    // The precision is read here but shown by ShowPrecision from OnInitDialog, because an empty
    // one appears as a list entry and not as empty text.
    if (dx.IsSaving()) {
        m_strZnak = Trim(GetDlgItemText(kPrecision));
        ClearIfNotNumeric(m_strZnak);
    }
}

bool CDialogTSMOptions::OnInitDialog() {
    LoadSettings();
    // The layouts must be in the list before the base call, whose exchange selects one of them by
    // index.
    auto& variants = Item<CComboBox>(kColumnVariant);
    variants.ResetContent();
    for (const wchar_t* text : kColumnLayouts) variants.AddString(text);
    CDialog::OnInitDialog();
    ShowPrecision(Item<CComboBox>(kPrecision), m_strZnak);
    return true;
}

}  // namespace tabulon
