#include "Options/DocBar/DocBar.h"

#include <algorithm>

#include "Options/DocBar/DocBarOptions.h"
#include "Options/DocBar/Versions.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Reactors.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/CoolTab.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace options {
namespace {

constexpr int kTabs = 248;
enum MenuCommand {
    kCloseDocument = 252,
    kShowOptions = 253,
    kOpenDocumentFolder = 256,
    kSaveVersion = 32769,
    kOpenVersionFolder = 32770,
    kKeepVersion = 32771,
    kKeepVersionAndClose = 32772,
    kSaveVersionAndClose = 32774,
};

constexpr int kThickness = 22;
constexpr int kTabPadding = -10;

// The main window gives the bar its size, and the tabs fill it.
const DialogTemplate kTemplate{250, L"", ui::Custom(kTabs, kThickness, kThickness)};

CCoolTab::Style SideOf(DockEdge edge) {
    switch (edge) {
        case DockEdge::kTop: return CCoolTab::kTop;
        case DockEdge::kLeft: return CCoolTab::kLeft;
        case DockEdge::kRight: return CCoolTab::kRight;
        default: return CCoolTab::kBottom;
    }
}

class CDocBar : public CDialog, private GcApDocManagerReactor {
public:
    CDocBar();

    bool Show();
    void SaveThen(std::wstring_view command) const;

private:
    void documentBecameCurrent(GcApDocument* document) override { ShowTab(document); }
    void documentToBeDestroyed(GcApDocument* document) override;

    void OnSize(CSize) override { tabs_.MoveWindow(GetClientRect()); }
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;

    void Send(std::wstring_view text) const;
    void SetUpTabs();
    void ShowTab(GcApDocument* document);
    int TabOf(const GcApDocument* document) const;
    GcApDocument* CurrentTabDocument() const;
    void OnDocumentCommand(int command, std::function<void(GcApDocument&)> action);
    void OnTabsDoubleClick();
    void OnShowOptions();

