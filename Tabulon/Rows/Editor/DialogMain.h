// The row editor: the modeless strip beside the drawing in which a specification is written one row at a time. The
// user types or picks the values of a row and "Добавить запись" writes it as a row block at the running insertion
// point; or the user picks row blocks, edits them and applies the edit. Hidden instances of the same class are the
// engine behind every other producer of rows (positions, pasted rows, blank tables, the rebuild of updatable and
// managed specifications), and a subclass may override the virtual operations below, which keep their order.
//
// The class is large and its bodies lie in files by topic:
//   DialogMain.cpp          life cycle, keys, activation, OK and Cancel, the insertion points
//   DialogMainTemplate.cpp  dialog 200
//   DialogMainStrip.cpp     the command strip and the reactions of the fields and the column flags
//   DialogMainState.cpp     the row state kept in the user's file and in the drawing, the phrase dictionaries
//   DialogMainMenus.cpp     the phrase and construction menus, OnCommand, the field tools, the window events
//   DialogMainRows.cpp      what the editor hands to the row writers and the quantity and mass arithmetic
//   DialogMainModal.cpp     the modal subclass that only sets column flags
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Editor/Selection.h"
#include "Platform/Geometry/Point.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Foundation/AttRec.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Rows/BlankTables/BlankSpecHeader.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"
#include "Tabulon/Rows/Values/RowFields.h"

class CMenu;
class GcDbAttribute;
class qnEntTable;

namespace tabulon {

class CDialogColumns;
class CDialogDB;

class CDialogSpecList;

// The controls of dialog 200. The extra quantity columns are made at run time: the edit of column j + 1 is
// kExtraKolBaseId + j and its caption 2 * kExtraKolBaseId + j.
enum RowEditorControl : int {
    // Row fields.
    kEditPos = 201,
    kEditOboz = 202,
    kEditName = 203,
    kEditKol = 204,
    kEditMas = 205,
    kEditPrim = 206,
    kEditLen = 209,
    kEditNProf = 210,
    kEditTotal = 211,  // hidden over 204 while the row has extra quantity columns
    kEditSteel = 212,
    kEditZona = 213,
    kEditFormat = 214,
    // Column flags.
    kCheckPos = 216,
    kCheckOboz = 217,
    kCheckRunningMetres = 218,  // "м. п."
    kCheckNote = 219,
    kCheckZona = 221,
    kCheckFormat = 222,
    kCheckMas = 223,
    kCheckTotal = 225,       // hidden
    kCheckOboz2 = 232,       // hidden
    kCheckMassToNote = 277,  // "Масса"
    // The command strip.
    kButtonDatabase = 207,
    kButtonInsertPoint = 208,
    kButtonFindPositions = 215,
    kButtonSelectRows = 220,
    kButtonSumRows = 224,
    kButtonSteelSheet = 226,
    kButtonOptions = 227,
    kButtonItemBaseEditor = 228,
    kButtonCopyRows = 229,
    kButtonExplode = 230,
    kButtonTextParams = 231,  // hidden
    kButtonPasteRows = 233,
    kButtonStartEnd = 234,  // "...", for the cable journal only
    kButtonBlankSpec = 250,
    kButtonDictOboz = 269,
    kButtonDictText = 270,
    kButtonDictPrim = 271,
    kButtonDictFormat = 272,
    kButtonDictName = 273,
    kButtonDictZona = 274,
    kButtonKonstr = 275,
    kButtonPositions = 306,
    kButtonCheckItemMass = 421,
    kComboType = 245,
    kSpinKol = 243,
    kStatusLine = 290,
    // Captions and frames that the form and quantity layout moves.
    kCaptionMas = 240,
    kCaptionPrim = 241,
    kFrameKol = 242,
    kFrameStrip = 244,
    kCaptionOboz = 291,
    kCaptionName = 292,
    kCaptionNProf = 293,
    kCaptionLen = 294,
    kCaptionZona = 295,
    kCaptionPos = 296,
    kCaptionSteel = 297,
    kCaptionFormat = 298,
    kCaptionType = 299,
};

constexpr int kRowEditorTemplateId = 200;
constexpr int kExtraKolBaseId = gDynControlIdBase;

// The key of InsertPointMap under which a managed rebuild keeps the point of its blank table.
inline constexpr wchar_t kBlankTablePointKey[] = L"FPTFT";

// Shared by every row editor of the module and by the row writers.
// The scale and the text of the rows are those of the tables, gTableSettings.
struct RowEditorValues {
    double DXText = 2;  // text offsets in a cell
    double DYText = 2;
    int ExtraKolCount = 0;    // quantity columns besides КОЛИЧЕСТВО
    bool EmtyKol = true;      // an empty quantity is written as "-"
    std::wstring M2 = L"м2";  // the unit of quantities counted by area
    std::wstring DefaultKonstr;
};
extern RowEditorValues gRowValues;

class CDialogMain : public CGcUiDialog {
public:
    explicit CDialogMain(CWnd* parent = nullptr);
    ~CDialogMain() override;

