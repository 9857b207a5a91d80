/*
 * Carries eight values between the stored settings, the option text and the controls. OnInitDialog
 * loads them into the members before the base class moves them to the controls, and the exchange
 * brings them back when the page is accepted. OptionFields and ParseOptString have to agree on the
 * order of the fields, since the option text names none of them.
 */
#include "Tabulon/TakeOff/Sheets/DialogOptVE.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/TakeOff/DialogTSMOptions.h"

namespace tabulon {
namespace {

using C = CDialogOptVE;

using namespace ui;

const DialogTemplate kTemplate{
    296, L"Настройки",
    Column{Row{L"Столбцы усилий заполнять символом", Edit(C::kFillSymbol).Chars(6), Stretch()},
           Row{L"Группа конструкций (если не задано, не выводится)", Edit(C::kKonstrGroup).Grow()},
           Row{L"В столбец \"Примечание\" заносить", DropList(C::kNoteContent).Grow()},
           Row{Check(C::kCaptionOn, L"Подписать"), Edit(C::kCaption).Grow()},
           Row{L"Высота заголовка", Edit(C::kHeaderHeight).Chars(8), Stretch()},
           Row{L"Игнорировать ГОСТы", Edit(C::kIgnored).Grow()},
           Check(C::kTopLeft, L"Точка вставки - левый верхний угол (иначе, правый)"),
           Row{Button(C::kMoreSettings, L"Еще настройки"), Button(C::kSaveDefault, L"Сохранить по умолчанию"),
               Stretch(), DefaultButton(IDOK, L"OK"), Button(IDCANCEL, L"Отмена")}}};

// The position in this array is the value kept in m_nIPrim, for example 3 for "Количество и
// массу". Reordering the rows would change the meaning of values already saved.
constexpr const wchar_t* kNoteChoices[] = {L"Пусто",       L"Длину",     L"Массу единицы", L"Количество и массу",
                                           L"Массу общую", L"Примечание"};

}  // namespace

CDialogOptVE::CDialogOptVE(CWnd* parent)
    : CSheetOptionsPage(kTemplate, kTsmSection, kSaveDefault, kMoreSettings, parent) {}

void CDialogOptVE::ExchangeSettings(const SettingsExchange& settings) {
    settings.Value(L"VE_Us", m_strUs, L"-");
    settings.Value(L"VE_Grp", m_strGrp);
    settings.Value(L"VE_IPrim", m_nIPrim, 0);
    settings.Value(L"VE_bCaption", m_bCaption, 1);
    settings.Value(L"VE_Caption", m_strCaption, L"Ведомость элементов");
    // The default height comes from the general THeigh setting, which is looked up only when
    // loading; a save passes 0 in its place.
    const double height = settings.IsLoading() ? CDrawEntity::GetSettingDouble(kGeneralSection, L"THeigh", 3) : 0;
    settings.Value(L"VE_HTextH", m_dHTextH, height);
    settings.Value(L"VE_ExludeRazdel", m_strExludeRazdel);
    settings.Value(L"VE_Align", m_bAlign, 0);
}

void CDialogOptVE::ParseOptString() {
    std::vector<std::wstring> items = SystemUtil::SplitText(OptString, L'$');
    // A text that doesn't begin with "V" or has no value after it is ignored as a whole, so the
    // members keep what the stored settings gave them.
    if (items.size() < 2 || items[0].empty() || items[0][0] != L'V') return;
    items.erase(items.begin());
    // Indexes count from the first value, as the "V" has been removed. "V$*$A$2" sets m_strUs to
    // "*", m_strGrp to "A" and m_nIPrim to 2, and the other five members stay as they are.
    const auto has = [&](size_t index) { return index < items.size(); };
    if (has(0)) m_strUs = items[0];
    if (has(1)) m_strGrp = items[1];
    if (has(2)) m_nIPrim = ToInt(items[2]);
    if (has(3)) m_bCaption = ToInt(items[3]);
    if (has(4)) m_strCaption = items[4];
    if (has(5)) m_dHTextH = SystemUtil::TextToDouble(items[5]);
    if (has(6)) m_strExludeRazdel = items[6];
    if (has(7)) m_bAlign = ToInt(items[7]);
}

std::vector<std::wstring> CDialogOptVE::OptionFields() {
    // The leading "V" is what ParseOptString looks for. A new value belongs at the end, so that
    // texts already written keep their positions.
    return {L"V",
            m_strUs,
            m_strGrp,
            std::to_wstring(m_nIPrim),
            std::to_wstring(m_bCaption),
            m_strCaption,
            SystemUtil::DoubleToText(m_dHTextH),
            m_strExludeRazdel,
            std::to_wstring(m_bAlign)};
}

void CDialogOptVE::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kFillSymbol, m_strUs);
    DDX_Text(dx, kKonstrGroup, m_strGrp);
    DDX_CBIndex(dx, kNoteContent, m_nIPrim);
    DDX_Check(dx, kCaptionOn, m_bCaption);
    DDX_Text(dx, kCaption, m_strCaption);
    DDX_Text(dx, kHeaderHeight, m_dHTextH);
    DDX_Text(dx, kIgnored, m_strExludeRazdel);
    DDX_Check(dx, kTopLeft, m_bAlign);
}

bool CDialogOptVE::OnInitDialog() {
    // The order matters: the values are loaded, the list gets its rows, and then the base call
    // transfers the values. The index in m_nIPrim can select a row only once the rows exist.
    LoadSettings();
    auto& notes = Item<CComboBox>(kNoteContent);
    notes.ResetContent();
    for (const wchar_t* choice : kNoteChoices) notes.AddString(choice);
    CDialog::OnInitDialog();
    return true;
}

}  // namespace tabulon
