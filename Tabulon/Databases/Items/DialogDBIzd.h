// The page "Изделия" of the database dialog: a list of item files and the names of the items in the chosen one. It
// keeps the list of files too: the user's in the user INI, those of one drawing in that drawing, and the files of the
// folder "QOR" beside the modules, which every drawing is offered.
#pragma once

#include <string>
#include <vector>

#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/ListBox/CoolListBox.h"

namespace tabulon {

// "!<Текущий файл чертежа>!" for the items of the current drawing, else the file's name without its folder.
std::wstring GetItemFileDisplayName(std::wstring_view file);

class CDialogDBIzd : public CDialog {
public:
    static constexpr int kTemplateId = 205;

    explicit CDialogDBIzd(CWnd* parent = nullptr);

    // Whether the choice is complete; the row editor, when the page is linked to it, then has it.
    bool ApplySelection(bool showMessages);
    // Reads the names of the items of `file`, which becomes the current one. With `search`, a file that is not where
    // its name says is looked for by its bare name on the support path.
    bool OpenData(std::wstring_view file, bool search);
    // Selects the current file and item in the lists, and shows the item's mass.
    void SyncSelection();
    // Writes the choice into the row editor's current row; `newRow` clears what the row had of another element.
    void SendData(bool newRow);
    // Looks the row editor's item up, an empty name being the row's own, and sends it. False, with the mismatch on
    // the row's information line, when the file does not hold it.
    bool FindData(std::wstring_view name);

    bool linked = true;           // the choice goes into the row editor's current row
    bool choiceOptional = false;  // OK passes without an item
    bool reloadPending = false;   // the lists are to be read again for `currentFile` and `chosenItem`

    std::wstring currentFile;  // ".qor" for the current drawing
    std::wstring chosenItem;
    std::vector<std::wstring> names;  // of the items of the current file, in file order

    // Of the chosen item.
    std::wstring mass;
    std::wstring area;
    std::wstring designation;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, CWnd* control) override;
    void OnContextMenu(CWnd& clicked, CPoint point) override;

private:
    void FillFileList();
    void AddFile(std::wstring_view path, bool onlyThisDrawing);
    void AddDrawingFileLinks(std::wstring_view links);
    void ShowNames();
    void ShowReading(bool reading);
    void ComputeChosenItem();

    void OnLbnSelchangeFiles();
    void OnLbnSelchangeItems();
    void OnLbnDblclkItems();
    void OnBnClickedAddFile();
    void OnBnClickedDeleteFile();
    void OnBnClickedNewItem();
    void ToggleRelativePath(int index);
    void SaveFileList();
    std::wstring EntryOfFile(std::wstring_view file);
    std::wstring FileOfEntry(std::wstring_view entry) const;

    CCoolListBox files_;
    CCoolListBox items_;
    std::vector<std::wstring> userFiles_;
    ShownPaths shownFiles_;
};

}  // namespace tabulon
