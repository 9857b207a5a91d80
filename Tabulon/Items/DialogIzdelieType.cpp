/*
 * Offers the kinds of items on two tab pages, one of meshes and one of flat frames, and describes
 * each kind to the item dialog. A page holds parallel lists of codes, button ids, pictures and
 * tooltips, so one index stands for one kind. FindType goes from a code to its page and needs no
 * window, while a click goes from a button id to a code and reports the page to the picker as
 * chosenPage. The item dialog then uses that page to enable its controls: SetupControls builds the
 * list and ApplyToDialog carries it out, both relying on the index that SelectByCode has set.
 */
#include "Tabulon/Items/DialogIzdelieType.h"

#include <algorithm>

#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"

namespace tabulon {
namespace {

// Both pages use the same button ids, which is possible because each is a window of its own and
// looks up only its own children.
enum Control { kFirstType = 253, kSecondType = 254, kThirdType = 208, kFourthType = 255, kTabs = 228 };
constexpr int kButtonWidth = 380;
constexpr int kButtonHeight = 120;

using namespace ui;

// The button is 8 larger than the picture each way. As a push-like radio button it stays pressed
// until another of the page is chosen.
Element TypeButton(int id) {
    return Radio(id).Style(BS_PUSHLIKE).Size(kButtonWidth + 8, kButtonHeight + 8);
}

// The hidden button keeps the second mesh in the lists: code 2 is still found for an existing
// item, but the user is not offered it.
const DialogTemplate kMeshTemplate{265, L"Сетки", Column{TypeButton(kFirstType), TypeButton(kSecondType).Hidden()}};
const DialogTemplate kFrameTemplate{
    318, L"Каркасы плоские",
    Column{TypeButton(kFirstType), TypeButton(kSecondType), TypeButton(kThirdType), TypeButton(kFourthType)}};
const DialogTemplate kPickerTemplate{CDialogIzdelieType::kTemplateId, L"Выбор изделия",
                                     Column{Tabs(kTabs, {265, 318}), OkCancel()}};

}  // namespace

CDialogIzdelieRoot::CDialogIzdelieRoot(const DialogTemplate& dialogTemplate, CWnd* parent)
    : CDialog(dialogTemplate, parent) {}

// Code 13 on the frame page is found at index 2 and gives picture 268. A code of another page
// returns null and changes nothing, which lets FindType try the pages in turn.
CDialogIzdelieRoot* CDialogIzdelieRoot::SelectByCode(int code) {
    const auto found = std::ranges::find(codes, code);
    if (found == codes.end()) return nullptr;
    chosenIndex = static_cast<int>(found - codes.begin());
    chosenCode = code;
    chosenBitmap = bitmaps[chosenIndex];
    // The picker is told only while the page is on the screen; a mere lookup of a descriptor
    // leaves chosenPage alone.
    if (IsWindow() && picker) picker->chosenPage = this;
    return this;
}

// Sets the code and the picture but not chosenIndex, which follows when DoDataExchange saves or
// SelectByCode runs. Button 208 of the frame page is at index 2 and gives code 13.
CDialogIzdelieRoot* CDialogIzdelieRoot::SelectByControl(int id) {
    const auto found = std::ranges::find(buttonIds, id);
    if (found == buttonIds.end()) return nullptr;
    const size_t index = found - buttonIds.begin();
    chosenCode = codes[index];
    chosenBitmap = bitmaps[index];
    if (IsWindow() && picker) picker->chosenPage = this;
    return this;
}

void CDialogIzdelieRoot::SetupControls(const std::vector<int>& common) {
    // Starts from the common list each time, so nothing of a previously shown kind stays enabled.
    enabledControls = common;
    AddTypeControls();
}

void CDialogIzdelieRoot::ApplyToDialog(CWnd& dialog) const {
    for (CWnd* child : dialog.GetChildren()) {
        const int id = child->GetDlgCtrlID();
        // Labels without an id of their own share IDC_STATIC and cannot be told apart by the list,
        // so they are left as they are.
        if (id == IDC_STATIC) continue;
        child->EnableWindow(std::ranges::find(enabledControls, id) != enabledControls.end());
    }
}

void CDialogIzdelieRoot::DoDataExchange(CDataExchange& dx) {
    // Attaches the buttons to their windows, so OnInitDialog must have created the objects before
    // the first exchange.
    for (size_t i = 0; i < buttons_.size(); ++i) DDX_Control(dx, buttonIds[i], *buttons_[i]);
    int checked = -1;
    for (size_t i = 0; i < buttonIds.size(); ++i) {
        if (dx.IsSaving() && IsDlgButtonChecked(buttonIds[i])) checked = static_cast<int>(i);
        if (!dx.IsSaving()) CheckDlgButton(buttonIds[i], static_cast<int>(i) == chosenIndex);
    }
    // With no button pressed the previous index is kept, so chosenIndex does not become -1.
    if (dx.IsSaving() && checked >= 0) chosenIndex = checked;
}

bool CDialogIzdelieRoot::OnInitDialog() {
    // The objects are made anew for each window and must exist before the base call, whose
    // exchange attaches them; pictures and tooltips can be set only after that.
    buttons_.clear();
    for (size_t i = 0; i < buttonIds.size(); ++i) buttons_.push_back(std::make_unique<CCoolButton>());
    CDialog::OnInitDialog();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->LoadBitmap(bitmaps[i]);
        buttons_[i]->SetTooltipText(tooltips[i], true);
        // A click changes chosenCode without chosenIndex, so the index is derived from the code
        // again before UpdateData(false) presses the matching button.
        if (codes[i] == chosenCode) chosenIndex = static_cast<int>(i);
    }
    UpdateData(false);
    return true;
}

