// The dialog "База данных": the one way to choose what a row or a position refers to. Its pages are the material
// bases, the item files and the welded meshes. The row editor owns one whose pages write into its current row; every
// other caller owns its own and goes through SelectDbElement.
#pragma once

#include <memory>
#include <string>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/CoolTab.h"

namespace tabulon {

class CDialogDBMain;
class CDialogDBIzd;
class CDialogDBSetka;

// Between the item page's "Новое изделие", the item editor and this dialog: the item file, then, once the editor has
// made an item, ":)" and its name.
extern std::wstring gItemChoice;
inline constexpr std::wstring_view kItemChoiceSeparator = L":)";

class CDialogDB : public CDialog {
public:
    static constexpr int kTemplateId = 204;
    enum Page { kMainPage = 0, kItemsPage = 1, kMeshesPage = 2 };
    // What the dialog ends with when the user asks for a new item on the item page.
    static constexpr int kNewItemResult = 261;

    explicit CDialogDB(CWnd* parent = nullptr);
    ~CDialogDB() override;

    // Shows the pages' state anew, as before the dialog is shown again.
    void RefreshPages();
    // Whether the current page accepts its choice; with `close` the dialog then ends with OK.
    bool SendData(bool close);

    CDialogDBMain& MainPage() { return *mainPage_; }
    CDialogDBIzd& ItemsPage() { return *itemsPage_; }
    CDialogDBSetka& MeshesPage() { return *meshesPage_; }

    int currentPage = kMainPage;
    // Handed to the item page when the dialog is shown next.
    std::wstring pendingItemFile;
    std::wstring pendingItem;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnTabChange();
    void OnShowMeshStandard();
    void ShowMeshStandardButton();

    std::unique_ptr<CDialogDBMain> mainPage_;
    std::unique_ptr<CDialogDBIzd> itemsPage_;
    std::unique_ptr<CDialogDBSetka> meshesPage_;
    CCoolTab tabs_;
};

// What is chosen: an element of a material base, an item of an item file, or a mesh. The first four are preset too.
struct DbChoice {
    std::wstring file;       // the base relative to the folder of the bases, an item file, or "S:)" for a mesh
    std::wstring className;  // of a mesh: its bars
    std::wstring element;    // of an item: its name; of a mesh: its record
    std::wstring steel;
    int massKind = 0;  // -1 a mass per piece, 1 per metre, 0 none
    std::wstring designation;
    std::wstring mass;
    std::wstring area;
};

// After "Новое изделие": runs the item editor, which may leave the file and the name of the item it made for the item
// page to show when the dialog is shown again.
void RunItemEditor(CDialogDB& dialog);

enum DbChoiceResult { kDbChosen = 1, kDbCancelled = 2 };

// Presets the dialog from `choice` and shows it, or, without `show`, only checks the preset. kDbChosen fills the
// choice; kDbCancelled also stands for a check that failed. `noCheck` lets an incomplete element pass.
int SelectDbElement(CDialogDB& dialog, DbChoice& choice, bool show, bool noCheck = false);

}  // namespace tabulon
