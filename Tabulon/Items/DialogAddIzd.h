// "Редактор базы данных изделий": the items of one item file. The list on the left names them; the chosen one's
// components fill the table, where rows are added, copied, deleted, edited and chosen from the bases, and the item is
// written back with its name, designation and kind. The object also serves without a window: callers fill its fields
// and call the writer, or UpdateIzdInFile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Shared/Controls/ListBox/CoolListBox.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Tabulon/Databases/Items/ItemFile.h"

namespace tabulon {

class CDialogDB;

class CDialogAddIzd : public CGcUiDialog {
public:
    static constexpr int kTemplateId = 263;
    // What DoModal gives when the user asks to take the components from the drawing.
    static constexpr int kFromDrawing = 261;

    explicit CDialogAddIzd(CWnd* parent = nullptr);
    ~CDialogAddIzd() override;

    int DoModal();

    // Writes the item that the editor holds; false, after telling the user why, when it could not.
    bool AddIzd();
    // Asks, then deletes the item of that name.
    bool DeleteItem(std::wstring_view name);
    // Saves the item of that name again from picked objects, into the file that its update record names. Returns that
    // file, empty when the drawing keeps no record of the item.
    std::wstring UpdateIzdInFile(std::wstring_view name, const GcDbObjectIdArray& objects);
    // ".qor" for the current drawing.
    std::wstring GetItemFileName();
    void LoadItemNames();
    bool LoadItem(std::wstring_view name);
    void RecalcTotals();
    // The rows of the component table, five texts each.
    std::vector<ItemComponent> Components() const;

    bool inDrawing = false;
    bool update = false;
    bool takeFromDrawingOff = false;
    bool choiceMode = false;  // the editor is asked for an item to choose
    std::wstring colorText;   // of the positions the components were taken from
    double massTotal = 0;
    double areaTotal = 0;
    std::wstring itemFile;
    std::wstring lastLoadedFile;
    std::wstring itemName;
    std::wstring designation;
    std::wstring dbFolder;  // carried for the command
    int kind = kReinforcementItem;
    const std::vector<std::wstring>* initialComponents = nullptr;  // five texts each; the caller's
    std::vector<std::wstring> names;                               // of the file, as the list shows them

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, CWnd* control) override;
    void OnContextMenu(CWnd& clicked, CPoint point) override;
    void OnCancel() override;

private:
    void FillComponentsFromArray();
    POSITION AddRow(POSITION after, const std::vector<std::wstring>& texts);
    void SetMassAreaCells(POSITION row, std::wstring_view text);
    void SetItemName(std::wstring_view name);
    void UpdateControlStates();
    void UpdateAddButtons();
    void WriteUpdateRecord();
    bool PickMassText(std::wstring& handle);
    void EraseUpdateRecord();
    void ShowTotals();

    void OnBnClickedAdd();
    void OnBnClickedAddAndClose();
    void OnBnClickedDelete();
    void OnBnClickedBrowse();
    void OnBnClickedInDrawing();
    void OnBnClickedFromDrawing();
    void OnEnKillfocusFile();
    void OnEnKillfocusName();
    void OnLbnSelchangeItems();
    int OnButtonClickFList(XFList_Notify& record);
    int OnEndEditFList(XFList_Notify& record);

    bool shownModally_ = false;
    CFListCtrl list_;
    CCoolListBox names_;
    std::unique_ptr<CDialogDB> chooser_;
};

// "1,5 кг" becomes "1.5"; the first separator stays as a point and every other character that is no digit goes. A
// leading "0|", which keeps the mass out of the sums, stays.
std::wstring CleanMassText(std::wstring_view text);

// "REDKGI_QN": the editor, on the item file in use; "> С чертежа" reopens it with what the user picks.
void redkgi_qn();

}  // namespace tabulon
