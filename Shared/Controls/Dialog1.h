// The settings that all tables, specifications and sheet formats share: layers, lines, texts and the way masses are
// written. It serves as a modal dialog and as a page of the product's options.
#pragma once

#include "Shared/Controls/LineSettingsPage.h"
#include "Shared/Foundation/MassPrecision.h"

// The page's "Локализовать таблицы": tables take their captions and column names from the configuration files.
bool LocalizesTables();

class CDialog1 : public CLineSettingsPage {
public:
    static const DialogTemplate kTemplate;

    explicit CDialog1(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;

private:
    MassPrecision m_mass;
    double m_dTHeighH = 5;
    bool m_bLocTable = false;
};