    // ---- Row fields, named after the keys under which the row is kept.
    std::wstring Format;
    std::wstring Zona;
    std::wstring Pos;
    std::wstring Oboz;  // "|" joins the second line
    std::wstring Name;
    std::wstring NProf;  // number, dimensions or grade; a mesh keeps its record here
    std::wstring Len = L"0";
    std::wstring Kol = L"0";
    std::wstring Total;  // edit 211: the sum of the quantity columns
    std::wstring Mas = L"0";
    std::wstring MasV;  // the total mass of the row
    std::wstring Prim;
    std::wstring Steel;  // of a cable row: its start and end, joined by "|"
    std::wstring GOST;
    std::wstring NameT;  // the name template of a database element
    std::wstring FILE;
    std::wstring CLASS;
    std::wstring REC;
    std::wstring FILEIZD;  // an item file, or the marker of the mesh base
    std::wstring IZD;
    std::wstring Razdel;    // the unit of a cable row
    std::wstring UnitMass;  // kept in the XData of the row's МАССА
    double MasL = 0;        // > 0 mass per metre, < 0 minus the mass of a piece, 0 the typed mass counts

    // ---- Column flags: 0, 1, or 2 while picked rows differ.
    int PosVisible = 1;
    int DesignationVisible = 1;
    int Designation2Visible = 0;
    int RunningMetres = 0;
    int MassVisible = 1;
    int NoteVisible = 1;
    int FormatVisible = 1;
    int ZoneVisible = 1;
    int TotalVisible = 1;
    int XDataCode = 0;  // the row's total mass goes into the note

    // ---- Column widths of the chosen form, at scale 1: zone, format, position, designation, name, quantity, mass,
    // note, total.
    double Wz = 0, Wf = 0, Wp = 15, Wo = 60, Wn = 65, Wk = 10, Wm = 15, Wr = 20, Wx = 0;
    double HRow = 8;
    int Line8 = 0;  // fraction and mesh rows in one row height

    // ---- Editor state.
    int KeepFocus = 1;
    int CrossShown = 0;
    std::map<std::wstring, GcGePoint3d> InsertPointMap;  // by the handle of a space, in the UCS of the pick
    GcDbObjectId OwnerId;                                // rows go there when set
    int SourceKind = 0;                                  // SourceKind of the row's values
    int IdKonstr = 0;
    int Updatable = 0;
    int NoSave = 0;
    GcDbObjectIdArray PickedIds;
    AttRecArray PickedRows;
    std::wstring StatusText;
    std::wstring ModuleFolder;                       // upper case
    std::map<int, GcDbObjectIdArray> EditedRowsMap;  // rewritten rows by construction

    // Phrase lists: the user's and the drawing's.
    struct PhraseLists {
        std::vector<std::wstring> user;
        std::vector<std::wstring> drawing;
    };
    PhraseLists DictOboz, DictText, DictPrim, DictName, DictFormat, DictZona;
    int SortDict = 1;
    int AddOboz = 0;

    CDrawEntity drawEntity;
    ColumnLayouts layouts;  // of the form combo
    // Its pages write the chosen element into the row of the current editor.
    CDialogDB& Database();
    // The row as values, for the arithmetic and the attribute texts.
    RowFields Fields() const;
    // The row's switches of its columns, and the boxes of the total and of the mass in the note that show two of them.
    void TakeColumnSwitches(const AttRec& row);

