// The settings of the steel consumption per element (page 255 "Настройки-Выборка"): the corner and caption of the
// sheet, its totals, the mass blocks, how the marks are counted, the precision and which rows are materials or
// embedded parts. The row editor shows it as its tab "Выборка"; the take-off and the managed specifications show it
// by itself. A managed specification carries the values in one option text of seventeen "$"-separated fields.
#pragma once

#include <string>
#include <vector>

#include "Tabulon/TakeOff/SheetOptionsPage.h"
#include "Tabulon/TakeOff/Sheets/DialogOverVyb.h"

namespace tabulon {

class CDialogOptVyb : public CSheetOptionsPage {
public:
    enum Control {
        kInsertCorner = 245,
        kHeaderHeight = 406,
        kCaptionOn = 301,
        kCaption = 302,
        kIgnored = 410,
        kTotalColumn = 311,
        kTotalsRow = 312,
        kEmptyColumn = 314,
        kMassAsBlock = 439,
        kMassBlock = 207,
        kMarksCountLabel = 442,
        kMarksCount = 246,
        kPrecision = 223,
        kSortKonstr = 313,
        kTonnes = 315,
        kMaterialsGroup = 469,
        kMaterials = 438,
        kMaterialListLabel = 470,
        kMaterialList = 412,
        kEmbeddedList = 413,
        kScaleGroup = 409,
        kScaleAsSpec = 323,
        kScaleAsPicked = 324,
        kDefaultMark = 408,
        kSaveDefault = 316,
        kMoreSettings = 411,
        kOverrides = 252,
    };

    explicit CDialogOptVyb(CWnd* parent = nullptr);

    void LoadSettings() override;
    // Writes "Overrides" too, but only after LoadOverrides: a page that never read the list must not wipe it.
    void SaveSettings(bool alsoUserIni) override;
    void ParseOptString() override;
    void LoadOverrides();

    int m_nInsPt = 1;
    double m_dHTextH = 3;
    int m_bCaption = 1;
    std::wstring m_strCaption = L"Ведомость расхода стали на элемент, кг.";
    std::wstring m_strExludeRazdel;
    int m_bVybAll = 0;
    int m_bVybRowItog = 0;
    int m_bVybEmptyCol = 1;
    int m_bMassBlock = 0;
    std::wstring m_strMassBlock;
    int m_nColKonstr = 0;
    std::wstring m_strZnak;
    int m_bSortKonstr = 0;
    int m_bTonna = 0;
    int m_nIncMat = 0;
    std::wstring m_strMat = L"Бетон;Щебень;Песок";
    std::wstring m_strZakl = L"Болт;Шпильк;Шайб;Гайк";
    int m_nMasVyb = 1;
    std::wstring m_strDefaultKonstr;
    std::vector<std::wstring> materials;
    std::vector<std::wstring> embeddedParts;

    int StandAlone = 0;
    CDialogOverVyb overridesDialog;

protected:
    void ExchangeSettings(const SettingsExchange& settings) override;
    std::vector<std::wstring> OptionFields() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // Stores as defaults too.
    void OnOK() override;

private:
    bool overridesLoaded_ = false;
};

}  // namespace tabulon
