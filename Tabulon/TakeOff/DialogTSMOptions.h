// The options of the technical specification of metal (page 440 "Настройки"): text heights, which summary rows the
// table gets, the caption, the sections to ignore and the precision. A managed specification keeps them in one option
// text, "T" and twenty "$"-separated values, which wins over the stored settings while it is set.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Windows/Controls/ComboBox.h"
#include "Tabulon/TakeOff/SheetOptionsPage.h"

namespace tabulon {

// The INI section of the take-off's own keys and of those of its pages but the steel-consumption one.
inline constexpr std::wstring_view kTsmSection = L"TSM";

// Fills a precision combo box from "General"/"Precision"; with `withSpecsEntry` "<Настройки>" comes first.
void FillPrecisionCombo(CComboBox& combo, bool withSpecsEntry);
// Fills the combo with "<Настройки>" first, and shows the precision, or that entry when it is empty.
void ShowPrecision(CComboBox& combo, const std::wstring& precision);
// Empties a text that does not begin with a digit, so "<Настройки>" stored as a precision reads back as empty.
void ClearIfNotNumeric(std::wstring& text);
class CDialogTSMOptions : public CSheetOptionsPage {
public:
    enum Control {
        kMassHeight = 403,
        kCaptionHeight = 406,
        kNameHeight = 404,
        kLineSpacing = 405,
        kNameMargin = 407,
        kAreaColumn = 311,
        kColumnVariant = 245,
        kTotalsRows = 318,
        kStructuresRow = 319,
        kBlankRow = 312,
        kSteelWithoutGost = 313,
        kStripAsterisk = 320,
        kSteelLine = 315,
        kCaptionOn = 301,
        kNumberEmpty = 314,
        kSortKonstr = 322,
        kTopLeft = 323,
        kCaption = 302,
        kIgnored = 410,
        kPrecision = 223,
        kSaveDefault = 316,
        kMoreSettings = 308,
    };

    explicit CDialogTSMOptions(CWnd* parent = nullptr);

    void ParseOptString() override;
    // The column layout the table is drawn with: a stored value the page does not list is read as the first one.
    int ColumnLayout() const;

    double m_dHText = 3;
    double m_dHTextH = 5;
    double m_dHMText = 3;
    double m_dLSpace = 1;
    double m_dDMText = 0;
    int m_bArea = 0;
    int m_nKolLen = 0;
    int m_bItRows = 0;
    int m_bItRowMK = 1;
    int m_bAddRow = 1;
    int m_bSteelGost = 0;
    int m_bZvezd = 0;
    int m_bSteelLine = 0;
    int m_bCaption = 1;
    int m_bNumEmpty = 0;
    int m_bSortKonstr = 0;
    int m_bAlign = 0;
    std::wstring m_strCaption = L"Техническая спецификация металла";
    std::wstring m_strExludeRazdel;
    std::wstring m_strZnak = L"3";

protected:
    void ExchangeSettings(const SettingsExchange& settings) override;
    std::vector<std::wstring> OptionFields() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};

}  // namespace tabulon