    // ---- Own virtual operations; a subclass overrides them in this order.
    virtual void AdjustRowInsertPoint(const AttRec& row, GcGePoint3d& point, bool fromPositions, int flags);
    virtual void MoveInsertPointDown(const AttRec& row, GcGePoint3d& point, int count, int form, double rows,
                                     const std::wstring& spaceKey);
    virtual std::wstring SetMassKonstr(const std::vector<int>& konstrList, int konstrNumber, GcDbObjectId textId,
                                       double mass, double scale);
    virtual GcGePoint3d SetSpaceInsertPoint(const std::wstring& spaceKey, const GcGePoint3d& point);
    virtual double GetSpecScale(double scale);
    virtual void SetFlagBoxesThreeState(bool threeState);
    virtual bool AddRazdelRowsBeforeRow(AttRecArray& rows, int index, int flags, SpecTableGeometry& geometry);
    virtual bool CreateBlankSpecForPos(const AttRecArray& rows, int a, int b, SpecTableGeometry& geometry);
    virtual int GetRowCountForBlankSpec(const AttRecArray& rows, int a, int b);
    virtual bool InsertSpecBlocksFromPos(AttRecArray& rows, int groupCount, bool konstrTitles, bool blankTable,
                                         bool updateMode, double kolFactor, double scale, int kolColumn);
    virtual int RestoreRowState();
    virtual void InitSpecListDialog(CDialogSpecList& list, int flags);
    virtual void PickCurrentKonstr(int mode);
    virtual bool SetDataFromAttRec(const AttRec& row, bool ownPoint);
    virtual bool NeedRecalcMassForRow(const AttRec& row, bool flag);
    virtual bool FormatKonstrTitle(std::wstring& title);
    virtual void DeleteBlankSpecEntity(std::unique_ptr<qnEntTable> table);
    virtual void AddColumnsForBlankSpec(qnEntTable& table, SpecTableGeometry& geometry, const std::wstring& layoutName,
                                        CDialogColumns* layoutSource);
    virtual bool HasTotalColumn();
    virtual std::wstring MakeIndexedName(const std::wstring& header, int n);
    virtual void InitArrayAttRecFromOldOrSetDefault(AttRecArray& rows);
    virtual std::unique_ptr<qnEntTable> CreateEntTableEntityForBlankSpec();

    // ---- Insertion points: by the owner's handle when an owner is set, else by the current space's.
    std::wstring CurrentSpaceKey() const;
    void StoreInsertPoint(const GcGePoint3d& point);
    bool GetInsertPoint(GcGePoint3d& point) const;
    bool ValidateLength();

    // ---- The form.
    int GetSpecType() const;  // the form number of the combo's selection; 0 without one
    static bool IsPlainSpecType(int form);
    bool IsPlainCurrentSpecType() const { return IsPlainSpecType(GetSpecType()); }
    void OnCbnSelchangeType();
    void SelectSpecType(int form);
    void FillFormCombo();
    void ApplyFormLabels(int form);

    // ---- The row state.
    void SaveRowStateToIni();
    void SaveRowStateToDrawing();
    void LoadPhraseDictionaries();
    // One character for each column flag, in the order of the stored "Check" string.
    std::wstring FormatCheckString(size_t length) const;
    void ReadCheckString(std::wstring_view check);
    // The selection of the form combo; before it exists, the form that the state gave.
    int CurrentFormIndex() const;

