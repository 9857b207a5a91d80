// The settings of the element schedule (page 296 "Настройки"): what the force columns are filled with, the group of
// constructions, the note, the caption and the insertion corner. A managed specification carries them in one option
// text, "V" and eight "$"-separated values, which wins over the stored settings while it is set.
#pragma once

#include <string>

#include "Tabulon/TakeOff/SheetOptionsPage.h"

namespace tabulon {

class CDialogOptVE : public CSheetOptionsPage {
public:
    enum Control {
        kFillSymbol = 422,
        kKonstrGroup = 423,
        kNoteContent = 245,
        kCaptionOn = 301,
        kCaption = 302,
        kHeaderHeight = 406,
        kIgnored = 410,
        kTopLeft = 323,
        kSaveDefault = 316,
        kMoreSettings = 308,
    };

    explicit CDialogOptVE(CWnd* parent = nullptr);

    void ParseOptString() override;

    std::wstring m_strUs = L"-";
    std::wstring m_strGrp;
    int m_nIPrim = 0;
    int m_bCaption = 1;
    std::wstring m_strCaption = L"Ведомость элементов";
    double m_dHTextH = 3;
    std::wstring m_strExludeRazdel;
    int m_bAlign = 0;

protected:
    void ExchangeSettings(const SettingsExchange& settings) override;
    std::vector<std::wstring> OptionFields() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};

}  // namespace tabulon
