#include "Shared/Controls/Dialog1.h"

#include "Shared/Foundation/DrawEntity.h"

namespace {

constexpr LayerChoice kTableLayer{206, 201};
constexpr LayerChoice kFormatLayer{208, 202};

enum Control {
    kBelow10 = 233,
    kBelow100 = 234,
    kUpTo1000 = 235,
    kAbove1000 = 236,
    kKeepZeros = 237,
    kDatabaseAsIs = 238,
    kHeaderHeight = 242,
    kBelow1 = 243,
    kBelow01 = 244,
    kRoundUp = 245,
    kComma = 271,
    kLocalize = 282,
    kRoundItems = 296,
};

using namespace ui;

Element MassGroup() {
    const auto digits = [](int id) { return Edit(id).Chars(3).AlignCenter(); };
    return Group{L"Точность массы (кол-во знаков), кг.",
                 Grid{Row{L"до 0.1", L"0.1- 0.99", L"1- 10", L"10 - 99", L"100 - 1000", L"> 1000"},
                      Row{digits(kBelow01), digits(kBelow1), digits(kBelow10), digits(kBelow100), digits(kUpTo1000),
                          digits(kAbove1000)}},
                 Check(kRoundUp, L"Округлять в бОльшую сторону"),
                 Check(kKeepZeros, L"Дополнять 0 до количества знаков"),
                 Check(kDatabaseAsIs, L"Не изменять массу, взятую из базы"),
                 Check(kRoundItems, L"И при расчете массы изделий").Indent(),
                 Check(kComma, L"Запятая в качестве разделителя")};
}

}  // namespace

const DialogTemplate CDialog1::kTemplate{
    215, L"Настройки",
    Column{
        Group{L"Таблицы, спецификации, форматы",
              Row{LayerGroup(L"Слой для таблиц и спецификаций", kTableLayer),
                  LayerGroup(L"Слой для форматов", kFormatLayer)},
              PenGroups(kMainLines), PenGroups(kThinLines), PenGroups(kTexts)},
        Row{TextStyleGroup({Row{L"Высота", Edit(kTextHeight)}, Row{L"Заголовка", Edit(kHeaderHeight)}}), MassGroup()},
        Row{Check(kLocalize, L"Локализовать таблицы"), Stretch(), SaveDefaultButton(), DefaultButton(IDOK, L"OK")},
    }};

CDialog1::CDialog1(CWnd* parent) : CLineSettingsPage(kTemplate, L"", parent) {
    AddLayerChoice(kTableLayer, L"LaySpec");
    AddLayerChoice(kFormatLayer, L"LayFormat");
}

void CDialog1::DoDataExchange(CDataExchange& dx) {
    CLineSettingsPage::DoDataExchange(dx);
    DDX_Text(dx, kHeaderHeight, m_dTHeighH);
    DDX_Text(dx, kBelow01, m_mass.below01);
    DDX_Text(dx, kBelow1, m_mass.below1);
    DDX_Text(dx, kBelow10, m_mass.below10);
    DDX_Text(dx, kBelow100, m_mass.below100);
    DDX_Text(dx, kUpTo1000, m_mass.upTo1000);
    DDX_Text(dx, kAbove1000, m_mass.above1000);
    DDX_Check(dx, kRoundUp, m_mass.roundUp);
    DDX_Check(dx, kKeepZeros, m_mass.keepZeros);
    DDX_Check(dx, kDatabaseAsIs, m_mass.databaseMassesAsIs);
    DDX_Check(dx, kRoundItems, m_mass.roundItemMasses);
    DDX_Check(dx, kComma, m_mass.comma);
    DDX_Check(dx, kLocalize, m_bLocTable);
}

bool LocalizesTables() {
    // The switch is the user's own setting, also while the tables read "tsm.ini" in place of the user's file.
    const UserIniScope own(CDrawEntity::GetOwnUserIniPath());
    return CDrawEntity::GetSettingInt(kGeneralSection, L"bLocTable", 0) != 0;
}

void CDialog1::ExchangeSettings(const SettingsExchange& settings) {
    CLineSettingsPage::ExchangeSettings(settings);
    ExchangeMassPrecision(settings, m_mass);
    settings.Value(L"THeighH", m_dTHeighH, 5);
    settings.Value(L"bLocTable", m_bLocTable, false);
}