    // ---- Strip and fields.
    void ModifyMainButtons();
    void SetStateControls();
    bool DrawCross();
    void DeleteCross();
    void SetFocusOk(int id);
    // The keyboard goes to the first field of the row that takes typing, so that the designer types at once.
    void FocusFirstRowField();
    void UnHighlight(int& index, int& count);
    void ModifyStyleControl(const std::vector<int>& ids, int width);
    void ShiftControls(const std::vector<int>& ids, int a, int b, int direction);
    void MoveControl(int id, int dx, bool alsoMove);
    void MinimizeWindow();
    void RestoreMainDialog(int focusId = kButtonDatabase);
    // Forgets the picked rows and goes back to adding.
    void IdRemoveAll();
    // The OK button adds a row, or applies the edit to the picked rows.
    void ShowApplyMode(bool apply);
    bool HasPickedRows() const { return !PickedIds.empty(); }
    // Writes the edit into the picked rows.
    void ApplyToPickedRows();
    // Lets the user pick row blocks of one form, unless `set` holds some: the taken ones join the picked rows and
    // leave the set. With the two numbers, the form code + 1 and the largest number of quantity columns.
    int SelectSpecRow(std::vector<GcDbObjectId>& set, int* columnCount = nullptr, int* form = nullptr);
    // Shows the picked rows, with "<>" where they differ.
    void ParceSelectedObj();
    // The part of a database row's stored name that its template left to the user goes into the name field (and the
    // record). True when the stored name is the one the fields compose.
    bool ExtractNamePart(std::wstring& nameField, AttRec& record);
    // Writes the text into the attribute of that tag of a row; false when it has none or the text is the same.
    static bool SetRowAttributeText(GcDbObjectId rowId, std::wstring_view tag, std::wstring_view text);

    // ---- Rows into the drawing.
    // Writes the editor's row. Returns false when no row was written (no point given, the row refused).
    bool AddBlock(GcGePoint3d& point, int mode, const AttRec* oldRow = nullptr);
    // Fills one attribute of a row block, open for writing, from the row; `mesh` holds the parts of a mesh row.
    void SetRowAttribute(GcDbAttribute& attribute, const std::vector<std::wstring>& mesh, int form) const;

    // ---- Specifications from positions (DialogMainFromPositions.cpp, DialogMainSpecRows.cpp).
    // Button 306: the user picks marks, the specification list counts them, and the rows are written.
    void OnPositions();
    // Button 250: a blank table of as many rows as the user asks for.
    void OnBlankSpec();
    int PickPositionsForSpec();
    // The position marks of the set; with `rowsOnly` the set keeps only the row blocks that are not cable rows.
    static void CreateIdArrayForPos(SelectionSet& set, GcDbObjectIdArray& ids, bool rowsOnly);
    // Runs the specification list over the marks (bit 0 of `flags`: modally) and writes what it gives. Returns the
    // list's result: 2 when nothing was done.
    int CreateSpecFromPosArray(GcDbObjectIdArray& ids, int flags);
    // One row for one record. Returns the row's unit mass, or -1 when its element is missing from its base. A scale
    // of 0 rewrites the record's own row at its own point.
    double AddBlockFromPos(AttRec& row, double scale, int columnCount);
    int CheckPosition(AttRec& row, int columnCount);
    // Brings drawn rows in line with the records: the rows of `set`, or those the user picks. The records that found
    // their row leave `rows`; the rows that found none stay picked and their positions go to `unmatched`. Returns the
    // X scale of the last row read.
    double EditBlockFromPos(AttRecArray& rows, std::vector<std::wstring>& unmatched, bool add, double factor,
                            int& column, SelectionSet& set, bool matchKonstr, int columnCount);
    void LoadColumnData(int index);
    double GetKonstrKolOffset(int form) const;
    // Writes the rows that the list or a paste gives, with construction titles and a blank table when asked; in
    // update mode the drawn rows are rewritten first and only the new ones are inserted.
    void AddSpecRows(int result, bool updateMode, AttRecArray& rows, bool add, double factor, bool konstrTitles,
                     bool blankTable, int groupCount, int columnCount);
    void AddSpecBlocksFromPos(AttRecArray& rows, double scale, double factor, int column,
                              const SpecTableGeometry& geometry, bool titles);
    bool AddKonstrNameOrRazdelForSpec(const AttRecArray& rows, const SpecTableGeometry& geometry, int index,
                                      GcDbObjectId& massTextId, bool names, bool spacing);
    static int GetCountSpecRowsForKonstr(const AttRecArray& rows, int index);
    void ShowExcessRows(const std::vector<std::wstring>& texts, int column);

