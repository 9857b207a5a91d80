/*
 * Puts three option pages and the drawing scale into one tabbed dialog and saves them together.
 * OnInitDialog reads the scale, creates the pages and attaches them to the tabs. Both save buttons
 * end in Save, which first collects the input of every page and only then stores it.
 */
#include "Options/Settings/DialogGeneral.h"

#include "Options/Annotations/Dialog4.h"
#include "Options/Settings/Dialog5OptMain.h"
#include "Shared/Controls/CoolTab.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

enum ControlId { kSaveAsDefault = 3, kTabs = 200, kScale = 253 };
// The numbers of the pages' own templates; kMainPage must equal the 243 in
// CDialog5OptMain::kTemplate.
enum PageTemplate { kTablesPage = 215, kDetailsPage = 230, kMainPage = 243 };

using namespace ui;

const DialogTemplate kTemplate{
    200, L"Настройки Quorin++",
    Column{Row{L"Масштабный коэффициент", Edit(kScale)}, Tabs(kTabs, {kTablesPage, kDetailsPage, kMainPage}),
           Row{Button(kSaveAsDefault, L"Сохранить по умолчанию"), Stretch(), DefaultButton(IDOK, L"Сохранить"),
               Button(IDCANCEL, L"Закрыть")}}};

class CDialogGeneral : public CGcUiDialog {
public:
    CDialogGeneral() : CGcUiDialog(kTemplate) {
        OnClick(kSaveAsDefault, [this] { Save(true); });
    }

private:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Control(dx, kTabs, tabs_);
        DDX_Scale(dx, kScale, scale_);
    }

    bool OnInitDialog() override {
        // Read before the base call, which shows it. The pages come after that call, because the
        // data exchange in it binds tabs_ to its control.
        scale_ = CDrawEntity::GetQuorinScale();
        CGcUiDialog::OnInitDialog();
        AddPage(L"Спецификации, форматы", tablesPage_);
        AddPage(L"Детали оформления", detailsPage_);
        AddPage(L"Общие", mainPage_);
        // CDialog1 also serves as a dialog of its own, with its own buttons; here the buttons of
        // the surrounding dialog take their place.
        tablesPage_.ShowDlgItem({IDOK, kSaveDefaultButton}, false);
        return true;
    }

    // Does not call the base version, which would close the dialog.
    void OnOK() override { Save(false); }

    void AddPage(std::wstring_view title, CDialog& page) {
        page.CreatePage(*this);
        tabs_.AddTab(title, -1, &page);
    }

    // One refused value keeps all the pages from being stored.
    void Save(bool asDefault) {
        // Stops at the first refusal, before anything is written. The members of pages checked
        // earlier may have changed by then, but the stored settings have not.
        if (!UpdateData() || !tablesPage_.ApplyTextStyleSelection() || !detailsPage_.ApplyTextStyleSelection() ||
            !mainPage_.UpdateData())
            return;
        tablesPage_.SaveSettings(asDefault);
        detailsPage_.SaveSettings(asDefault);
        mainPage_.ExchangeSettings(SettingsExchange::Saving(asDefault));
        CDrawEntity::SetQuorinScale(scale_, asDefault);
    }

    // The pages are members, so they live as long as the tabs that hold pointers to them.
    CDialog1 tablesPage_;
    CDialog4 detailsPage_;
    CDialog5OptMain mainPage_;
    CCoolTab tabs_;
    double scale_ = 1;
};

}  // namespace

void options_qn() {
    CDialogGeneral().DoModal();
}

}  // namespace options
