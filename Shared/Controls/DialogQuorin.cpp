#include "Shared/Controls/DialogQuorin.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

constexpr std::wstring_view kFullKey = L"MaxDial";
constexpr int kMarginBelowLine = 6;

}  // namespace

ui::Element ui::CollapseBar() {
    return Column{Row{Button(kCollapseButton, L"> <").Tip(L"Показать или скрыть настройки"), Stretch(),
                      DefaultButton(IDOK, L"OK")},
                  Line(kCollapseLine)};
}

ui::Element ui::SaveDefaultButton() {
    return Button(kSaveDefaultButton, L"Сохранить по умолчанию");
}

ui::Element ui::SaveDefaultAndOk() {
    return Row{SaveDefaultButton(), Stretch(), DefaultButton(IDOK, L"OK")};
}

bool Refuse(std::wstring_view message) {
    MessageBox(message, MB_ICONERROR);
    return false;
}

CDialogQuorin::CDialogQuorin(TemplateRef dialogTemplate, CWnd* parent)
    : CGcUiDialog(dialogTemplate, parent),
      m_nMaxDial(ToInt(CDrawEntity::ReadSettingsFile(kGeneralSection, kFullKey)) != 0) {
    OnClick(IDOK, &CDialogQuorin::OnBnClickedOk);
    OnClick(kCollapseButton, &CDialogQuorin::OnCollapse);
    OnClick(kSaveDefaultButton, &CDialogQuorin::OnSaveDefault);
}

void CDialogQuorin::LoadSettings() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
}

void CDialogQuorin::SaveSettings(bool asDefault) {
    ExchangeSettings(SettingsExchange::Saving(asDefault));
}

bool CDialogQuorin::EndOk() {
    SaveSettings(false);
    EndDialog(IDOK);
    return true;
}

bool CDialogQuorin::OnInitDialog() {
    m_fullHeight = 0;
    LoadSettings();
    return CGcUiDialog::OnInitDialog();
}

void CDialogQuorin::OnShowWindow(bool show) {
    CGcUiDialog::OnShowWindow(show);
    if (show && !m_nMaxDial) Collapse(true);
}

void CDialogQuorin::OnBnClickedOk() {
    if (GetData() && CheckData()) EndOk();
}

// Some checks concern the one object being drawn and not the defaults, so none is made here.
void CDialogQuorin::OnSaveDefault() {
    if (GetData()) SaveSettings(true);
}

void CDialogQuorin::OnCollapse() {
    if (!Collapse(m_nMaxDial)) return;
    m_nMaxDial = !m_nMaxDial;
    CDrawEntity::WriteUserIni(kGeneralSection, kFullKey, m_nMaxDial ? L"1" : L"0");
}

bool CDialogQuorin::Collapse(bool collapse) {
    CWnd* line = GetDlgItem(kCollapseLine);
    if (!line || !GetDlgItem(kCollapseButton)) return false;
    const CSize size = GetClientRect().Size();
    if (line->HasStyle(WS_VISIBLE)) m_fullHeight = size.cy;
    SetWindowSize({size.cx, collapse ? line->GetRectInParent().bottom + kMarginBelowLine : m_fullHeight});
    line->SetVisible(!collapse);
    SetDlgItemText(kCollapseButton, collapse ? L"< >" : L"> <");
    return true;
}

void DDX_Scale(CDataExchange& dx, int id, double& scale) {
    DDX_Text(dx, id, scale);
    if (dx.IsSaving() && dx.Control(id) && scale <= 0)
        dx.Fail(id, L"Ошибка ввода.\nМасштабный коэффициет должен быть больше 0.");
}