    // ---- Items made of rewritten rows (DialogMainItems.cpp). The rows that an update rewrites are noted by
    // construction; afterwards the item of each construction is saved again from them into its item file, and the
    // drawing text that shows its mass follows.
    void ClearMapEditedRows();
    void AddToMapEditedRows(const AttRec& row);
    // True when the mass of an item has changed.
    bool ExecMapEditedRows();

    // ---- Blank tables and updatable rows (DialogMainBlankSpec.cpp, DialogMainUpdate.cpp).
    // Draws a blank table of at least `rowCount` rows. Returns 0 when nothing was drawn.
    int DrawBlankSpec(int rowCount, GcGePoint3d* firstRow, SpecTableGeometry* geometry, const std::wstring& layoutName,
                      CDialogColumns* layoutSource);
    // The positions (and with `rows` the row blocks, into `set`) of the drawing; with `updatableOnly` only those
    // marked "Quorin-FLD". Returns the number of positions.
    static int GetPosAndSpecRowsAsArrayId(GcDbObjectIdArray& ids, SelectionSet& set, bool rows, bool updatableOnly);
    // The headless update of the drawing's updatable rows: 0 nothing to do, 1 done, 2 done and constructions
    // changed, so another pass may be needed.
    static int DoUpdateSpecification();
    int UpdateSpecification(GcDbObjectIdArray& ids, SelectionSet& rows, CDialogSpecList* list);

    int Quiet = 0;                // messages go to the command line
    bool KolKon = false;          // construction titles carry the construction's count or mass
    double KonstrMassWidth = 15;  // of the cell the construction's mass text stands in, mm on paper
    GcDbObjectId LastRowId;       // the row block written last

    // ---- Quantities and masses.
    int RecalcMas(int lookup, int exchange, int setDesignation, int setProfile);
    void RecalcKol();
    void RecalcPMas();
    int GrowEditKol();
    bool NameHasLengthField() const;

    // ---- Menus and tools.
    void InsertDictText(const std::wstring& text, bool leftAligned);
    // What the options dialog hands over after OK.
    struct MOptionsValues {
        double scale = 1;
        bool dblClick = true;
        double dxText = 2;
        double dyText = 2;
        bool emptyKolDash = true;
        std::wstring areaUnit = L"м2";
        std::wstring defaultKonstr;
    };
    void ApplyMOptions(const MOptionsValues& options);
    // The phrase lists after an edit: the user's into the user's file, the drawing's into the drawing.
    void SavePhraseLists();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(const MSG& message) override;
    // A deactivation towards the drawing forgets the picked rows; an activation draws the insertion cross.
    void OnActivate(bool active, CWnd* other) override;
    // The host leaves the keyboard in the editor while KeepFocus is set.
    bool OnKeepFocus() override { return KeepFocus != 0; }
    void OnCaptionDblClk() override;
    void PostNcDestroy() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int id, int code, CWnd* control) override;
    void OnSize(CSize size) override;

    // The strip.
    void OnInsertPoint();
    void OnSelectRows();
    void OnDatabase();
    void PresetDatabase(CDialogDB& dialog) const;
    void SumSelectedRows();
    void ChangeRowTextParams();
    void OnFindPositions();
    void OnSteelSheet();
    void OnItemBaseEditor();
    void OnExplode();
    // The options dialog, under a lock of the drawing.
    void OnOptions();
    // Picked rows to the clipboard as lines of text, and such lines back as rows.
    void CopyRowsToClipboard();
    void PasteRowsFromClipboard();
    void OnBnClickedCheckMass();

    // Fields and flags.
    void OnCheckPos();
    void OnCheckMas();
    void OnCheckNote();
    void OnCheckOboz();
    void OnCheckRunningMetres();
    void OnKillfocusEditNp();
    void OnKillfocusEditName();
    void OnKillfocusEditLen();
    void OnSetfocusEditMas();
    void OnEnSetfocusEditKol0();
    void OnDeltaposSpinKol(int delta);

    // Menus.
    void ShowPhraseMenu(int button);
    bool RunMenuCommand(int id);
    void OnPhraseCommand(int id, int base, std::vector<std::wstring>& list, int editId);
    void OnTextPhraseCommand(int id, int base, std::vector<std::wstring>& list);
    void OnBnClickedDictText();
    void OnBnClickedDictPrim();
    void OnBnClickedKonstr();
    void OnBnClickedStartEnd();
    void OnBnClickedMassa();
    void OnEnKillfocusEditMas();
    void OnEnKillfocusEditKol0();
    void OnEnKillfocusEditKol();

