// The specification list "Формирование спецификации": gathers picked position marks, row blocks, items and composite
// positions (or the constructions of another drawing) into a tree of constructions and groups with one row per element
// and its summed quantity, lets the user check, edit and renumber them, and hands the taken rows on as records.
//
//     CDialogSpecList list;
//     list.m_pIds = &ids;                  // the picked blocks; emptied when nothing could be gathered
//     list.CreateHidden();                 // or DoModal(), so that the user sees the tree
//     list.SendCommand(CDialogSpecList::kAccept);
//     for (const AttRec& row : list.m_ArrayGroupSpec) ...
//
// Every way of building a specification from the drawing runs it: the row editor, the constructions dialog, the rebuild
// of managed specifications, the metal take-off and the items made from positions. Callers set the public members
// before the run and read the results after it. DoModal gives kAccept after "Вставить" or "Проверить", IDCANCEL after
// "Закрыть" or "Выделить на чертеже", and IDOK when there was nothing to gather.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/AttRec.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Tabulon/Assembly/Razdel.h"
#include "Tabulon/Positions/AutoPosSettings.h"

class CComboBox;
class GcDbDatabase;

namespace tabulon {

struct CSpecItem;
struct KonstrRecord;
struct AreaTally;

// The blocks gathered into one row, each with the suffix of the attribute set it was read from ("" or "_2").
struct PosIdList {
    GcDbObjectIdArray ids;
    std::vector<std::wstring> suffixes;
};

// A composite position block "qnBPC...": a position that stands for the parts of its composition.
struct BpcRecord {
    std::wstring key;  // the number part of its position
    GcDbObjectId blockId;
    double quantity = 0;  // of the positions that referred to it
    std::vector<std::wstring> names;
    std::vector<std::wstring> counts;  // "1" for a part without "="
};

// The program-wide name of a construction that has none: "Конструкция", unless "Settings"/"DefaultKonstr" says
// otherwise; the list reads the setting each time it opens.
const std::wstring& DefaultKonstrName();

// Row keys in the order a reader expects: 2 before 12.
struct NaturalKeyLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
};

// What the marks gathered under one row key have given.
struct GatheredRow {
    std::wstring quantity = L"0";
    std::optional<double> length;  // of a dynamic block, or the area of an area row
    int autoPos = 0;
    int konstrNumber = 0;
    PosIdList blocks;
    std::shared_ptr<AreaTally> area;  // only for rows of areas
};

// The rows gathered under one construction key: a construction, or a group.
struct GatheredKonstr {
    int firstKonstrNumber = 0;  // of the first position gathered under the key
    std::map<std::wstring, GatheredRow, NaturalKeyLess> rows;
};

class CDialogSpecList : public CDialog {
public:
    static constexpr int kTemplateId = 259;

    enum Control {
        kAccept = 390,    // "Вставить"; the command that a caller sends to a hidden list
        kCheck = 321,     // "Проверить"
        kNotFound = 324,  // "Не определены"
        kCheckKolOnly = 311,  // "Только количество"; on import "Переопределять существующие"
        kFindText = 391,
        kReplaceText = 392,
        kFindLabel = 236,
        kReplaceLabel = 237,
        kWholeWord = 312,
        kReplaceCurrent = 322,
        kReplaceAll = 323,
        kUpdatable = 423,
        kWithTable = 424,
        kKonstrOption = 425,
        kKolKon = 313,  // "Их кол-во"
        kGoTo = 245,
        kGoToLabel = 412,
        kType = 246,
        kTypeLabel = 427,
        kList = 270,
    };

    // The cells of a row.
    enum Column {
        kPosColumn = 0,
        kFileColumn = 1,
        kClassColumn = 2,
        kGostColumn = 3,
        kProfileColumn = 4,
        kSteelColumn = 5,
        kLengthColumn = 6,
        kKolColumn = 7,
        kNewPosColumn = 8,  // "Примечание" for rows from a specification
        kColumnCount = 9,
    };

    // Where the rows come from.
    enum Mode { kFromPositions = 0, kFromTakeOff = 1, kFromSpecRows = 2 };

    // Pictures of the rows.
    enum Image { kClosedFolder = 0, kOpenFolder = 1, kSheet = 2 };

