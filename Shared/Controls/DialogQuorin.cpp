#include "Shared/Controls/DialogQuorin.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Desktop.h"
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
    : CGcUiDialog(dialogTemplate, parent), m_nMaxDial(ToInt(CDrawEntity::ReadSettingsFile(kGeneralSection, kFullKey))) {
    OnClick(IDOK, &CDialogQuorin::OnBnClickedOk);
    OnClick(kCollapseButton, &CDialogQuorin::OnCollapse);
    OnClick(kSaveDefaultButton, &CDialogQuorin::OnSaveDefault);
}

// Whether the dialog was shown or not: the last dialog that goes decides how the next one opens.
CDialogQuorin::~CDialogQuorin() {
    CDrawEntity::WriteUserIni(kGeneralSection, kFullKey, std::to_wstring(m_nMaxDial));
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
    if (Collapse(m_nMaxDial)) m_nMaxDial = m_nMaxDial ? 0 : 1;
}

// Collapsing puts the dialog back where it stood in full, unless the user has moved it up or down since; expanding
// leaves it where it is and gives back the full height.
bool CDialogQuorin::Collapse(bool collapse) {
    CWnd* line = GetDlgItem(kCollapseLine);
    if (!line || !GetDlgItem(kCollapseButton)) return false;
    const CRect current = GetWindowRect();
    if (collapse) {
        // Nothing is remembered before the first collapse, not even for a dialog at the top of the screen.
        if (current.top != m_rcSaved.top || m_rcSaved.Width() <= 0) {
            // Moved while collapsed: the new place is remembered, but not the collapsed height, or the dialog could
            // never be shown in full again.
            const bool full = line->HasStyle(WS_VISIBLE) || m_rcSaved.Height() <= 0;
            m_rcSaved = CRect(current.TopLeft(), CSize(current.Width(), full ? current.Height() : m_rcSaved.Height()));
        }
        if (m_rcSaved.Width() > 0) {
            const int height = line->GetWindowRect().bottom - current.top + kMarginBelowLine;
            PlaceOnScreen(CRect(m_rcSaved.TopLeft(), CSize(m_rcSaved.Width(), height)));
            line->SetVisible(false);
            SetDlgItemText(kCollapseButton, L"< >");
        }
    } else if (m_rcSaved.Height() > 0) {
        PlaceOnScreen(CRect(current.TopLeft(), CSize(current.Width(), m_rcSaved.Height())));
        line->SetVisible(true);
        SetDlgItemText(kCollapseButton, L"> <");
    }
    return true;
}

// A dialog that grows near the bottom of the screen moves up, so that what it gains can be seen.
void CDialogQuorin::PlaceOnScreen(const CRect& rect) {
    const CPoint parentOrigin = GetWindowRect().TopLeft() - GetRectInParent().TopLeft();
    const CRect place = GetParent() ? rect : FitOnScreen(rect);
    MoveWindow(CRect(place.TopLeft() - parentOrigin, place.Size()));
}

void DDX_Scale(CDataExchange& dx, int id, double& scale) {
    DDX_Text(dx, id, scale);
    if (dx.IsSaving() && dx.Control(id) && scale <= 0)
        dx.Fail(id, L"Ошибка ввода.\nМасштабный коэффициет должен быть больше 0.");
}
