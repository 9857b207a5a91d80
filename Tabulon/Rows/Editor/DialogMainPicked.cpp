// Editing rows that are drawn already: the user picks row blocks of one form, the editor shows their values with "<>"
// wherever they differ, and OK writes every picked row again, each keeping its own value wherever the marker was
// left.
#include <algorithm>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Blocks/RowBlockInsertion.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/FromPositions/NameParts.h"
#include "Tabulon/Rows/Layouts/FormCombo.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/Quantities.h"

namespace tabulon {
namespace {

// The third state of a flag beside 0 and 1: the picked rows differ in it. It equals the value a
// three-state check box uses for its indeterminate state, so it passes through the data exchange
// as it is.
constexpr int kMixedFlag = 2;

// The form code + 1 and the number of quantity columns that a row block's name carries: "qnBlockST21-1-3".
std::optional<std::pair<int, int>> RowNameNumbers(std::wstring_view name) {
    // For "qnBlockST21-1-3" the dashes are found at 11 and 13. The prefix takes 9 characters, so
    // the code is the two characters from 9 on, 21, and the text after the second dash gives 3
    // columns.
    const size_t first = name.find(L'-', 1);
    if (first == std::wstring_view::npos) return {};
    const size_t second = name.find(L'-', first + 1);
    // A dash before position 9 would make the length first - 9 wrap round to a huge number.
    if (second == std::wstring_view::npos || first < 9) return {};
    // A foreign block may claim any number of columns; the editor makes an edit for each.
    const int columns = std::clamp(ToInt(name.substr(second + 1)), 0, kMostQuantityColumns);
    return std::pair{ToInt(name.substr(9, first - 9)), columns};
}

// Merges one more picked row's value into the shown one.
void MergeText(std::wstring& shown, std::wstring_view value) {
    // The marker is sticky: values 5, 5, 7 turn the shown text into the marker at the third row,
    // and a later 5 cannot turn it back.
    if (shown != kMixedValue && shown != value) shown = kMixedValue;
}
void MergeFlag(int& shown, bool value) {
    // Sticky in the same way: 1 followed by 0 gives 2, and it remains 2 whatever follows.
    if (shown != kMixedFlag && shown != (value ? 1 : 0)) shown = kMixedFlag;
}

// The reverse of the merge, done for each row: a field still holding the marker gives the row its
// own value back, any other text goes to all rows.
template <class T>
T Pick(const T& edited, const T& own, const T& marker) {
    return edited == marker ? own : edited;
}

}  // namespace

// Returns the size of the selection before sorting, not the number of rows found, so a caller must
// also look at picked. Accepted rows move out of the set into picked; blocks that are no rows, or
// rows of another form in a pre-selection, stay in the set. Without columnCount or form the set is
// returned untouched.
int SelectSpecRowBlocks(SelectionSet& set, int* columnCount, int* form, GcDbObjectIdArray* picked) {
    bool pickedHere = false;
    if (set.empty()) {
        const ValueList filter{{-4, L"<and"}, {0, L"INSERT"}, {2, L"qnBlockST*"}, {-4, L"and>"}};
        const auto answer = gcedSSGet(filter);
        if (answer) set = *answer;
        // Separates a selection made at the prompt from one that existed before: the first is
        // refused as a whole when forms are mixed, the second only loses the rows that do not fit.
        pickedHere = true;
    }
    if (CWnd* frame = gcedGetGcadFrame()) frame->SetFocus();
    if (set.empty()) return 0;
    const int result = static_cast<int>(set.size());
    if (!columnCount || !form) return result;

    *columnCount = 0;
    *form = 1;
    bool first = true;
    for (size_t i = 0; i < set.size(); ++i) {
        const GcDbObjectId id = set[i];
        // A pre-selection may hold anything: only row blocks are rows to edit.
        if (!Peek<GcDbBlockReference>(id) || !CDrawEntity::IsRowBlockName(BlockUtil::GetBlockName(id))) continue;
        // Stored before the form is compared; the branch for a different form takes it out again.
        if (picked) picked->push_back(id);
        const auto numbers = RowNameNumbers(BlockUtil::GetBlockName(id));
        if (numbers) {
            if (first) {
                *form = numbers->first;
                *columnCount = numbers->second;
            } else if (numbers->first != *form) {
                // The first row block decides the form. A mixed pick made here ends with a message
                // and 0, with both lists emptied, so the caller sees it as nothing selected.
                if (pickedHere) {
                    MessageBox(L"Выбирайте однотипные строки.", MB_OK);
                    if (picked) picked->clear();
                    set.clear();
                    return 0;
                }
                if (picked) picked->pop_back();
                continue;
            } else {
                *columnCount = std::max(*columnCount, numbers->second);
            }
        }
        first = false;
        // The next element slides into place i, so i must step back. At i = 0 the unsigned index
        // wraps round, and the loop's increment brings it to 0 again.
        set.erase(set.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
    }
    return result;
}

// PickedIds is handed over only when the caller asks for the column count. The mass check calls
// this with the set alone, so it gets the full set back and leaves the picked rows alone.
int CDialogMain::SelectSpecRow(SelectionSet& set, int* columnCount, int* form) {
    LogDebug("CDialogMain::SelectSpecRow");
    MinimizeWindow();
    return SelectSpecRowBlocks(set, columnCount, form, columnCount ? &PickedIds : nullptr);
}

// Button 220, and the commands that open the editor over pre-selected rows.
void CDialogMain::OnSelectRows() {
    // Must come before the new selection: it takes the highlight off the rows of the previous one
    // while their ids are still known.
    IdRemoveAll();
    MasL = 0;
    SelectionSet set = CDrawEntity::GetPickfirstEntities();
    if (!set.empty()) gcedSSSetFirst({});
    int columns = 0;
    int formPlusOne = 1;
    // The selection may be non-empty and yet hold no row block, hence the second test.
    if (SelectSpecRow(set, &columns, &formPlusOne) == 0 || PickedIds.empty()) {
        PickedIds.clear();
        RestoreMainDialog(kButtonDatabase);
        return;
    }
    // Block names carry the form code plus 1, so 21 in the name selects form 20.
    SelectSpecType(formPlusOne - 1);
    IdKonstr = 0;
    // One row cannot differ from itself, so two-state boxes are enough for it. The style has to be
    // set before ParceSelectedObj shows the merged flags, which may be 2.
    SetFlagBoxesThreeState(PickedIds.size() >= 2);
    // The count in the name includes the main quantity column: 3 columns mean 2 extra ones.
    gRowValues.ExtraKolCount = std::max(0, columns - 1);
    // Creates the edits for the extra quantity columns through GrowEditKol. ParceSelectedObj
    // writes into these controls and reads them back, so they must exist by then.
    OnCbnSelchangeType();
    ParceSelectedObj();
    if (HasPickedRows()) {
        ShowApplyMode(true);
        ShowKonstrInCaption();
    }
    RestoreMainDialog(kButtonDatabase);
    OnCbnSelchangeType();
}

// Reads every picked block into an AttRec, works out what kind of source its element has, and
// merges the values: the first row kept fills the editor, each later one turns the fields that
// differ into the marker. PickedRows must stay parallel to PickedIds, because ApplyToPickedRows
// pairs them by index. If no row is left, both lists end up empty and the shown values are not
// touched.
void CDialogMain::ParceSelectedObj() {
    LogDebug("CDialogMain::ParceSelectedObj");
    PickedRows.clear();
    StatusText.clear();
    ReadOptions options;
    options.columnCount = gRowValues.ExtraKolCount;
    options.form = kFieldCode;  // a row that shows a field keeps it when it is written again
    options.highlight = true;

    // Merged in locals, since the loop sets NProf's companions such as Name, FILE and REC anew for
    // the look-ups of each row. The members get the merged texts only after the loop.
    std::wstring nprof, name, steel, file, fileIzd, rec, izd, klass;
    int konstr = 0;
    int count = static_cast<int>(PickedIds.size());
    for (int index = 0; index < count; ++index) {
        std::optional<AttRec> read = ReadPosRecord(PickedIds[index], options);
        if (!read) break;
        AttRec record = std::move(*read);
        // What the source of the row sets; a mesh or a plain row is edited only alone.
        std::wstring rowNProf = NProf, rowName = Name, rowFile, rowFileIzd, rowRec, rowIzd, rowClass = CLASS;
        // Tested before the other item rows: a mesh also has a non-empty ItemFile, which holds the
        // marker instead of a file name.
        if (record.ItemFile == gMeshFileMarker) {
            SourceKind = kFromMesh;
            rowFileIzd = record.ItemFile;
            rowClass = record.Class;
            rowIzd = record.ItemIdd;
            rowNProf = record.ItemName;
            rowName.clear();
            NameT.clear();
            // The count shrinks with each row dropped, so of two mesh rows the first goes and the
            // second, by then alone, is kept.
            if (count > 1) {
                UnHighlight(index, count);
                continue;
            }
            StatusText.clear();
        } else if (!record.DbFile.empty()) {
            SourceKind = kFromMaterialBase;
            rowFile = FILE = record.DbFile;
            rowClass = CLASS = record.Class;
            rowName = Name = record.Class;
            rowRec = REC = record.Idd;
            rowNProf = record.Idd;
            CDialogDBMain& page = Database().MainPage();
            if (page.PresetSelection(false, record.Class, record.Idd, false)) {
                // Name is read again after the look-up, in case the page has put another one
                // there.
                if (!Name.empty()) rowName = Name;
                ExtractNamePart(rowName, record);
                if (!record.Profile.empty()) rowName = record.Profile;
            } else {
                // Without a match in the base the class stands in for the name, which is what the
                // row gets back later if the name field is left mixed.
                record.Name = record.Class;
            }
        } else if (!record.ItemFile.empty()) {
            SourceKind = kFromItem;
            rowFileIzd = FILEIZD = record.ItemFile;
            rowName = record.ItemName;
            rowIzd = IZD = record.ItemIdd;
            rowNProf = record.ItemIdd;
            // After a successful look-up the record takes the file name that FILEIZD holds then,
            // so that a later rewrite uses the same one.
            if (Database().ItemsPage().FindData(record.ItemIdd)) record.ItemFile = FILEIZD;
            NameT.clear();
        } else {
            SourceKind = kFromMaterialBase;
            // A row with neither a base file nor an item file has no element to look up; among
            // several rows it is dropped like a mesh.
            if (count > 1) {
                UnHighlight(index, count);
                continue;
            }
            rowNProf = record.Name;
            rowName.clear();
            // Groups are searched first, so a name found in both dictionaries is reported as a
            // group. Zero means not found.
            if (const int group = FindKonstrNumber(rowNProf, kGroupDict, NameMatch::kBracketName)) {
                StatusText = L"Группа: " + ReadKonstrRecord(group, kGroupDict, false).name;
            } else if (const int konstrNumber = FindKonstrNumber(rowNProf, kKonstrDict, NameMatch::kBracketName)) {
                StatusText = L"Конструкция: " + ReadKonstrRecord(konstrNumber, kKonstrDict, false).name;
            }
        }
        // Stored only now, with the name, profile and item file as corrected above;
        // ApplyToPickedRows falls back on these.
        PickedRows.push_back(record);

        if (PickedRows.size() == 1) {
            Updatable = record.Updatable;
            konstr = record.KonstrNumber;
            Razdel = record.SectionName;
            XDataCode = record.XDataCode != 0;
            NoteVisible = record.NoteVisible;
            PosVisible = record.PosVisible;
            MassVisible = record.MassVisible;
            RunningMetres = record.RunningMetres;
            DesignationVisible = record.DesignationVisible;
            Designation2Visible = record.Designation2Visible;
            // Without extra columns the total flag counts as set whatever the row says. The merge
            // for later rows uses the same rule, so such rows never become mixed over it.
            TotalVisible = gRowValues.ExtraKolCount == 0 ? 1 : record.TotalVisible;
            ZoneVisible = record.ZoneVisible;
            FormatVisible = record.FormatVisible;
            Zona = record.Zone;
            Format = record.Format;
            Pos = record.Pos;
            Oboz = record.Designation;
            GOST = record.Gost;
            Len = record.Length;
            Kol = record.Kol;
            Total = record.Total;
            Mas = record.Mass;
            UnitMass = record.UnitMass;
            Prim = record.Note;
            nprof = rowNProf, name = rowName, steel = record.Steel;
            file = rowFile, fileIzd = rowFileIzd, rec = rowRec, izd = rowIzd, klass = rowClass;
            for (int n = 1; n <= gRowValues.ExtraKolCount; ++n) {
                // A row may have fewer quantities than the widest one picked; its missing columns
                // are shown empty. With one stored quantity and two extra columns, the second edit
                // gets an empty text.
                SetDlgItemText(kExtraKolBaseId + n,
                               n - 1 < static_cast<int>(record.Quantities.size()) ? record.Quantities[n - 1] : L"");
            }
            continue;
        }
        MergeFlag(XDataCode, record.XDataCode != 0);
        MergeFlag(NoteVisible, record.NoteVisible);
        MergeFlag(PosVisible, record.PosVisible);
        MergeFlag(MassVisible, record.MassVisible);
        MergeFlag(RunningMetres, record.RunningMetres);
        MergeFlag(DesignationVisible, record.DesignationVisible);
        MergeFlag(Designation2Visible, record.Designation2Visible);
        MergeFlag(TotalVisible, gRowValues.ExtraKolCount == 0 || record.TotalVisible);
        MergeFlag(ZoneVisible, record.ZoneVisible);
        MergeFlag(FormatVisible, record.FormatVisible);
        // Compared as the code it is, without being reduced to 0 or 1 as the flags are, so two
        // different non-zero codes also count as mixed.
        if (Updatable != record.Updatable) Updatable = kMixedFlag;
        MergeText(Zona, record.Zone);
        MergeText(Format, record.Format);
        MergeText(Pos, record.Pos);
        MergeText(Oboz, record.Designation);
        MergeText(GOST, record.Gost);
        MergeText(Len, record.Length);
        MergeText(Kol, record.Kol);
        MergeText(Total, record.Total);
        MergeText(Mas, record.Mass);
        MergeText(UnitMass, record.UnitMass);
        MergeText(Prim, record.Note);
        MergeText(Razdel, record.SectionName);
        MergeText(steel, record.Steel);
        MergeText(nprof, rowNProf);
        MergeText(name, rowName);
        MergeText(file, rowFile);
        MergeText(fileIzd, rowFileIzd);
        MergeText(rec, rowRec);
        MergeText(izd, rowIzd);
        MergeText(klass, rowClass);
        for (int n = 1; n <= gRowValues.ExtraKolCount; ++n) {
            const std::wstring own =
                n - 1 < static_cast<int>(record.Quantities.size()) ? record.Quantities[n - 1] : std::wstring();
            // The extra quantities have no members; the edit itself holds the merge so far.
            std::wstring shown = GetDlgItemText(kExtraKolBaseId + n);
            MergeText(shown, own);
            SetDlgItemText(kExtraKolBaseId + n, shown);
        }
        // Sticky as well: once the rows disagree, a further row leaves kSeveralKonstrs in place.
        if (konstr != record.KonstrNumber) konstr = kSeveralKonstrs;
    }
    if (PickedRows.empty()) {
        PickedIds.clear();
        return;
    }
    // Cuts off the ids from an unreadable row onwards, where the loop stopped. Dropped rows were
    // already erased one by one, so both lists now match index by index.
    PickedIds.resize(PickedRows.size());
    IdKonstr = konstr;
    NProf = nprof, Name = name, Steel = steel, FILE = file, FILEIZD = fileIzd, REC = rec, IZD = izd, CLASS = klass;

    SetDlgItemReadOnly(kEditPrim, NoteVisible == 0);
    // The length is locked when the row counts running metres, and also when no length is shown;
    // steel is likewise locked while it is empty.
    SetDlgItemReadOnly(kEditLen, RunningMetres != 0 || Len.empty());
    SetDlgItemReadOnly(kEditSteel, Steel.empty());
    SetDlgItemReadOnly(kEditPos, PosVisible == 0);
    SetDlgItemReadOnly(kEditMas, MassVisible == 0);
    SetDlgItemReadOnly(kEditOboz, DesignationVisible == 0 && Designation2Visible == 0);
    UpdateData(false);
}

// Splits the composed name shown in the row back into the part that belongs in the name field.
// True means the name fits the template as a whole: the field stays and the record takes it over.
// Otherwise a part that was found replaces both, and an empty part changes neither.
bool CDialogMain::ExtractNamePart(std::wstring& nameField, AttRec& record) {
    // The composed name holds the row's own length.
    const std::wstring len = Len;
    const int runningMetres = RunningMetres;
    const bool withLength = Contains(ToUpper(NameT), L"[ДЛИНА]");
    // Fields() copies the editor's members, so the row's length and running-metres flag are put
    // there for the split and the editor's own are restored right after it. Otherwise the length
    // of another row would be compared with this row's name.
    if (withLength) {
        Len = record.Length;
        RunningMetres = record.RunningMetres;
    }
    RowFields fields = Fields();
    fields.Name = nameField;
    const NameSplit split = SplitNameByTemplate(fields, record.Name);
    if (withLength) {
        Len = len;
        RunningMetres = runningMetres;
    }
    if (split.whole) {
        record.Name = nameField;
        return true;
    }
    if (!split.part.empty()) nameField = record.Name = split.part;
    return false;
}

// Takes a copy of everything edited, then loads the members anew for each row and lets AddBlock
// write the row from them. The copy is needed because the first row already overwrites the markers
// in the members. While applying_ is set, IdRemoveAll does nothing, which keeps the two lists
// being walked from being emptied.
void CDialogMain::ApplyToPickedRows() {
    applying_ = true;
    const CDialogMain& e = *this;
    struct Edited {
        // The order must be the same here, in own and in flags below; the three are matched by
        // index alone.
        int flags[10];
        std::wstring Razdel, FILE, FILEIZD, CLASS, REC, IZD, Pos, Format, Zona, Oboz, GOST, Name, NProf, Kol, Total,
            Mas, Len, Prim, Steel, UnitMass;
        std::vector<std::wstring> extra;
        int konstr;
        int updatable;
    } edited{{e.PosVisible, e.FormatVisible, e.ZoneVisible, e.DesignationVisible, e.Designation2Visible, e.MassVisible,
              e.NoteVisible, e.XDataCode, e.RunningMetres, e.TotalVisible},
             Razdel,
             FILE,
             FILEIZD,
             CLASS,
             REC,
             IZD,
             Pos,
             Format,
             Zona,
             Oboz,
             GOST,
             Name,
             NProf,
             Kol,
             Total,
             Mas,
             Len,
             Prim,
             Steel,
             UnitMass,
             {},
             IdKonstr,
             Updatable};
    // Read before the first row is written, since the loop puts each row's own quantities into the
    // same edits.
    for (int n = 1; n <= gRowValues.ExtraKolCount; ++n) edited.extra.push_back(GetDlgItemText(kExtraKolBaseId + n));
    const std::wstring marker(kMixedValue);
    // A row whose element is not found any more keeps what it shows, not what the row before it left in the editor:
    // its mass as a typed one, and its name as a template of nothing but itself.
    const auto keepOwnElement = [this](const AttRec& r, GcDbObjectId rowId) {
        // Runs after the fields were picked, so the row's own mass and source replace even typed
        // ones.
        MasL = 0;
        NameT = BlockUtil::GetAttributeText(rowId, L"НАИМЕНОВАНИЕ", kFieldCode);
        Mas = r.Mass;
        UnitMass = r.UnitMass;
        FILE = r.DbFile;
        FILEIZD = r.ItemFile;
        CLASS = r.Class;
        REC = r.Idd;
        IZD = r.ItemIdd;
    };

    const size_t count = std::min(PickedIds.size(), PickedRows.size());
    for (size_t j = 0; j < count; ++j) {
        const AttRec& r = PickedRows[j];
        if (!edited.FILE.empty()) {
            FILE = Pick(edited.FILE, r.DbFile, marker);
            // A base file set for all rows rules out an item file, since a row has one source.
            if (edited.FILE != marker) FILEIZD.clear();
        }
        if (!edited.FILEIZD.empty()) {
            if (edited.FILEIZD == marker) {
                FILEIZD = edited.FILE.empty() ? r.ItemFile : L"";
            } else {
                FILEIZD = edited.FILEIZD;
                FILE.clear();
            }
        }
        Steel = Pick(edited.Steel, r.Steel, marker);
        // Only rows with steel are looked up by class: the row's own if the names are mixed,
        // otherwise the edited one. For the others it stays empty and the look-up goes by Name.
        const std::wstring lookupClass = !Steel.empty() ? (edited.Name == marker ? r.Class : edited.CLASS) : L"";
        if (edited.Name == marker) {
            // What counts as the row's own name depends on its source: the item name without a
            // base file, the profile with steel, the stored name otherwise.
            Name = FILE.empty() ? r.ItemName : !Steel.empty() ? r.Profile : r.Name;
        } else {
            Name = edited.Name;
        }
        Pos = edited.Pos;
        // The marker is replaced inside the text, so a position can be extended for all rows at
        // once: the marker followed by "a" gives 5a for the row at position 5. Text without the
        // marker is the same for every row.
        if (const size_t at = Pos.find(marker); at != std::wstring::npos) Pos.replace(at, marker.size(), r.Pos);
        const bool own[10] = {r.PosVisible,          r.FormatVisible, r.ZoneVisible, r.DesignationVisible,
                              r.Designation2Visible, r.MassVisible,   r.NoteVisible, r.XDataCode != 0,
                              r.RunningMetres,       r.TotalVisible};
        int* flags[10] = {&PosVisible,  &FormatVisible, &ZoneVisible, &DesignationVisible, &Designation2Visible,
                          &MassVisible, &NoteVisible,   &XDataCode,   &RunningMetres,      &TotalVisible};
        for (int f = 0; f < 10; ++f) *flags[f] = edited.flags[f] == kMixedFlag ? own[f] : edited.flags[f];
        Format = Pick(edited.Format, r.Format, marker);
        Zona = Pick(edited.Zona, r.Zone, marker);
        Oboz = Pick(edited.Oboz, r.Designation, marker);
        Mas = Pick(edited.Mas, r.Mass, marker);
        UnitMass = Pick(edited.UnitMass, r.UnitMass, marker);
        GOST = Pick(edited.GOST, r.Gost, marker);
        Kol = Pick(edited.Kol, r.Kol, marker);
        Total = Pick(edited.Total, r.Total, marker);
        Prim = Pick(edited.Prim, r.Note, marker);
        Len = Pick(edited.Len, r.Length, marker);
        Razdel = Pick(edited.Razdel, r.SectionName, marker);
        // Rows that differ in being updatable keep their own code.
        Updatable = edited.updatable == kMixedFlag ? r.Updatable : edited.updatable;
        // Compared with its own marker, because the construction is a number and not a text.
        IdKonstr = edited.konstr == kSeveralKonstrs ? r.KonstrNumber : edited.konstr;
        // The source kind is worked out again for each row from the files just set. The mesh is
        // tested first, as its marker also makes FILEIZD non-empty.
        if (FILEIZD == gMeshFileMarker) {
            SourceKind = kFromMesh;
            StatusText.clear();
            NProf = Pick(edited.NProf, r.ItemName, marker);
        } else if (!FILE.empty()) {
            SourceKind = kFromMaterialBase;
            NProf = Pick(edited.NProf, r.Idd, marker);
            CDialogDBMain& page = Database().MainPage();
            // The second look-up, by the row's own class, runs only if the first one fails; if
            // both fail the row keeps its own element.
            if (!page.PresetSelection(false, lookupClass.empty() ? Name : lookupClass, NProf, false) &&
                !page.PresetSelection(false, r.Class, NProf, false))
                keepOwnElement(r, PickedIds[j]);
        } else if (!FILEIZD.empty()) {
            SourceKind = kFromItem;
            NProf = Pick(edited.NProf, r.ItemIdd, marker);
            // An edited item that is not found falls back to the row's own item before the element
            // is given up.
            if (!Database().ItemsPage().FindData(NProf) && !Database().ItemsPage().FindData(r.ItemIdd))
                keepOwnElement(r, PickedIds[j]);
        } else {
            SourceKind = kFromMaterialBase;
            NProf = Pick(edited.NProf, r.ItemIdd.empty() ? r.Name : r.ItemIdd, marker);
        }
        for (int n = 1; n <= static_cast<int>(edited.extra.size()); ++n) {
            const std::wstring own =
                n - 1 < static_cast<int>(r.Quantities.size()) ? r.Quantities[n - 1] : std::wstring();
            // Set before RecalcMas, which sums the quantities from these edits.
            SetDlgItemText(kExtraKolBaseId + n, Pick(edited.extra[n - 1], own, marker));
        }
        // No look-up, as that was done above, and no reading of the controls: they still show the
        // previous state and would overwrite the members just loaded. RecalcMas itself then writes
        // the members to the controls and updates the totals.
        RecalcMas(0, 0, 0, -1);
        // The record holds the point in world coordinates, while this call hands it over in those
        // of the current user system.
        GcGePoint3d point = gcedTrans(r.InsertPoint, kWcs, kUcs);
        AddBlock(point, kRewritePicked, &r);
    }
    applying_ = false;
    // The members now hold the values of the last row written, and the locks follow those.
    SetDlgItemReadOnly(kEditPrim, NoteVisible == 0);
    SetDlgItemReadOnly(kEditLen, RunningMetres != 0 || Len.empty());
    SetDlgItemReadOnly(kEditPos, PosVisible == 0);
    SetDlgItemReadOnly(kEditOboz, DesignationVisible == 0);
    SetDlgItemReadOnly(kEditMas, MassVisible == 0);
    ShowKonstrInCaption();
    UpdateData(false);
}

void CDialogMain::IdRemoveAll() {
    LogDebug("CDialogMain::IdRemoveAll");
    // Calls that arrive while the picked rows are being written must not clear the lists in use.
    if (applying_) return;
    for (GcDbObjectId id : PickedIds) CDrawEntity::UnhighlightEntity(id);
    // The apply mode can be on with no ids left, so it is tested on its own.
    if (!PickedIds.empty() || applyMode_) {
        ShowApplyMode(false);
        SetFlagBoxesThreeState(false);
    }
    PickedIds.clear();
    PickedRows.clear();
}

// Takes a row out of the selection in the middle of the caller's loop and corrects its counters:
// at index 2 of 5 the row goes, index becomes 1 and count 4, and the loop's increment lands on 2,
// the row that moved up. PickedRows is not touched, so this may only be called before the row's
// record is pushed.
void CDialogMain::UnHighlight(int& index, int& count) {
    LogDebug("CDialogMain::UnHighlight");
    if (index < 0 || index >= static_cast<int>(PickedIds.size())) return;
    CDrawEntity::UnhighlightEntity(PickedIds[index]);
    PickedIds.erase(PickedIds.begin() + index);
    --index;
    --count;
}

}  // namespace tabulon

namespace tabulon {

// Changes a single attribute in place without writing the row again. False means that the id is no
// block reference, that the tag does not occur, or that the text could not be set.
bool CDialogMain::SetRowAttributeText(GcDbObjectId rowId, std::wstring_view tag, std::wstring_view text) {
    const auto* reference = Peek<GcDbBlockReference>(rowId);
    if (!reference) return false;
    for (const GcDbObjectId id : reference->attributeIds()) {
        const auto* attribute = Peek<GcDbAttribute>(id);
        if (attribute && attribute->tag() == tag) return CDrawEntity::SetTextOfObject(id, text, true);
    }
    return false;
}

// Button 421: the masses of item rows against their item files, which may have changed since.
void CDialogMain::OnBnClickedCheckMass() {
    SelectionSet set;
    // Called without a column count, so the set still holds whatever was selected; blocks of other
    // kinds are passed over below.
    if (SelectSpecRow(set) == 0) {
        RestoreMainDialog(kButtonDatabase);
        return;
    }
    const SelectionSet rows = set;
    std::wstring report;
    {
        DocumentLock lock;
        if (!lock) {
            RestoreMainDialog(kButtonDatabase);
            return;
        }
        CDialogDBIzd& items = Database().ItemsPage();
        items.currentFile.clear();  // the first look-up reads the file afresh
        for (const GcDbObjectId id : rows) {
            const std::optional<AttRec> record = ReadPosRecord(id);
            // Only rows with an item file can be compared; base rows, free rows and meshes are
            // skipped.
            if (!record || record->ItemFile.empty() || record->ItemFile == gMeshFileMarker) continue;
            SourceKind = kFromItem;
            // FindData works through the editor's members: the file goes in through FILEIZD, and
            // the item's mass and designation come back in Mas and Oboz.
            FILEIZD = record->ItemFile;
            Name = record->ItemName;
            IZD = record->ItemIdd;
            if (!items.FindData(IZD)) continue;
            Mas = SplitAtBarLocal(Mas, false);
            // The row is reported only if its attribute was really changed.
            if (Mas != record->Mass && SetRowAttributeText(id, L"МАССА", Mas)) {
                report += L"\n" + record->ItemIdd + L" (" + record->Mass + L" на " + Mas + L")";
                // The note shows the row's own total mass: the new mass times that row's quantity.
                if (record->XDataCode) {
                    // With one quantity column the count is Kol, with several it is their total. A
                    // count of 4 and a new mass of 2.5 put 10 into the note.
                    const std::wstring& counted = record->Quantities.empty() ? record->Kol : record->Total;
                    SetRowAttributeText(id, L"ПРИМЕЧАНИЕ", FormatRowMassTotal(RowMassTotal(counted, Mas)));
                }
            }
            // An item without a designation does not blank the one in the row. Such a change is
            // not part of the report.
            if (!Oboz.empty() && record->Designation != Oboz) SetRowAttributeText(id, L"ОБОЗНАЧЕНИЕ", Oboz);
        }
    }
    if (!report.empty()) MessageBox(L"Была изменена масса у следующих изделий:" + report, MB_OK);
    RestoreMainDialog(kButtonDatabase);
}

}  // namespace tabulon