    std::vector<std::unique_ptr<CCoolButton>> buttons_;
    // While the editor hides or restores itself, the activation that moves is its own doing.
    struct WindowChangeScope {
        explicit WindowChangeScope(CDialogMain& editor) : editor_(editor), before_(editor.changingWindow_) {
            editor.changingWindow_ = true;
        }
        ~WindowChangeScope() { editor_.changingWindow_ = before_; }
        CDialogMain& editor_;
        bool before_;
    };
    bool changingWindow_ = false;
    bool applying_ = false;   // the picked rows are being written: a deactivation must not forget them
    bool applyMode_ = false;  // the OK button reads "Принять изменения"
    int formIndex_ = 0;
    std::map<int, int> templateLeft_;  // of the row edits, before the form moved them
    std::unique_ptr<CDialogDB> database_;

private:
    void BindHandlers();
    void SendHostCommand(std::wstring_view command);
    void ShowKonstrInCaption();
    // "<Конструкция не задана>", the drawing's constructions, "<Менеджер конструкций>".
    void ShowKonstrMenu(CPoint point);
};

// The modal editor of the managed specifications' column flags: no state is saved, and only the flag boxes can be
// changed.
class CDialogMainModal : public CDialogMain {
public:
    CDialogMainModal();

    std::wstring CaptionText;
    int FormIndex = -1;

    void SetFlagBoxesThreeState(bool threeState) override;
    void PickCurrentKonstr(int) override {}

protected:
    bool PreTranslateMessage(const MSG& message) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int id, int code, CWnd* control) override;
    void PostNcDestroy() override;
};

// A phrase menu: the drawing's phrases in a sub-menu, then the user's, each list with "<Добавить строку>". A list
// offers at most kMaxMenuPhrases, for the ids of one list end there. The caller tracks it, and may add to it first.
inline constexpr size_t kMaxMenuPhrases = 199;
CMenu ShowDictionaryMenu(int base, const std::vector<std::wstring>& user, const std::vector<std::wstring>& drawing);

// The pick of row blocks behind SelectSpecRow; without the two numbers only the selection is made.
int SelectSpecRowBlocks(std::vector<GcDbObjectId>& set, int* columnCount, int* form, GcDbObjectIdArray* picked);

// Gives a strip button its two pictures (idle and hot) and its tooltip.
void SetupBitmapButton(CCoolButton& button, int bitmap1, int bitmap0, std::wstring_view tooltip, bool clearCaption);

// The current row editor: the modeless one, or for the time of a headless update the hidden one that does it. Null
// when there is none.
extern CDialogMain* gRowEditor;

// Swaps in a hidden editor for a scope and puts the previous one back. The count of extra quantity columns belongs
// to the edits of the previous one, and comes back with it; the hidden one starts without extra columns.
class RowEditorScope {
public:
    explicit RowEditorScope(CDialogMain& editor) : previous_(gRowEditor), extraKolCount_(gRowValues.ExtraKolCount) {
        gRowEditor = &editor;
        gRowValues.ExtraKolCount = 0;
    }
    ~RowEditorScope() {
        gRowEditor = previous_;
        gRowValues.ExtraKolCount = extraKolCount_;
    }
    RowEditorScope(const RowEditorScope&) = delete;
    RowEditorScope& operator=(const RowEditorScope&) = delete;

private:
    CDialogMain* previous_;
    int extraKolCount_;
};

// The entry of "TEXTSPEC_QN" and of the commands that open the editor: shows it, creating it when there is none, and
// lets it load the rows that are pre-selected.
CDialogMain& OpenRowEditor();
// At unload: the window must not outlive the module's code.
void CloseRowEditor();

// "TEXTSPEC_QN": the row editor.
void textspec_qn();

// Marks the picked rows and positions updatable (code 1) or not (0).
void SetSpecRowsUpdatable(int code);

}  // namespace tabulon