    DocBarSettings settings_ = StoredDocBarSettings();
    CCoolTab tabs_;
    std::vector<GcApDocument*> documents_;  // in the order of their tabs
    UINT lastTabId_ = 0;                    // each tab has its own, which its tooltip goes by
};

std::optional<CDocBar> docBar;

CDocBar::CDocBar() : CDialog(kTemplate) {
    OnClick({IDOK, IDCANCEL}, [] { gcedGetGcadFrame()->SetFocus(); });  // Enter and Esc must not close the bar
    OnNotification(kTabs, TCN_SELCHANGE, [this] {
        if (GcApDocument* document = CurrentTabDocument()) gcDocManager().activateDocument(document);
    });
    OnNotification(kTabs, NM_DBLCLK, &CDocBar::OnTabsDoubleClick);
    OnClick(kShowOptions, &CDocBar::OnShowOptions);
    OnClick(kSaveVersion, [this] { Send(L"_.MKVER_QN "); });
    OnClick(kSaveVersionAndClose, [this] { Send(L"_.MKVERC_QN "); });
    OnDocumentCommand(kCloseDocument, [](GcApDocument& document) { gcDocManager().closeDocument(&document); });
    OnDocumentCommand(kOpenDocumentFolder, [](GcApDocument& document) {
        if (document.isNamed()) CDrawEntity::OpenFolderInExplorer(CDrawEntity::GetParentFolder(document.fileName()));
    });
    OnDocumentCommand(kOpenVersionFolder, [this](GcApDocument& document) {
        if (const auto folder = MakeVersionFolder(document.fileName(), settings_))
            CDrawEntity::OpenFolderInExplorer(*folder);
    });
    OnDocumentCommand(kKeepVersion, [this](GcApDocument& document) { KeepVersion(document.fileName(), settings_); });
    OnDocumentCommand(kKeepVersionAndClose, [this](GcApDocument& document) {
        if (KeepVersion(document.fileName(), settings_)) gcDocManager().closeDocument(&document);
    });
}

bool CDocBar::Show() {
    if (!CreatePage(*gcedGetGcadFrame())) return false;
    SetVisible(true);
    DockToFrame(*this, settings_.Edge(), kThickness);
    SetUpTabs();
    for (GcApDocument* document : gcDocManager().documents()) ShowTab(document);
    if (curDoc()) ShowTab(curDoc());
    gcDocManager().addReactor(this);
    return true;
}

// Two texts, so that the command is not taken for the answer to a prompt of the saving.
void CDocBar::SaveThen(std::wstring_view command) const {
    Send(L"_.QSAVE ");
    Send(command);
}

// Types the text into the drawing of the current tab.
void CDocBar::Send(std::wstring_view text) const {
    if (GcApDocument* document = CurrentTabDocument()) gcDocManager().sendStringToExecute(document, text, true);
}

void CDocBar::documentToBeDestroyed(GcApDocument* document) {
    const int tab = TabOf(document);
    if (tab == std::ssize(documents_)) return;
    documents_.erase(documents_.begin() + tab);
    tabs_.DeleteTab(tab);
    if (curDoc() && curDoc() != document) ShowTab(curDoc());
}

void CDocBar::OnContextMenu(CWnd&, CPoint screenPoint) {
    const CMenu menu{{kCloseDocument, L"Закрыть документ"},
                     {kOpenDocumentFolder, L"Открыть папку документа"},
                     MenuItem::Separator(),
                     {kSaveVersion, L"Сохранить версию"},
                     {kSaveVersionAndClose, L"Сохранить версию и закрыть"},
                     {kOpenVersionFolder, L"Открыть папку с версиями"},
                     MenuItem::Separator(),
                     {kShowOptions, L"Настройки"}};
    // The menu opens away from the edge of the frame that the bar is docked to.
    const DockEdge edge = settings_.Edge();
    const UINT alignment = edge == DockEdge::kRight    ? TPM_RIGHTALIGN
                           : edge == DockEdge::kBottom ? TPM_BOTTOMALIGN
                                                       : TPM_LEFTALIGN;
    menu.TrackPopupMenu(screenPoint, *this, alignment);
}

void CDocBar::SetUpTabs() {
    tabs_.SubclassDlgItem(kTabs, *this);
    tabs_.ModifyCoolStyle(CCoolTab::kSideMask, SideOf(settings_.Edge()) | CCoolTab::kNoFocusOnClick);
    tabs_.ApplyDialogStyle();
    tabs_.SetTabPadding(kTabPadding);
    tabs_.SetColor(CCoolTab::kTextColors + CCoolTab::kHot, RGB(0, 0, 255));
    tabs_.SetColor(CCoolTab::kTextColors + CCoolTab::kSelectedHot, RGB(255, 0, 0));
    for (const int state : {CCoolTab::kSelected, CCoolTab::kSelectedHot})
        tabs_.SetColor(CCoolTab::kFaceColors + state, RGB(255, 255, 255));
}

// Adds the tab or renames it, and makes it the current one.
void CDocBar::ShowTab(GcApDocument* document) {
    const std::wstring title = settings_.TabTitle(document->shownTitle());
    const int tab = TabOf(document);
    if (tab == std::ssize(documents_)) {
        documents_.push_back(document);
        tabs_.AddTab(title, ++lastTabId_);
    } else {
        _tsheetstruct item;
        tabs_.GetTabItem(tab, &item);
        item.SetText(title);
        tabs_.SetTabItem(tab, &item);
    }
    tabs_.SetTabTooltip(tab, document->shownTitle().c_str());
    tabs_.SetCurSel(tab);
}

// Past the last tab for a drawing that has none.
int CDocBar::TabOf(const GcApDocument* document) const {
    return static_cast<int>(std::ranges::find(documents_, document) - documents_.begin());
}

GcApDocument* CDocBar::CurrentTabDocument() const {
    const int tab = tabs_.GetCurSel();
    return tab >= 0 && tab < std::ssize(documents_) ? documents_[tab] : nullptr;
}

void CDocBar::OnDocumentCommand(int command, std::function<void(GcApDocument&)> action) {
    OnClick(command, [this, action = std::move(action)] {
        if (GcApDocument* document = CurrentTabDocument()) action(*document);
    });
}

void CDocBar::OnTabsDoubleClick() {
    const std::wstring command = TrimRight(settings_.doubleClickCommand);
    if (tabs_.GetTabRect(tabs_.GetCurSel()).PtInRect(tabs_.ScreenToClient(GetCursorPos()))) {
        SendCommand(kCloseDocument);
    } else if (curDoc() && !command.empty()) {
        gcDocManager().sendStringToExecute(curDoc(), command + L' ', true);
        gcedGetGcadFrame()->SetFocus();
    }
}

void CDocBar::OnShowOptions() {
    if (CDocBarOptions().DoModal() != IDOK) return;
    settings_ = StoredDocBarSettings();
    MessageBox(L"Некоторые изменения вступят в силу только после перезапуска приложения.");
}

}  // namespace

void TryShowDocBar() {
    bool wanted = false;
    ExchangeDocBarWanted(SettingsExchange(SettingsExchange::kLoad), wanted);
    if (!wanted || docBar.emplace().Show()) return;
    docBar.reset();
    MessageBox(L"Ошибка создания панели документов.", MB_ICONERROR);
}

void RemoveDocBar() {
    docBar.reset();
}

void ver_qn() {
    if (docBar) docBar->PostCommand(kKeepVersion);
}

void verc_qn() {
    if (docBar) docBar->PostCommand(kKeepVersionAndClose);
}

void mkver_qn() {
    if (docBar) docBar->SaveThen(L"_.VER_QN ");
}

void mkverc_qn() {
    if (docBar) docBar->SaveThen(L"_.VERC_QN ");
}

}  // namespace options
