// The metal take-off: one modeless window in which the data of a technical specification of metal, a steel-consumption
// sheet, an element schedule or a cable-needs sheet is gathered as a tree of construction groups, item sub-groups and
// rows, computed, saved to ".tsm" files and combined with linked files. The rows and their arithmetic are
// TakeOffTable's; this class adds the window, its commands and the files.
//
// DialogTSM.cpp holds the window and its settings, DialogTSMEditing.cpp the commands that edit the tree,
// DialogTSMFiles.cpp the take-off files and linked files, DialogTSMFill.cpp the rows that come from the drawing.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Foundation/AttRec.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/TakeOff/DialogTSMOptions.h"
#include "Tabulon/TakeOff/Sheets/DialogOptVE.h"
#include "Tabulon/TakeOff/Sheets/DialogOptVyb.h"
#include "Tabulon/TakeOff/TakeOffTable.h"

namespace tabulon {

class CDialogTSMFromDwg;
class CDialogSpecList;
class CDialogDB;

class CDialogTSM : public CGcUiDialog {
public:
    enum Command {
        kRecalc = 398,
        kOpen = 396,
        kSave = 318,
        kSaveAs = 397,
        kImport = 403,
        kFromDrawing = 404,
        kAddGroup = 392,
        kInsertGroup = 395,
        kDeleteGroup = 402,
        kAddSubGroup = 394,
        kAddRow = 393,
        kDeleteRows = 400,
        kCopy = 405,
        kCut = 406,
        kPaste = 255,
        kExport = 379,
        kSettings = 378,
        kXRef = 380,
        kMakeCopy = 32770,
        kMoveUp = 418,
        kMoveDown = 417,
        kMakeGroup = 419,
        kRenumber = 288,
    };
    enum Control {
        kTable = 270,
        kKind = 245,
        kSpin = 243,
        kKoef = 399,
        kPrecisionLabel = 401,
        kAsForSpecs = 253,
        kOwnDigits = 254,
        kPrecision = 223,
    };
    enum Flag { kModalSpecList = 0x01, kNoStoredState = 0x20, kSortSpecList = 0x40 };

    explicit CDialogTSM(CWnd* parent = nullptr);
    ~CDialogTSM() override;

    TakeOffTable& Table() { return table_; }
    CFListCtrl& List() { return list_; }

    // ---- Own operations, which the table-definition variant of managed specifications replaces in part.
    // Sets up the specification list that gathers rows from the drawing; true when it is to be shown.
    virtual bool InitSpecListDialog(CDialogSpecList& list, int mode, int value);
    virtual void PostRecalcItem(POSITION row);
    virtual int ShowMessage(std::wstring_view text, UINT style = MB_OK, int defaultAnswer = IDOK);
    virtual bool IsOwnPrecision() const { return table_.IsOwnPrecision(); }
    virtual bool GetData();
    virtual bool QuerySaveChanges();
    virtual int AddRowsFromDrawing(const GcDbObjectIdArray& ids, int mode, bool takeMass, bool byPosition, int fillMode,
                                   int form);
    virtual void LoadOptionPages();
    virtual void DrawWithoutPoint();

    // ---- Kinds.
    int SheetKind() const { return m_nType; }
    // For a window that is never shown: the kind without its combo box.
    void SetSheetKind(int kind);
    bool UsesTonnes() const;
    bool IsCableKind() const { return m_nType == kCableNeeds; }
    std::wstring GetExclusionList() const;
    // The entries of the kind's exclusion list; gives 1 when they leave out, 0 when they name what is taken.
    int SplitExclusionList(std::vector<std::wstring>& entries) const;
    void SetKindCaptions();
    void ApplyOptionsPrecision();
    void OnPrecisionChanged();
    void OnKindChanged();
    void OnSettings();

    // ---- Rows (DialogTSMEditing.cpp).
    POSITION AddRow();
    POSITION AddSubGroup(bool expanded);
    void AddGroup(bool insert);
    void DeleteGroup();
    void DeleteMarkedRows();
    std::vector<POSITION> CollectMarkedRows(bool addFocused, bool withSubGroups) const;
    void UncheckAll();
    bool CopyMarkedToClipboard();
    void CutMarkedToClipboard();
    void OnPaste();
    void MoveFocusedRow(bool down);
    void MakeGroup();
    POSITION ChooseParentGroup(POSITION currentParent);
    bool CopyGroupTo(POSITION group, POSITION target);
    void CopyRecord(POSITION row, POSITION target);
    void CollapseAll(bool collapse);
    // The element of the database for the row (with the user's leave, for the marked rows too), as its button does.
    void SetParametersFromDatabase(CDialogDB& database, POSITION row, int column, bool interactive);

    // ---- Files (DialogTSMFiles.cpp).
    const std::wstring& FilePath() const { return m_strFile; }
    void SetFilePath(std::wstring path) { m_strFile = std::move(path); }
    bool IsModified() const { return table_.modified; }
    int WriteTsmFile();
    bool SaveTsmFileAs();
    void OnSaveTsm();
    // An empty path opens the take-off's own file; any other merges that file into the table.
    int ReadTsmFile(std::wstring_view path, bool linked);
    void OnOpen();
    void OnImportTsm();
    const std::vector<std::wstring>& LinkedFiles() const { return m_arrFiles; }
    void SetLinkedFiles(std::vector<std::wstring> files) { m_arrFiles = std::move(files); }
    void OnXRef();
    // Names the files that could not be loaded.
    void RefreshLinkedFiles(bool full);
    void RemoveLinkedRows();
    bool LoadLinkedFile(std::wstring_view path, std::vector<std::wstring>& loaded);
    int ReadMassRecords(std::wstring_view path, bool linked);
    void AddMassRecords(const AttRecArray& records, const std::map<std::wstring, double>& counts, bool linked);

