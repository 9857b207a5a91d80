// Composes the text of an element from the parameters that an INI file describes, one row for each.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Tabulon/Databases/IniParameters.h"

namespace tabulon {

// A dialog whose controls are known only when it is needed. It has a template of its own.
class CGeneratedDialog : public CDialog {
protected:
    CGeneratedDialog(int id, std::wstring_view caption, std::vector<ui::Element> rows, CWnd* parent);

private:
    CGeneratedDialog(std::unique_ptr<DialogTemplate> dialogTemplate, CWnd* parent);

    std::unique_ptr<DialogTemplate> ownTemplate_;
};

class CDialogItemIni : public CGeneratedDialog {
public:
    explicit CDialogItemIni(const IniElement& element, CWnd* parent = nullptr);

    std::wstring text;  // the current text, and after OK the new one

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ChooseSeveral(int row);

    IniElement element_;
};

// One check box for each value of a parameter that may have several.
class CDialogItemCheck : public CGeneratedDialog {
public:
    explicit CDialogItemCheck(const IniParameter& parameter, CWnd* parent = nullptr);

    std::wstring text;  // the chosen values, joined

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    IniParameter parameter_;
};

}  // namespace tabulon
