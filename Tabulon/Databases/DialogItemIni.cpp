#include "Tabulon/Databases/DialogItemIni.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"

namespace tabulon {
namespace {

enum Template { kParametersDialog = 10013, kChoiceDialog = 10014 };
enum Control { kFirstValue = gDynControlIdBase, kFirstLabel = gDynControlIdBase + 1000 };
constexpr int kValueChars = 36;

using namespace ui;

Element WithOkButton(std::vector<Element> rows) {
    rows.push_back(Row{Stretch(), DefaultButton(IDOK, L"OK")});
    return Column(std::move(rows));
}

std::vector<Element> ParameterRows(const IniElement& element) {
    std::vector<Element> rows;
    for (int row = 0; const IniParameter& parameter : element.parameters) {
        const Element control = parameter.values.empty() ? Edit(kFirstValue + row) : Combo(kFirstValue + row);
        rows.push_back(Row{Label(parameter.name).Id(kFirstLabel + row++), control.Chars(kValueChars).Grow()});
    }
    return rows;
}

std::vector<Element> CheckRows(const IniParameter& parameter) {
    std::vector<Element> rows;
    for (int id = kFirstValue; const ParameterValue& value : parameter.values) {
        rows.push_back(Check(id++, value.shown).Chars(kValueChars));
    }
    return rows;
}

}  // namespace

CGeneratedDialog::CGeneratedDialog(int id, std::wstring_view caption, std::vector<Element> rows, CWnd* parent)
    : CGeneratedDialog(std::make_unique<DialogTemplate>(id, caption, WithOkButton(std::move(rows))), parent) {}

CGeneratedDialog::CGeneratedDialog(std::unique_ptr<DialogTemplate> dialogTemplate, CWnd* parent)
    : CDialog(*dialogTemplate, parent), ownTemplate_(std::move(dialogTemplate)) {}

CDialogItemIni::CDialogItemIni(const IniElement& element, CWnd* parent)
    : CGeneratedDialog(kParametersDialog, element.caption.empty() ? L"Параметры элемента" : element.caption,
                       ParameterRows(element), parent),
      element_(element) {
    for (int row = 0; row < std::ssize(element_.parameters); ++row) {
        if (!element_.parameters[row].multiSelect) continue;
        OnControl(kFirstValue + row, CBN_DROPDOWN, [this, row] { ChooseSeveral(row); });
    }
}

bool CDialogItemIni::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::vector<std::wstring> current = element_.ParseCurrentText(text);
    for (int row = 0; row < std::ssize(current); ++row) {
        std::wstring shown = current[row];
        if (const IniParameter& parameter = element_.parameters[row]; !parameter.multiSelect) {
            for (const ParameterValue& value : parameter.values) {
                Item<CComboBox>(kFirstValue + row).AddString(value.shown);
                if (value.stored == current[row]) shown = value.shown;
            }
        }
        SetDlgItemText(kFirstValue + row, shown);
    }
    return true;
}

void CDialogItemIni::ChooseSeveral(int row) {
    auto& combo = Item<CComboBox>(kFirstValue + row);
    combo.ShowDropDown(false);
    CDialogItemCheck dialog(element_.parameters[row], this);
    dialog.text = combo.GetWindowText();
    if (dialog.DoModal() == IDOK) SetDlgItemText(kFirstValue + row, dialog.text);
}

void CDialogItemIni::OnOK() {
    std::vector<std::wstring> values;
    for (int id = kFirstValue; const IniParameter& parameter : element_.parameters) {
        const std::wstring shown = GetDlgItemText(id++);
        values.push_back(shown);
        for (const ParameterValue& value : parameter.values) {
            if (!parameter.multiSelect && value.shown == shown) values.back() = value.stored;
        }
    }
    text = element_.BuildResultText(values);
    EndDialog(IDOK);
}

CDialogItemCheck::CDialogItemCheck(const IniParameter& parameter, CWnd* parent)
    : CGeneratedDialog(kChoiceDialog, parameter.caption.empty() ? L"Выбор параметров" : parameter.caption,
                       CheckRows(parameter), parent),
      parameter_(parameter) {}

bool CDialogItemCheck::OnInitDialog() {
    CDialog::OnInitDialog();
    std::vector<std::wstring> pieces = Split(text, parameter_.separator.front());
    for (std::wstring& piece : pieces) piece = Trim(piece);  // the separator may be ", "
    for (int id = kFirstValue; const ParameterValue& value : parameter_.values) {
        CheckDlgButton(id++, SystemUtil::FindStringNoCase(value.stored, pieces) >= 0 ||
                                 SystemUtil::FindStringNoCase(value.shown, pieces) >= 0);
    }
    return true;
}

void CDialogItemCheck::OnOK() {
    std::vector<std::wstring> chosen;
    for (int id = kFirstValue; const ParameterValue& value : parameter_.values) {
        if (IsDlgButtonChecked(id++)) chosen.push_back(value.stored);
    }
    text = Join(chosen, parameter_.separator);
    EndDialog(IDOK);
}

}  // namespace tabulon