    // ---- Records out of the rows, for the sheets (DialogTSMRecords.cpp).
    void RowToRecords(POSITION row, AttRecArray& records) const;
    void SplitMeshRow(POSITION row, AttRecArray& records) const;
    void CreateAttRecArrayFromKGI(POSITION row, AttRecArray& records) const;
    bool IsExcludedByCategory(const AttRec& record) const;
    void SetRecordCategories(POSITION row, AttRecArray& records) const;
    int GetSheetListByGroup(POSITION row) const;
    bool IsFastenerRecord(const AttRec& record) const;
    bool IsMaterialRecord(const AttRec& record) const { return table_.IsMaterialText(record.Steel); }
    // Asks which part of the tree to prepare; true when the user wants it, and then hands each of its data rows on,
    // those of a group before those of its sub-groups.
    bool ConfirmPrepareSchedule(const std::function<void(POSITION)>& takeRow);
    void CollectScheduleRows(POSITION row, const std::function<void(POSITION)>& takeRow) const;

    // ---- Names of the sheets (DialogTSMNames.cpp).
    static std::wstring NormalizeName(std::wstring_view name);
    // "tsm.ini": the prefixes of profile numbers by standard, for every text style and for the drawing's own.
    void LoadPrefixMap(bool all);
    // "\Blocks\tsm.dwg": the section pictures by standard; read once.
    void LoadBlockKeywordMap();
    void AddBlockKeywords(std::wstring_view block, std::wstring_view comments);
    // Puts the prefix of the standard `key` in front of the name; 0 when the standard has none.
    int AddMappedPrefix(std::wstring& name, std::wstring_view key) const;
    const std::map<std::wstring, std::wstring>& PrefixMap() const { return m_mapPrefix; }
    // The database's title of an assortment by the standard of an element chosen in it.
    const std::map<std::wstring, std::wstring>& DbTextMap() const { return m_mapDbText; }
    const std::map<std::wstring, std::wstring>& BlockMap() const { return m_mapBlocks; }

    // ---- Rows from the drawing (DialogTSMFill.cpp).
    void AddRowsFromArray(const AttRecArray& records, int addMode, bool takeMass, bool byPosition);
    // Of a record whose FILE, steel and length are those of a row: DbFile, Steel and Length in metres.
    bool RowMatchesRecord(POSITION row, const AttRec& record, bool massMode) const;
    POSITION FindMatchingRow(POSITION group, const AttRec& record, bool massMode) const;
    // The place among the top-level rows of the construction group that the record names; unchanged when none does.
    void FindKonstrIndex(const AttRec& record, int& index) const;
    void OnFromDrawing();
    void PresetCableFill(CDialogTSMFromDwg& fill) const;

    int m_nFlags = kModalSpecList;
    CDialogTSMOptions m_Options;
    // The options of the steel-consumption sheet and of the element schedule.
    CDialogOptVyb m_OptVyb;
    CDialogOptVE m_OptVE;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void PostNcDestroy() override;
    void OnShowWindow(bool show) override;
    bool OnKeepFocus() override { return true; }
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;
    bool OnCommand(int id, int code, CWnd* control) override;
    void OnCancel() override;
    void OnOK() override;

private:
    void BindCommands();
    void SetupButtons();
    void FillKindCombo();
    void ExchangeSettings(const SettingsExchange& settings);

    // Notifications of the table.
    int OnEndEdit(XFList_Notify& notify);
    int OnCheckClick(XFList_Notify& notify);
    void OnCollapsed(XFList_Notify& notify);
    int OnCellButton(XFList_Notify& notify);
    LRESULT OnSpin(NMUPDOWN& spin);

    void RemoveLinkedRowsBelow(POSITION row, bool& emptied);
    std::wstring ResolveLinkedPath(std::wstring_view entry) const;

    CFListCtrl list_;
    TakeOffTable table_{list_};

    int m_bFirstShow = 1;
    double m_dKoef = 1.0403;
    int m_nZnak = 3;
    std::wstring m_strZnak = L"3";
    int m_nOwnZnak = 1;
    int m_nTypeSel = 0;
    int m_nType = kTechSpec;
    CComboBox m_cbType;
    std::wstring m_strFile;
    std::vector<std::wstring> m_arrFiles;
    std::map<std::wstring, std::wstring> m_mapDbText;
    std::map<std::wstring, std::wstring> m_mapPrefix;
    // The last element chosen in the database, which it shows first for a row without an assortment.
    DbChoice lastChoice_;
    std::map<std::wstring, std::wstring> m_mapBlocks;
    std::vector<std::unique_ptr<CCoolButton>> buttons_;
    // Rows whose recalculation waits for command 398; they are computed, and the totals once, when it arrives.
    std::vector<POSITION> pendingRecalc_;
};

// The one open take-off; null while there is none.
extern CDialogTSM* gTsmDialog;

// The drawing of the sheets and the spreadsheet export stand beside the window and plug in here.
struct TakeOffOutput {
    // "Чертить": prepares the sheet data of the kind and lets the user place it; false when the placement never began.
    std::function<bool(CDialogTSM&)> draw;
    // "EXCEL".
    std::function<void(CDialogTSM&)> exportSheet;
};
TakeOffOutput& GetTakeOffOutput();

// TSM_QN: shows the take-off, making it first when there is none.
void tsm_qn();
// For the module's end.
void CloseTakeOff();

}  // namespace tabulon
