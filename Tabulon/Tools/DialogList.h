// "Комплект чертежей": the sheets of a drawing set, found as title blocks in the current drawing and in the drawings
// and folders that the user adds. Grouped by file, or as one list by sheet number from which the ticked sheets are put
// out for the sheet-list table.
//
//     CDialogList list;
//     list.m_nForm = 0;
//     list.m_bCheckBoxes = 1;
//     if (list.DoModal() == CDialogList::kOutput) ... list.m_arOutput, list.m_nSheets
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

class GcDbDatabase;
class GcDbBlockTableRecord;

namespace tabulon {

// Number, name, format, designation and changes of a sheet.
struct SheetInfo {
    enum Text { kNumber, kName, kFormat, kDesignation, kChanges };
    std::array<std::wstring, 5> texts;
};

// What a title block tells of its sheet; nothing when it has neither number nor name.
std::optional<SheetInfo> ReadSheetInfo(GcDbObjectId reference);

struct SheetFile {
    std::wstring fileName;  // without its folder
    bool current = false;   // the drawing that was open when the list was opened
    std::vector<std::pair<GcDbObjectId, SheetInfo>> sheets;
};

class CDialogList : public CDialog {
public:
    static constexpr int kTemplateId = 203;
    enum Control {
        kList = 257,
        kOutput = 424,
        kGrouping = 222,
        kStatus = 223,
        kAddFile = 229,
        kAddFolder = 230,
    };

    explicit CDialogList(CWnd* parent = nullptr);

    int m_nForm = 0;  // 0 the drawings of the main set, 1 the contents of an album
    int m_bCheckBoxes = 0;
    // After "Вывести": per sheet three texts of form 0 or five of form 1.
    std::vector<std::wstring> m_arOutput;
    int m_nSheets = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnGrouping() { ToggleGrouping(); }
    void OnOutput();
    void OnAddFile();
    void OnAddFolder();
    void OnRowCollapsed(XFList_Notify& notify);
    int OnCheckClick(XFList_Notify& notify);

    void ReadDrawingFile(const std::wstring& path, bool refresh);
    void ReadDatabase(GcDbDatabase& database);
    std::wstring GetDrawingFileName(GcDbDatabase& database) const;
    void ReadBlockTableRecord(const GcDbBlockTableRecord& record);
    void ReadSheet(GcDbObjectId reference);
    void AddFile();
    void AddFolder(const std::wstring& folder, bool recursive);
    void ToggleGrouping();
    void FillList(bool grouped);
    void FillSheetRow(POSITION row, const SheetInfo& sheet);
    void ExpandTopRows(bool collapse);
    int SheetCount() const;

    SheetFile* reading_ = nullptr;
    int m_nFiles = 0;
    int m_bGrouped = 0;
    int m_nTreeColumn = 1;
    int m_nCheckProfile = -1;
    std::map<std::wstring, std::unique_ptr<SheetFile>> files_;  // by file name
    CFListCtrl m_List;
};

// "Отрыть файл": a choice among the other drawings open in the host, or "Другой файл".
class CDialogFiles : public CDialog {
public:
    static constexpr int kTemplateId = 10007;
    enum Control { kFiles = 270, kOtherFile = 428 };

    explicit CDialogFiles(CWnd* parent = nullptr);

    std::vector<std::wstring> m_arNames;
    std::vector<std::wstring> m_arPaths;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<std::wstring> listedPaths_;
};

}  // namespace tabulon
