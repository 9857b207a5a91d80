/*
 * Offers the database in one dialog with three pages and carries a DbChoice in and out.
 * SelectDbElement presets the pages, runs the dialog either on screen or hidden, and reads the
 * result from the page that was accepted. When the user asks for a new item, the dialog closes,
 * RunItemEditor runs the editor command, and the dialog opens again on what the editor left in the
 * pending fields.
 */
#include "Tabulon/Databases/DialogDB.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/HtmlHelp.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tabulon/Databases/Meshes/DialogDBSetka.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {

// Carries text both ways between RunItemEditor and the editor command: a file to start on going
// in, the file, a separator and the item coming out. It must be empty between runs, or the next
// run would start on the old text.
std::wstring gItemChoice;

namespace {

enum Control { kTabs = 228, kMeshStandard = 309 };

using namespace ui;
const DialogTemplate kTemplate{
    CDialogDB::kTemplateId, L"База данных",
    Column{
        Tabs(kTabs, {CDialogDBMain::kTemplateId, CDialogDBIzd::kTemplateId, CDialogDBSetka::kTemplateId}),
        // Wide enough for the standard's later number that the drawing's settings put in the caption.
        Row{Button(kMeshStandard, L"Смотреть ГОСТ 23279-85").Width(190).Hidden(), Stretch(), DefaultButton(IDOK, L"OK"),
            Button(IDCANCEL, L"Отмена")},
    }};

int SignOf(double value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// The kind of file decides the page: a drawing file means items, the mesh marker meshes, and
// anything else the main database.
void PresetChoice(CDialogDB& dialog, const DbChoice& choice) {
    if (IsDrawingFile(choice.file)) {
        dialog.currentPage = CDialogDB::kItemsPage;
        CDialogDBIzd& items = dialog.ItemsPage();
        // The list of names belongs to the file, so it is dropped only when the file really
        // changes; a difference in case alone keeps it.
        if (!EqualsNoCase(items.currentFile, choice.file)) {
            items.currentFile = choice.file;
            items.names.clear();
        }
        items.chosenItem = choice.element;
    } else if (!EqualsNoCase(choice.file, gMeshFileMarker)) {
        dialog.currentPage = CDialogDB::kMainPage;
        CDialogDBMain& main = dialog.MainPage();
        main.baseName = choice.file;
        main.className = choice.className;
        main.element = choice.element;
        main.steel = choice.steel;
    } else {
        dialog.currentPage = CDialogDB::kMeshesPage;
        CDialogDBSetka& meshes = dialog.MeshesPage();
        meshes.sourceKey = gMeshFileMarker;
        // Meshes have no fields of their own in DbChoice: the element carries the record and the
        // class name the bars. TakeChoice maps them back, so the two must change together.
        meshes.texts = {.record = choice.element, .bars = choice.className};
    }
}

void TakeChoice(CDialogDB& dialog, DbChoice& choice) {
    // The page comes from currentPage and not from the tab control, whose window is gone once the
    // modal dialog has closed. SendData has stored it by then.
    switch (dialog.currentPage) {
        case CDialogDB::kItemsPage: {
            const CDialogDBIzd& items = dialog.ItemsPage();
            // The whole choice is replaced, so fields that this page does not fill, such as the
            // steel, do not keep values from an earlier choice.
            choice = {.file = items.currentFile, .element = items.chosenItem, .mass = items.mass};
            break;
        }
        case CDialogDB::kMeshesPage: {
            const CDialogDBSetka& meshes = dialog.MeshesPage();
            choice = {.file = std::wstring(gMeshFileMarker),
                      .className = meshes.texts.bars,
                      .element = meshes.texts.record,
                      .mass = meshes.mesh.mass};
            break;
        }
        default: {
            const CDialogDBMain& main = dialog.MainPage();
            choice = {.file = main.baseName,
                      .className = main.className,
                      .element = main.element,
                      .steel = main.steel,
                      .massKind = SignOf(main.unitMass),
                      .designation = SplitAtBar(main.designation, false),
                      .mass = main.mass,
                      .area = main.area};
        }
    }
}

}  // namespace

void RunItemEditor(CDialogDB& dialog) {
    // A page linked to the row editor leaves its file with the dialog; the item editor must start on it too.
    if (gItemChoice.empty()) gItemChoice = dialog.pendingItemFile;
    // The command runs to its end before this returns, so the answer can be read right after it.
    gcedCommand({std::wstring(L"_REDKGI_QN")});
    const int separator = Find(gItemChoice, kItemChoiceSeparator);
    // Without a separator, or with no file name before it, the pending fields stay as they were.
    if (separator > 0) {
        dialog.pendingItemFile = Left(gItemChoice, separator);
        dialog.pendingItem = Mid(gItemChoice, separator + Length(kItemChoiceSeparator));
    }
    gItemChoice.clear();
    // The dialog comes back on the items page even if the editor returned nothing.
    dialog.currentPage = CDialogDB::kItemsPage;
}

// The pages exist as objects from the start and get their windows only in OnInitDialog, so
// PresetChoice can fill them before the dialog is shown.
CDialogDB::CDialogDB(CWnd* parent)
    : CDialog(kTemplate, parent),
      mainPage_(std::make_unique<CDialogDBMain>()),
      itemsPage_(std::make_unique<CDialogDBIzd>()),
      meshesPage_(std::make_unique<CDialogDBSetka>()) {
    OnNotification(kTabs, TCN_SELCHANGE, &CDialogDB::OnTabChange);
    OnClick(kMeshStandard, &CDialogDB::OnShowMeshStandard);
}

// The pages must not outlive their windows, which the base would destroy only after them.
CDialogDB::~CDialogDB() {
    if (IsWindow()) DestroyWindow();
}

void CDialogDB::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kTabs, tabs_);
}

