/*
 * Runs the steps that the option pages share, while a derived page supplies its fields and its
 * settings exchange. Loading reads the stored section and then lets a non-empty OptString override
 * it. Accepting goes through Apply, which reads the controls, checks the values and saves. When
 * OwnsSettings is 0 nothing is stored, and the caller collects the values with BuildOptString.
 */
#include "Tabulon/TakeOff/SheetOptionsPage.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {
namespace {

// An option text has no escape for "$".
bool CheckNoDollar(const std::vector<std::wstring>& fields) {
    for (const std::wstring& field : fields) {
        if (!Contains(field, L"$")) continue;
        MessageBox(L"Знак \"$\" нельзя использовать в текстах настроек спецификации.", MB_ICONWARNING);
        return false;
    }
    return true;
}

}  // namespace

CSheetOptionsPage::CSheetOptionsPage(TemplateRef dialogTemplate, std::wstring_view section, int saveDefaultId,
                                     int moreSettingsId, CWnd* parent)
    : CDialog(dialogTemplate, parent), section_(section) {
    OnClick(saveDefaultId, [this] { Apply(true); });
    OnClick(moreSettingsId, [this] {
        CDialog1 page(this);
        page.DoModal();
    });
}

void CSheetOptionsPage::LoadSettings() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad, section_));
    if (!OptString.empty()) ParseOptString();
}

void CSheetOptionsPage::SaveSettings(bool alsoUserIni) {
    if (!OwnsSettings) return;
    // The take-off window that opens the page is modeless.
    const QnAxDocLock lock;
    ExchangeSettings(SettingsExchange::Saving(alsoUserIni).InSection(section_));
}

bool CSheetOptionsPage::BuildOptString() {
    const std::vector<std::wstring> fields = OptionFields();
    // On a refusal OptString keeps its former text.
    if (!CheckNoDollar(fields)) return false;
    // Fields are found by position: "1", "" and "5" join to "1$$5", the empty one still holding
    // its place.
    OptString = Join(fields, L"$");
    return true;
}

// A managed specification keeps the values in its option text, which cannot hold a "$".
bool CSheetOptionsPage::Apply(bool alsoUserIni) {
    if (!UpdateData(true)) return false;
    // Checked while the page is still open, so the user can correct the text; stored settings are
    // separate values and may hold a "$".
    if (!OwnsSettings && !CheckNoDollar(OptionFields())) return false;
    SaveSettings(alsoUserIni);
    return true;
}

void CSheetOptionsPage::OnOK() {
    if (Apply(false)) EndDialog(IDOK);
}

}  // namespace tabulon