    explicit CDialogSpecList(CWnd* parent = nullptr);
    ~CDialogSpecList() override;

    // How many quantity columns a picked row block has: its name ends in the number.
    virtual int GetKolColumnCount(const AttRec& record) const;

    bool IsExternalSource() const { return !m_strFile.empty() || m_pDatabase; }
    // The construction or group under which a record is gathered.
    int GetKonstrKey(const AttRec& record);
    // True: the record is left out.
    bool IsFilteredOut(const AttRec& record) const;
    bool MatchKonstrFilter(std::wstring_view text) const;

    // Fills a record from a position row as accept hands it on.
    void PutDataToAttRec(POSITION row, AttRec& record);
    // The position text of the row; a record, when given, takes the row's section.
    std::wstring GetRowKey(POSITION row, AttRec* record = nullptr) const;
    bool IsRowTaken(POSITION row, bool asChild) const;

    // The part of the quantity expressions that callers may need alone.
    void ReadKonstrOrGroup(int group, int konstrNumber, KonstrRecord& record);

    // The rows that a run is built from, set by the caller.
    RazdelArray m_ArrayRazdel;
    int m_nKolColumns = 0;  // extra quantity columns of a group specification
    std::wstring m_strFile;
    GcDbDatabase* m_pDatabase = nullptr;                          // not owned
    const std::vector<std::wstring>* m_pKonstrNumbers = nullptr;  // of another drawing; "0" takes what has none
    int m_nType = 0;
    CComboBox* m_pcType = nullptr;  // the caller's combo "Тип", copied into the list's own
    int m_nKonstrCount = 0;
    bool m_bCheck = false;
    bool m_bTable = false;
    bool m_bKonstr = false;
    bool m_bKolKon = false;
    bool m_bUpdatable = false;
    bool m_bFromEditor = false;
    bool m_bSort = false;
    std::vector<std::wstring> m_arrKonstrFilter;
    std::wstring m_strKonstrFilter;
    bool m_bKonstrFilterExclude = true;
    GcDbObjectIdArray* m_pIds = nullptr;     // not owned
    std::map<int, int> m_MapKonstrSeparate;  // constructions kept apart from their groups
    std::map<int, double> m_MapKonstrCount;  // the count by which a construction or group multiplies
    AttRecArray m_ArrayGroupSpec;            // the result
    std::vector<std::wstring> m_arrNotFound;
    bool m_bOverride = true;
    SelectionSet m_ssUpdated;  // the updatable row blocks of the drawing
    int m_nGoTo = -1;
    GcDbObjectIdArray m_LayoutIds;
    std::vector<std::wstring> m_arrKolColumnNames;  // index 0 is КОЛИЧЕСТВО itself
    std::wstring m_strMP;
    int m_nMode = kFromPositions;
    bool m_bTakeOff = false;
    bool m_bSaveOptions = true;
    bool m_bHideOptions = false;
    int m_nRowColumns = 1;  // quantity columns of picked row blocks; 0 from each block's name
    bool m_bCableNeeds = false;

    // Gathered: construction key -> row key -> what the marks gave.
    std::map<int, GatheredKonstr> m_MapPosKonstr;
    std::vector<BpcRecord> m_ArrayBPC;
    CFListCtrl m_List;
    ShownPaths shownFiles_;  // of the item files that the column of files shows
    // The file each row was filled with, as stored: marks may spell one file in ways that the column shows alike.
    std::map<POSITION, std::wstring> rowFiles_;
    // The column of files names an item file where the user finds it, and gives back the form it was stored in.
    std::wstring FileOfRow(POSITION row);
    void ShowFileOfRow(POSITION row, const std::wstring& file);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;

private:
    // Set-up and result: DialogSpecList.cpp.
    void OpenData();
    void SaveData();
    void ExchangeSettings(const SettingsExchange& settings);
    void InitList();
    bool GetData();
    bool SelectAllUpdatedSpecRows();
    void AddKonstrRowToResult(POSITION row);
    void AddAttRecToResult(AttRec record);
    void AddAttRecToArrayGroupSpec(AttRec record);
    void AddOrInsertAttRecToArrayGroupSpec(AttRec record);
    void ModifyRow(POSITION row, std::wstring_view text);
    void SetSubRowsCheck(POSITION row, int column, int state);
    bool CreateCopySSet(SelectionSet& set) const;
    int CompareRows(int column, POSITION a, POSITION b) const;
    void FreeResources();

