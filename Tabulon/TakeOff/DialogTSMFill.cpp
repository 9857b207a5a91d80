// Rows taken from the drawing: records of picked row blocks or positions, filed under the construction group of
// their construction, merged into a matching row or added as new ones.
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/DialogTSMFromDwg.h"

namespace tabulon {
namespace {

// AddRowsFromDrawing and InitSpecListDialog test for kGatherRowBlocks alone, so any other number
// is handled like kGatherPositions.
enum GatherMode { kGatherPositions = 1, kGatherRowBlocks = 2 };

// Texts compared, not numbers read: "2,5" and "2.5" name the same size.
bool SameText(std::wstring_view a, std::wstring_view b) {
    return EqualsNoCase(Replace(a, L",", L"."), Replace(b, L",", L"."));
}

// The result decides which group a record lands in. The record's own name wins; the dictionary is
// read by number when that name is empty.
std::wstring KonstrName(const AttRec& record) {
    if (!record.KonstrName.empty()) return record.KonstrName;
    return ReadKonstrRecord(record.KonstrNumber, kKonstrDict, false).name;
}

// In metres, as the table keeps it: a length in millimetres unless it is an area or the quantity runs in metres.
std::wstring ConvertLength(const AttRec& record) {
    // A quantity in running metres counts the metres itself, so one piece is one metre long
    // whatever length the record carries.
    if (record.RunningMetres) return L"1";
    if (Trim(record.Length).empty()) return {};
    double length = SystemUtil::TextToDouble(record.Length);
    // With XDataCode 0 a Length of "2500" gives 2.5; for an area quantity or another code it stays
    // 2500.
    if (record.XDataCode == 0 && !IsAreaQuantityName(record.Pos)) length /= 1000;
    return FormatDoubleLocal(length);
}

}  // namespace

// The record's length is compared in metres, as the row keeps it.
bool CDialogTSM::RowMatchesRecord(POSITION row, const AttRec& record, bool massMode) const {
    const auto steel = [](std::wstring_view text) { return NormalizeSteelName(text, true); };
    // Four columns must agree in either mode; the last comparison is the mass of a piece or the
    // length. The record must come with file, steel and length already in the form the row stores.
    return EqualsNoCase(table_.Text(row, kAssortmentColumn), record.DbFile) &&
           EqualsNoCase(table_.Text(row, kProfileColumn), record.Class) &&
           EqualsNoCase(table_.Text(row, kIddColumn), record.Idd) &&
           EqualsNoCase(steel(table_.Text(row, kSteelColumn)), steel(record.Steel)) &&
           (massMode ? SameText(table_.Text(row, kPieceMassColumn), record.Mass)
                     : SameText(table_.Text(row, kLengthColumn), record.Length));
}

// Takes the first match among the direct children, so a row in a nested group is not found. An
// empty POSITION tells the caller to insert a row.
POSITION CDialogTSM::FindMatchingRow(POSITION group, const AttRec& record, bool massMode) const {
    for (POSITION child : table_.Children(group)) {
        if (table_.IsDataRow(child) && RowMatchesRecord(child, record, massMode)) return child;
    }
    return {};
}

// Each record ends in one row of its construction's group, either found there or inserted last.
// The cells are written before the database parameters are fetched for the row, and recalculation
// waits until all records are in. An empty array leaves the table untouched and not marked as
// modified.
void CDialogTSM::AddRowsFromArray(const AttRecArray& records, int addMode, bool takeMass, bool byPosition) {
    LogDebug("CDialogTSM::AddRowsFromArray", std::to_wstring(records.size()));
    if (records.empty()) return;
    std::vector<POSITION> changed;
    CDialogDB database;  // hidden, for every record of the run
    for (const AttRec& record : records) {
        const std::wstring name = KonstrName(record);
        POSITION group = table_.FindGroupByName(name);
        if (!group) {
            group = table_.InsertGroupRow(FLIP_LAST, false, kRootRow);
            table_.SetText(group, kAssortmentColumn, name);
        }
        // An empty count of the construction leaves the one the user typed.
        if (!Trim(record.Total).empty()) {
            table_.SetText(group, kCountColumn, record.Total);
            table_.SetText(group, table_.GroupCountColumn(), record.Total);
        }
        // The raw length is tested, before ConvertLength makes "1" or metres of it: a record
        // without a length goes by mass even when its quantity is in running metres.
        const bool massMode = Trim(record.Length).empty() || Trim(record.Length) == L"0" || takeMass;
        const std::wstring length = ConvertLength(record);
        const std::wstring steel = record.Steel.empty() ? record.Class : record.Steel;
        const std::wstring file = record.DbFile.empty() ? record.ItemFile : record.DbFile;

        POSITION row;
        // Replacing looks the row up by position number whatever byPosition says; adding does so
        // when it is set and compares contents otherwise.
        if (addMode == CDialogTSMFromDwg::kReplaceQuantities || (addMode == 0 && byPosition)) {
            row = table_.FindRowByPosition(group, record.Pos);
        } else if (addMode == CDialogTSMFromDwg::kAddQuantities) {
            // Rows hold the substituted file and steel and a length in metres, so the search needs
            // a copy with the same values: a record's 2500 would not match the row's 2.5.
            AttRec wanted = record;
            wanted.DbFile = file;
            wanted.Steel = steel;
            wanted.Length = length;
            row = FindMatchingRow(group, wanted, massMode);
        }
        const bool isNew = !row;
        if (isNew) row = table_.InsertDataRow(group, FLIP_LAST);
        table_.RenumberFrom(row);

        table_.SetText(row, kAssortmentColumn, file);
        table_.SetText(row, kProfileColumn, record.Class);
        table_.SetText(row, kIddColumn, record.Idd);
        table_.SetText(row, kSteelColumn, steel);
        table_.SetText(row, kGostColumn, record.Gost);
        // An empty note keeps the one in a matched row, while the cells above are overwritten even
        // with an empty text.
        if (!record.Note.empty()) table_.SetText(row, table_.NoteColumn(), record.Note);
        if (!massMode) table_.SetText(row, kLengthColumn, length);
        if (massMode && m_nType != kCableNeeds) table_.SetText(row, kPieceMassColumn, record.Mass);
        table_.SetText(row, kPosColumn, record.Pos);
        int quantityColumn = kCountColumn;
        // Here the quantity is a length: the count is fixed at 1 and Kol goes into the length
        // column, over any length written above.
        if (m_nType == kCableNeeds) {
            table_.SetText(row, kCountColumn, L"1");
            quantityColumn = kLengthColumn;
        }
        if (isNew || addMode != CDialogTSMFromDwg::kAddQuantities) {
            table_.SetText(row, quantityColumn, record.Kol);
        } else {
            // Summed as the row computes them; a count once per construction stays one.
            const std::wstring old = table_.Text(row, quantityColumn);
            // An old 4 and a Kol of 3 are stored as 7. An expression ends as a plain number here,
            // while the branch above keeps the text of Kol.
            const double sum = KolNumber(old) + KolNumber(record.Kol);
            const std::wstring prefix = TrimLeft(old).starts_with(L'$') ? L"$" : L"";
            table_.SetText(row, quantityColumn, prefix + FormatDoubleLocal(sum));
        }
        if (!file.empty()) SetParametersFromDatabase(database, row, kAssortmentColumn, false);
        changed.push_back(row);
    }
    for (POSITION row : changed) table_.RecalculateRow(row);
    table_.modified = true;
    table_.RecalculateAllColumns();
    CollapseAll(false);
    LogDebug("CDialogTSM::AddRowsFromArray", L"End");
}

// Stands in for the dialog: row blocks are taken, nothing is matched and each record gets a new
// row. For another type the members keep their defaults, since stored settings are read in
// OnInitDialog, which does not run then.
void CDialogTSM::PresetCableFill(CDialogTSMFromDwg& fill) const {
    if (m_nType != kCableNeeds) return;
    fill.m_nSource = CDialogTSMFromDwg::kFromRowBlocks;
    fill.m_nAddMode = CDialogTSMFromDwg::kAlwaysNew;
    fill.m_bByPosition = 1;
    fill.m_bTakeMass = 0;
}

void CDialogTSM::OnFromDrawing() {
    // The window outlives the last drawing; there is then nothing to take rows from.
    if (!CDrawEntity::CheckDocumentOpen()) return;
    GetData();
    const QnAxDocLock lock;
    CDialogTSMFromDwg fill(this);
    if (IsCableKind()) {
        PresetCableFill(fill);
    } else if (fill.DoModal() != IDOK) {
        return;
    }
    const bool positions = fill.m_nSource == CDialogTSMFromDwg::kFromPositions;
    const std::wstring prefix = positions ? L"qnBlockPo" : L"qnBlockST";
    const bool takeMass = !positions && fill.m_bTakeMass;
    Answer<SelectionSet> picked;
    {
        const EditorCommandScope hidden(*this);
        // The filter lets every block insert through, and the name prefix is applied afterwards by
        // SelectionToIdArray. If nothing is left then, AddRowsFromDrawing returns without a
        // message.
        picked = gcedSSGet({{kDxfStart, L"INSERT"}});
    }
    if (picked.status != RTNORM || picked.value.empty()) {
        ShowMessage(L"Ничего не выбрано.");
        return;
    }
    const GcDbObjectIdArray ids = SelectionToIdArray(picked.value, positions, prefix);
    AddRowsFromDrawing(ids, positions ? kGatherPositions : kGatherRowBlocks, takeMass, fill.m_bByPosition != 0,
                       fill.m_nAddMode, 0);
}

bool CDialogTSM::InitSpecListDialog(CDialogSpecList& list, int mode, int value) {
    // Positions are gathered in the list's take-off mode: checking against drawn rows is the row editor's alone.
    list.m_nMode = mode == kGatherRowBlocks ? CDialogSpecList::kFromSpecRows : CDialogSpecList::kFromTakeOff;
    list.m_bTakeOff = true;
    list.m_nRowColumns = value;
    list.m_bCableNeeds = m_nType == kCableNeeds;
    list.m_bSaveOptions = !(m_nFlags & kNoStoredState);
    list.m_bSort = (m_nFlags & kSortSpecList) != 0;
    list.m_strKonstrFilter = GetExclusionList();
    return (m_nFlags & kModalSpecList) != 0;
}

// The records are gathered by the specification list, shown or hidden as InitSpecListDialog
// decides. Returns 0 without objects, the closing command if the list was not accepted, and
// kAccept after the rows are added.
int CDialogTSM::AddRowsFromDrawing(const GcDbObjectIdArray& ids, int mode, bool takeMass, bool byPosition, int fillMode,
                                   int form) {
    if (ids.empty()) return 0;
    if (mode != kGatherRowBlocks) takeMass = false;
    // The list holds a pointer to a modifiable array, hence the copy; declared before the list, it
    // also outlives it.
    GcDbObjectIdArray picked = ids;
    CDialogSpecList list;
    list.m_pIds = &picked;
    int result = CDialogSpecList::kAccept;
    if (InitSpecListDialog(list, mode, form)) {
        result = list.DoModal();
    } else if (list.CreateHidden()) {
        list.SendCommand(CDialogSpecList::kAccept);
    }
    if (result != CDialogSpecList::kAccept) return result;
    list_.Select({}, -1, false);
    AddRowsFromArray(list.m_ArrayGroupSpec, fillMode, takeMass, byPosition);
    return CDialogSpecList::kAccept;
}

}  // namespace tabulon
