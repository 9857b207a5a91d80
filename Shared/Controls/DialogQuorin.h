// The base of the product's dialogs. OK runs GetData, CheckData and EndOk, which stores the settings in the drawing;
// "Сохранить по умолчанию" stores them for other drawings too. With the two collapse controls, the part of the dialog
// below the line can be folded away. A jig draws with the properties of its settings dialog.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Shared/Foundation/SettingsExchange.h"

enum CommonControl { kCollapseLine = 10000, kCollapseButton = 10001, kSaveDefaultButton = 10002 };

namespace ui {

// "> <" and OK, and under them the line at which the dialog ends when it is collapsed.
Element CollapseBar();
Element SaveDefaultButton();
// "Сохранить по умолчанию" at the left and OK at the right.
Element SaveDefaultAndOk();

}  // namespace ui

// Tells the user what is wrong with the input, and returns false: `return Refuse(L"...");`
bool Refuse(std::wstring_view message);

// Exchanges a drawing scale. One that is not positive would spoil every later symbol and table, and is refused.
void DDX_Scale(CDataExchange& dx, int id, double& scale);

class CDialogQuorin : public CGcUiDialog {
public:
    explicit CDialogQuorin(TemplateRef dialogTemplate, CWnd* parent = nullptr);
    ~CDialogQuorin() override;

    // By default both go through ExchangeSettings.
    virtual void LoadSettings();
    virtual void SaveSettings(bool asDefault);

    int m_nWidTL = kKeepCurrent;  // lineweights and colours of thin lines and of texts
    int m_nWidTT = kKeepCurrent;
    int m_nColTL = kKeepCurrent;
    int m_nColTT = kKeepCurrent;
    std::wstring m_strLayer;     // empty or beginning with "*": the current layer
    GcDbObjectId m_idTextStyle;  // null: the current style
    double m_dWFactor = kFromTextStyle;
    double m_dOblique = kFromTextStyle;  // degrees
    double m_dTHeigh = 3;                // on paper

protected:
    virtual void ExchangeSettings(const SettingsExchange&) {}
    // Each returns false to leave the dialog open, having told the user why.
    virtual bool GetData() { return UpdateData(); }
    virtual bool CheckData() { return true; }
    virtual bool EndOk();

    // Loads the settings and shows them.
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnBnClickedOk();
    // False when the template lacks the collapse controls.
    bool Collapse(bool collapse);

    // Non-zero: shown in full. All dialogs share it through the user's settings, written back when a dialog object
    // goes; a dialog with a key of its own puts the shared value back before that.
    int m_nMaxDial;

private:
    void OnCollapse();
    void OnSaveDefault();
    void PlaceOnScreen(const CRect& rect);

    CRect m_rcSaved;  // the full size on the screen, remembered when collapsing
};