bool CDialogDB::OnInitDialog() {
    CDialog::OnInitDialog();
    // The same dialog object is opened again after the item editor, so tabs from an earlier
    // showing are removed first.
    if (tabs_.GetItemCount() > 0) tabs_.DeleteAllTabs();
    // The pending item must reach its page before CreatePage builds the window. Clearing the file
    // name makes the hand-over happen once.
    itemsPage_->reloadPending = !pendingItemFile.empty();
    if (itemsPage_->reloadPending) {
        itemsPage_->currentFile = pendingItemFile;
        itemsPage_->chosenItem = pendingItem;
        pendingItemFile.clear();
    }
    mainPage_->CreatePage(*this);
    tabs_.AddTab(L"Основная база", -1, mainPage_.get());
    itemsPage_->CreatePage(*this);
    tabs_.AddTab(L"Изделия", -1, itemsPage_.get());
    // The page constants serve as tab indexes, so the tabs must be added in their order. The mesh
    // page may fail to be created; being last, it leaves the other indexes unchanged.
    if (meshesPage_->CreatePage(*this)) tabs_.AddTab(L"Сетки", -1, meshesPage_.get());
    tabs_.SetCurSel(currentPage);
    ShowMeshStandardButton();
    return true;
}

// Does for a window that already exists what OnInitDialog does for a new one: shows the preset
// values on all the pages.
void CDialogDB::RefreshPages() {
    mainPage_->Refresh();
    itemsPage_->SyncSelection();
    meshesPage_->LoadRecord();
    tabs_.SetCurSel(currentPage);
    ShowMeshStandardButton();
}

// The page on top decides whether its selection is acceptable; if not, the dialog stays open and
// currentPage is unchanged. With `close` false the selection is taken without ending the dialog.
bool CDialogDB::SendData(bool close) {
    bool accepted = false;
    switch (tabs_.GetCurSel()) {
        case kItemsPage: accepted = itemsPage_->ApplySelection(close); break;
        case kMeshesPage: accepted = meshesPage_->ApplySelection(); break;
        default: accepted = mainPage_->ApplySelection(close);
    }
    if (!accepted) return false;
    // With no tab selected the control reports -1, which is stored as the main page, the one the
    // default case above has used.
    currentPage = std::max<int>(tabs_.GetCurSel(), kMainPage);
    if (close) EndDialog(IDOK);
    return true;
}

// The base version is not called, as it would close the dialog even when the page refused the
// selection.
void CDialogDB::OnOK() {
    SendData(true);
}

void CDialogDB::OnTabChange() {
    ShowMeshStandardButton();
}

void CDialogDB::ShowMeshStandardButton() {
    const bool onMeshes = tabs_.GetCurSel() == kMeshesPage;
    if (onMeshes) SetDlgItemText(kMeshStandard, L"Смотреть " + CDrawEntity::GetSetkaGost());
    ShowDlgItem(kMeshStandard, onMeshes);
}

void CDialogDB::OnShowMeshStandard() {
    HtmlHelp(os::JoinPath(CDrawEntity::GetModuleFolder(), L"Quorin++.chm::/html/setki.htm"));
}

int SelectDbElement(CDialogDB& dialog, DbChoice& choice, bool show, bool noCheck) {
    dialog.MainPage().listingFolder = GetDBPath();
    PresetChoice(dialog, choice);
    dialog.MainPage().linked = dialog.ItemsPage().linked = dialog.MeshesPage().linked = false;
    dialog.MainPage().noCheck = dialog.ItemsPage().choiceOptional = noCheck;

    int result = kDbCancelled;
    if (show) {
        result = dialog.DoModal();
        // The user may go to the item editor several times; the loop ends with the first result
        // that is a choice or a cancellation.
        while (result == CDialogDB::kNewItemResult) {
            RunItemEditor(dialog);
            result = dialog.DoModal();
        }
    } else {
        // The hidden window is kept between calls, so a series of silent look-ups creates it once
        // and then only refreshes it.
        if (dialog.IsWindow()) {
            dialog.RefreshPages();
        } else {
            dialog.CreateHidden();
        }
        result = dialog.SendData(false) ? kDbChosen : kDbCancelled;
    }
    // After a cancellation the caller's choice is left untouched.
    if (result == kDbChosen) TakeChoice(dialog, choice);
    return result;
}

}  // namespace tabulon
