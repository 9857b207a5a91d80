// "Настройки" of the row editor: the general settings of specifications on the page "Основные". "OK" keeps them in
// the drawing, "Сохранить по умолчанию" in the user's file as well.
#pragma once

#include <string>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/CoolTab.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Tabulon/TakeOff/Sheets/DialogOptVyb.h"

namespace tabulon {

// "Настройки спецификации": scale, text offsets, database folder, rows and the double click.
class CDialogOptions : public CDialog {
public:
    static constexpr int kTemplateId = 251;
    enum Control {
        kScale = 223,
        kOffsetX = 275,
        kOffsetY = 276,
        kDbPath = 251,
        kBrowse = 252,
        kDblClick = 256,
        kSortDict = 274,
        kOneLine = 287,
        kRowHeight = 420,
        kEmptyKolDash = 288,
        kMoreSettings = 308,
        kColumns = 317,
    };

    explicit CDialogOptions(CWnd* parent = nullptr);

    // False, with nothing stored, when a number does not convert.
    bool Apply(bool writeIni);

    double m_dScale = 1;
    double m_dDXText = 2;
    double m_dDYText = 2;
    std::wstring m_strDBPath;
    int m_bDblClick = 1;
    int m_bSortDict = 1;  // set by the editor, which keeps the phrase lists
    int m_bLine8 = 0;
    double m_dHRow = 8;
    int m_bEmtyKol = 1;
    std::wstring m_strM2 = L"м2";  // not shown, and kept as it is

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void ExchangeSettings(const SettingsExchange& settings);
    void OnBrowse();
};

class CDialogMOptions : public CDialog {
public:
    static constexpr int kTemplateId = 254;
    enum Control { kTabs = 228, kSaveDefault = 316 };

    explicit CDialogMOptions(CWnd* parent = nullptr);

    CDialogOptions m_DialogOptions;
    // "Выборка": the steel consumption per element, with its overrides.
    CDialogOptVyb m_DialogVyb;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CCoolTab m_Tab;
};

}  // namespace tabulon