    // Gathering from positions: SpecListGathering.cpp.
    bool GetKol();
    void CollectBpcBlocks();
    int ExpandBpcPosition(AttRec& record, int& component);
    void UpdateBpcQuantities();
    void ApplyKonstrCount(std::wstring& quantity, int key, int konstrNumber, int group);
    void MultiplyByKonstrCount(std::wstring& quantity, int number, std::wstring_view dictionary);
    void AppendElementKey(std::wstring& key, const AttRec& record, bool isArea);
    void FillDynamicKolAndLength(GcDbObjectId block, const std::wstring& key, AttRec& record, int set);

    // The tree: SpecListRows.cpp.
    int AddDataToList();
    POSITION AddKonstrRowForKey(int key);
    POSITION AddParentRow(int konstrNumber, const KonstrRecord& record);
    POSITION AddRowFromItem(const std::wstring& key, const CSpecItem& item, const std::wstring& quantity,
                            POSITION parent, int autoPos, int konstrKey);
    POSITION AddRowFromAttRec(const std::wstring& key, const AttRec& record, int quantityIndex, POSITION parent);
    POSITION AddRowFromBlocks(const std::wstring& key, const GatheredKonstr& gathered, POSITION parent,
                              const std::wstring& quantity, double length);
    void SetRowSection(POSITION row, const std::wstring& key, std::wstring_view gost);
    bool GetDataFromSpec();
    void ReadRowNote(AttRec& record, POSITION row);
    void MarkDuplicateRow(POSITION row);
    void SetRowMass(POSITION row, const std::wstring& mass);
    void DeleteKonstrIfEmpty();

    // The user's work: SpecListOperation.cpp.
    void OnBnClickedOk();
    void OnBnClickedCheck();
    void OnBnClickedNospecpos();
    void CheckControlState();
    void ApplyChanges();
    bool ApplyChangesForRow(POSITION row, bool takenCheck);
    void PutDataFromListToArray();
    int OnEditEnd(XFList_Notify& notify);
    int OnButton(XFList_Notify& notify);
    int OnCheck(XFList_Notify& notify);
    int OnCollapse(XFList_Notify& notify);
    bool GetReplceData(POSITION& row, int& column, bool& wholeWord, std::wstring& find, std::wstring& replace);
    void Replace(POSITION row, int column, bool wholeWord, const std::wstring& find, const std::wstring& replace);
    POSITION GetNextRow(POSITION row) const;
    void OnBnClickedReplace();
    void OnBnClickedReplaceAll();
    void OnDeleteRow();
    void OnSelectInDrawing();
    void OnRenumPos();
    void OnUncheckZero();
    void OnCheckAll(bool check);
    void OnCollapseAll(bool collapse);

    // Overrides: SpecListOverride.cpp.
    void OverridePosFromRow(POSITION row);
    void OverridePos(POSITION row);
    void CreateAutoPos(POSITION row, std::wstring length);

    // Another drawing: SpecListImport.cpp.
    void GetDataFromFile();
    void GetDataFromDatabase(GcDbDatabase& database);
    void AddKonstrFromListToFile();

    const PosIdList* FindGatheredBlocks(POSITION row);

    std::map<POSITION, std::wstring> m_MapSavedLength;
    std::map<POSITION, std::wstring> m_MapMass;
    std::map<POSITION, std::wstring> m_MapRowKey;
    std::set<POSITION> m_MapEdited;
    std::map<POSITION, std::set<std::wstring>> m_siblingKeys;  // the keys of the rows added under each parent
    AutoPosSettings m_dlgAutoPos;
    int m_nProfCheck = -1;
    int m_nProfEdit = -1;
    int m_nProfButton = -1;
    int m_nProfCheckEdit = -1;
    int m_nProfButtonEdit = -1;
    bool m_bEditsLost = false;  // the drawing refused the edits on accept
};

}  // namespace tabulon
