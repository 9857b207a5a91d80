// "Настройка столбцов спецификаций": edits the column layouts and saves them to "Columns.ini" (edit mode, from the
// specification options), or lets the user choose a layout or a table blank to draw (draw mode, TABLE_QN).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"

class CFListCtrl;
class CListBox;

namespace tabulon {

class CDialogColumns : public CDialog {
public:
    enum { IDD = 221 };
    enum Result { kDrawResult = 424 };
    enum Mode { kDrawMode = 0, kEditMode = 1 };

    explicit CDialogColumns(CWnd* parent = nullptr);
    ~CDialogColumns() override;

    // Loads "Columns.ini" over the built-in layouts; the layout list of a shown dialog gets the new names.
    void LoadLayouts();
    // The layouts of the list, in its order. Nothing happens when the file cannot be written.
    void SaveLayouts();
    static bool IsBuiltInName(std::wstring_view name) { return ColumnLayouts::IsBuiltInName(name); }

    std::wstring filePath;
    int mode = kEditMode;
    ColumnLayouts layouts;
    // "qnTable*.dwg" in "Blocks": the drawing's path, a backslash and a block name. Draw mode only.
    std::vector<std::wstring> blanks;

    // What draw mode chose: a layout (blank index -1) or a blank.
    std::wstring chosenName;
    int chosenBlank = -1;
    bool saved = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override {}  // Enter does not close it
    void OnCancel() override;

private:
    void OnLbnSelchangeList();
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedRename();
    void OnBnClickedSave();
    void OnBnClickedDraw();

    void FillList(const ColumnLayoutRecord& record);
    void CommitList();
    // Empty when cancelled.
    std::wstring AskName(const std::wstring& current);
    std::wstring SelectedName() const;
    std::vector<std::wstring> ListedNames() const;

    std::unique_ptr<CFListCtrl> columns_;
};

// "Номер столбца": one of the quantity columns of a multi-column specification, or their total.
class CDialogNColumn : public CDialog {
public:
    enum { IDD = 220 };
    enum Choice { kColumnNumber = 0, kTotal = 1 };

    explicit CDialogNColumn(CWnd* parent = nullptr);

    int number = 1;  // before showing, how many columns to offer; after OK, the one chosen
    int choice = kColumnNumber;
    bool totalAllowed = true;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnChoice();
};

}  // namespace tabulon