// A click and the command posted by OnTabChange both arrive here, so either makes this page the
// chosen one. The base still gets the command.
bool CDialogIzdelieRoot::OnCommand(int id, int code, CWnd* control) {
    if (std::ranges::find(buttonIds, id) != buttonIds.end()) {
        if (CWnd* button = GetDlgItem(id)) button->SetFocus();
        SelectByControl(id);
    }
    return CDialog::OnCommand(id, code, control);
}

CDialogIzdelieSetka::CDialogIzdelieSetka() : CDialogIzdelieRoot(kMeshTemplate, nullptr) {
    // The four lists must keep the same length and order, because one index is used for all of
    // them.
    codes = {1, 2};
    buttonIds = {kFirstType, kSecondType};
    bitmaps = {251, 252};
    tooltips = {L"Сетка обычная", L"Сетка НЕ обычная"};
}

void CDialogIzdelieSetka::AddTypeControls() {
    // The pitches S and S3 with their captions.
    enabledControls.insert(enabledControls.end(), {297, 384, 366, 367});
}

CDialogIzdelieKarkasKR::CDialogIzdelieKarkasKR() : CDialogIzdelieRoot(kFrameTemplate, nullptr) {
    codes = {11, 12, 13, 14};
    buttonIds = {kFirstType, kSecondType, kThirdType, kFourthType};
    // The pictures are not in ascending order: index 1, code 12, has 269, and index 2, code 13,
    // has 268.
    bitmaps = {267, 269, 268, 270};
    tooltips = {L"Каркас плоский", L"Каркас плоский с учащенным приопорным шагом поперечной арматуры",
                L"Каркас плоский с дополнительным продольным стержнем",
                L"Каркас плоский с учащенным приопорным шагом поперечной арматуры с дополнительным продольным "
                L"стержнем"};
}

void CDialogIzdelieKarkasKR::AddTypeControls() {
    // Some of these ids are in the common list as well; duplicates do not matter, since
    // ApplyToDialog only asks whether an id occurs.
    enabledControls.insert(enabledControls.end(),
                           {330, 331, 328, 327, 329, 335, 336, 333, 332, 334, 340, 341, 338, 337, 339, 366, 367});
    const std::vector<int> supportZones{357, 358, 311, 362, 353, 354, 312, 356};
    const std::vector<int> extraBar{344, 342, 313, 343, 349, 350, 347, 346, 348, 351, 352};
    // Index 1 (code 12) adds the support zones L3, L4, S1 and S2, index 2 (code 13) the additional
    // bar d4 with L1, L2 and C, index 3 (code 14) both, and index 0 neither. chosenIndex must
    // therefore be current when this runs.
    if (chosenIndex == 1 || chosenIndex == 3)
        enabledControls.insert(enabledControls.end(), supportZones.begin(), supportZones.end());
    if (chosenIndex == 2 || chosenIndex == 3)
        enabledControls.insert(enabledControls.end(), extraBar.begin(), extraBar.end());
}

CDialogIzdelieType::CDialogIzdelieType(CWnd* parent) : CDialog(kPickerTemplate, parent) {
    meshPage.picker = this;
    framePage.picker = this;
    OnNotification(kTabs, TCN_SELCHANGE, [this] { OnTabChange(); });
}

// The codes of the pages do not overlap (1 and 2, 11 to 14), so at most one page answers. Success
// also selects the tab for the next opening; a code that is not found leaves currentPage
// unchanged.
CDialogIzdelieRoot* CDialogIzdelieType::FindType(int code) {
    const std::vector<CDialogIzdelieRoot*> pages = Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (CDialogIzdelieRoot* page = pages[i]->SelectByCode(code)) {
            currentPage = static_cast<int>(i);
            return page;
        }
    }
    return nullptr;
}

void CDialogIzdelieType::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kTabs, tabs_);
}

bool CDialogIzdelieType::OnInitDialog() {
    CDialog::OnInitDialog();
    if (tabs_.GetItemCount() > 0) tabs_.DeleteAllTabs();
    tabs_.ApplyDialogStyle();
    // These captions are matched to Pages() by index, so both must have the same order and length.
    const wchar_t* const texts[] = {L"Сетки", L"Каркас плоский"};
    const std::vector<CDialogIzdelieRoot*> pages = Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->CreatePage(*this);
        tabs_.AddTab(texts[i], static_cast<LPARAM>(i), pages[i]);
    }
    tabs_.SetCurSel(currentPage);
    return true;
}

// A kind must be chosen on the page that is shown: its checked button counts as clicked. Every button of the page is
// looked at, also the third frame, whose id lies outside the others.
void CDialogIzdelieType::OnTabChange() {
    currentPage = tabs_.GetCurSel();
    const std::vector<CDialogIzdelieRoot*> pages = Pages();
    // Covers the case of no selected tab as well as an index beyond the pages.
    if (currentPage < 0 || currentPage >= static_cast<int>(pages.size())) return;
    CDialogIzdelieRoot& page = *pages[currentPage];
    for (const int id : page.buttonIds) {
        if (page.IsDlgButtonChecked(id)) {
            // The command reaches the page's OnCommand, where SelectByControl makes it the
            // chosenPage.
            page.PostCommand(id);
            break;
        }
    }
}

void CDialogIzdelieType::OnOK() {
    if (!UpdateData(true)) return;
    for (CDialogIzdelieRoot* page : Pages()) {
        // Only a page that has a window can be read; this brings its chosenIndex into line with
        // the pressed button. If a page refuses its data, the dialog stays open.
        if (page->IsWindow() && !page->UpdateData(true)) return;
    }
    EndDialog(IDOK);
}

}  // namespace tabulon
