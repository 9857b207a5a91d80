// The road from position marks to specification rows: the user picks marks, the specification list groups and counts
// them, and every row record it gives becomes a row block; or, in the list's check mode and in the update of
// updatable rows, the drawn rows are matched with the records by position and rewritten.
#include <unordered_map>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Layout.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Blocks/RowBlockInsertion.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/FromPositions/QuantityTexts.h"
#include "Tabulon/Rows/Layouts/DialogColumns.h"
#include "Tabulon/Rows/Layouts/FormCombo.h"
#include "Tabulon/Rows/RowTexts.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/Quantities.h"

namespace tabulon {
namespace {

// Bits of the flag word with which callers set up the specification list.
enum SpecListFlags {
    kModalList = 1,
    kRestrictedList = 2,
    kKonstrTitles = 4,
    kKonstrCounts = 8,
    kWithTable = 16,
    kCallerChoices = 32,
    kSortList = 64,
};

constexpr wchar_t kKolTag[] = L"КОЛИЧЕСТВО";
constexpr wchar_t kColumnNotChosen[] =
    L"\nСтроки спецификации с несколькими столбцами количества не обновлены: не указан столбец, в котором считать "
    L"позиции. Обновите их командой SPEC_QN, кнопкой \"Проверить\".";

// A quantity with two parts fills КОЛИЧЕСТВО and КОЛИЧЕСТВОН.
void WriteQuantity(GcDbObjectId rowId, const std::wstring& tag, std::wstring_view text) {
    CDialogMain::SetRowAttributeText(rowId, tag, SplitAtBar(text, false));
    if (text.find(L'|') != std::wstring_view::npos)
        CDialogMain::SetRowAttributeText(rowId, tag + L"Н", SplitAtBar(text, true));
}

// The records by position, in list order.
using RecordIndex = std::unordered_map<std::wstring, std::vector<size_t>>;

RecordIndex IndexRecords(const AttRecArray& rows) {
    RecordIndex index;
    for (size_t i = 0; i < rows.size(); ++i) index[rows[i].Pos].push_back(i);
    return index;
}

const AttRec* FindRecord(const AttRecArray& rows, const RecordIndex& index, const AttRec& row, bool matchKonstr,
                         int columnCount) {
    const auto found = index.find(row.Pos);
    if (found == index.end()) return nullptr;
    if (!matchKonstr) return &rows[found->second.back()];
    for (const size_t i : found->second) {
        const AttRec& record = rows[i];
        const bool bothColumns = columnCount != 0 && !row.Quantities.empty() && !record.Quantities.empty();
        const bool sameKonstr =
            row.Quantities.empty() && record.Quantities.empty() && record.KonstrNumber == row.KonstrNumber;
        if (bothColumns || sameKonstr) return &record;
    }
    return nullptr;
}

// What a drawn row takes over from the record of its position.
void TakeRecord(AttRec& row, const AttRec& p) {
    if (row.ItemIdd != p.Idd) row.ItemName.clear();
    row.PosOverride = p.PosOverride;
    row.Idd = p.Idd;
    row.ItemIdd = p.ItemIdd;
    row.DbFile = p.DbFile;
    row.ItemFile = p.ItemFile;
    if (p.ItemFile == gMeshFileMarker) {
        row.Name = p.Name;
        row.Name1 = p.Name1;
        row.Name2 = p.Name2;
        row.Outlet1 = p.Outlet1;
        row.Outlet2 = p.Outlet2;
    }
    if (row.DbFile.empty() && row.ItemFile.empty()) {
        row.Designation = p.Gost;
        row.Mass = p.Mass;
    }
    row.Class = p.Class;
    row.Length = p.Length;
    row.RunningMetres = p.RunningMetres;
    row.Steel = p.Steel;
    row.KonstrNumber = p.KonstrNumber;
    if (!row.Profile.empty() && !p.Profile.empty()) row.Profile = p.Profile;
    if (!p.Note.empty()) row.Note = p.Note;
}

// What the quantities of a drawn row became: one column (tag, old and new text), or all of them.
struct QuantityChange {
    bool allColumns = false;
    std::wstring tag = kKolTag;
    std::wstring oldText;
    std::wstring newText;
};

// The row takes the position's quantities: every column when both have several, else the chosen column.
QuantityChange TakeQuantities(AttRec& row, const AttRec& p, bool add, double factor, int column, int columnCount,
                              int extraKolCount) {
    QuantityChange change;
    change.allColumns = columnCount != 0 && !p.Quantities.empty();
    if (change.allColumns) {
        row.Kol = p.Kol;
        const size_t common = std::min({static_cast<size_t>(columnCount), row.Quantities.size(), p.Quantities.size()});
        for (size_t i = 0; i < common; ++i) row.Quantities[i] = p.Quantities[i];
        return change;
    }
    std::wstring* target = &row.Kol;
    if (extraKolCount > 0 && column > 1 && static_cast<size_t>(column - 2) < row.Quantities.size()) {
        target = &row.Quantities[static_cast<size_t>(column - 2)];
        change.tag = kKolTag + std::to_wstring(column - 1);
    }
    change.oldText = *target;
    change.newText = add ? AddQuantity(change.oldText, p.Kol, factor) : ScaleQuantity(p.Kol, factor);
    *target = change.newText;
    return change;
}

// Only the quantities change in the drawn row; its total and total mass follow them.
void WriteQuantitiesInPlace(GcDbObjectId id, const AttRec& row, const QuantityChange& change) {
    std::wstring counted = change.newText;
    if (change.allColumns) {
        WriteQuantity(id, kKolTag, row.Kol);
        double sum = EvaluateQuantity(row.Kol);
        for (size_t i = 0; i < row.Quantities.size(); ++i) {
            CDialogMain::SetRowAttributeText(id, kKolTag + std::to_wstring(i + 1), row.Quantities[i]);
            sum += EvaluateQuantity(row.Quantities[i]);
        }
        counted = FormatDoubleLocal(sum);
        if (!row.Total.empty()) CDialogMain::SetRowAttributeText(id, L"ВСЕГО", counted);
    } else {
        WriteQuantity(id, change.tag, change.newText);
        if (!row.Total.empty()) {
            const double total =
                EvaluateQuantity(row.Total) - EvaluateQuantity(change.oldText) + EvaluateQuantity(change.newText);
            counted = FormatDoubleLocal(total);
            CDialogMain::SetRowAttributeText(id, L"ВСЕГО", counted);
        }
    }
    const std::wstring massTotal = FormatRowMassTotal(RowMassTotal(counted, row.Mass));
    CDialogMain::SetRowAttributeText(id, L"МАССАВ", massTotal);
    if (row.XDataCode && row.NoteVisible) CDialogMain::SetRowAttributeText(id, L"ПРИМЕЧАНИЕ", massTotal);
}
}  // namespace

// ---- Button 306.

void CDialogMain::OnPositions() {
    LogDebug("CDialogMain::OnBnClickedPos");
    MinimizeWindow();
    if (!UpdateData(true)) return;
    const int result = PickPositionsForSpec();
    RestoreMainDialog(kButtonDatabase);
    if (result != IDCANCEL) {
        OnCbnSelchangeType();
        MinimizeWindow();
    }
}

int CDialogMain::PickPositionsForSpec() {
    DocumentLock lock;
    if (!lock) return IDCANCEL;
    SelectionSet set;
    if (auto answer = gcedSSGet({{0, L"INSERT"}})) set = *answer;
    GcDbObjectIdArray ids;
    CreateIdArrayForPos(set, ids, false);
    if (set.empty()) {
        MessageBox(L"Ничего не выбрано.", MB_OK);
        return IDCANCEL;
    }
    if (CWnd* frame = gcedGetGcadFrame()) frame->SetFocus();
    gcedPostCommandPrompt();
    const int result = CreateSpecFromPosArray(ids, kModalList);
    gcedPostCommandPrompt();
    return result;
}

void CDialogMain::CreateIdArrayForPos(SelectionSet& set, GcDbObjectIdArray& ids, bool rowsOnly) {
    LogDebug("CDialogMain::CreateIdArrayForPos");
    // One pass that keeps what stays: taking entities out one at a time would cost the square of a large set.
    std::erase_if(set, [&](GcDbObjectId id) {
        if (id.isNull()) return false;
        const std::wstring name = BlockUtil::GetBlockName(id);
        if (CDrawEntity::IsPosBlockName(name)) ids.push_back(id);
        return rowsOnly && !(CDrawEntity::IsRowBlockName(name) && !StartsWithNoCase(name, L"qnBlockST31"));
    });
}

// ---- The specification list.

int CDialogMain::CreateSpecFromPosArray(GcDbObjectIdArray& ids, int flags) {
    gcdbEvaluateFields(ids);
    if (ids.empty()) return IDCANCEL;
    CDialogSpecList list;
    list.m_pIds = &ids;
    list.m_bFromEditor = true;
    auto& combo = Item<CComboBox>(kComboType);
    if (combo.GetSafeHwnd()) list.m_pcType = &combo;
    InitSpecListDialog(list, flags);
    int result = CDialogSpecList::kAccept;
    if (flags & kModalList) {
        result = list.DoModal();
    } else if (list.CreateHidden()) {
        list.SendCommand(CDialogSpecList::kAccept);
    }
    if (result == IDCANCEL) return IDCANCEL;
    KolKon = list.m_bKolKon;
    const bool check = list.m_bCheck;
    if (result == CDialogSpecList::kAccept) {
        LogDebug("CDialogMain::CreateSpecFromPosArray", L"OnBnClickedPos: nRez == ID_NEW");
        if (list.m_nKolColumns != 0) gRowValues.ExtraKolCount = list.m_nKolColumns;
        if (ids.empty()) {
            MessageBox(L"Ничего не выбрано.", MB_OK);
            return IDCANCEL;
        }
        if (list.m_pcType && list.m_nType >= 0 && list.m_nType != combo.GetCurSel()) {
            combo.SetCurSel(list.m_nType);
            OnCbnSelchangeType();
        } else if (gRowValues.ExtraKolCount != 0 && GetSafeHwnd()) {
            GrowEditKol();
        }
    }
    if (list.m_nGoTo >= 0 && list.m_nGoTo < std::ssize(list.m_LayoutIds)) {
        GcDbDatabase* database = gcdbWorkingDatabase();
        const GcDbObjectId layout = list.m_LayoutIds[static_cast<size_t>(list.m_nGoTo)];
        if (database && layout != CurrentLayoutId(*database)) SetCurrentLayout(layout);
    }
    InitArrayAttRecFromOldOrSetDefault(list.m_ArrayGroupSpec);
    AddSpecRows(result, check, list.m_ArrayGroupSpec, false, 1.0, list.m_bKonstr, list.m_bTable, list.m_nKonstrCount,
                list.m_nKolColumns);
    return result;
}

void CDialogMain::InitSpecListDialog(CDialogSpecList& list, int flags) {
    list.m_bHideOptions = (flags & kRestrictedList) != 0;
    if (!(flags & kCallerChoices)) return;
    list.m_bSaveOptions = false;
    list.m_bKonstr = (flags & kKonstrTitles) != 0;
    list.m_bKolKon = (flags & kKonstrCounts) != 0;
    list.m_bTable = (flags & kWithTable) != 0;
    list.m_bSort = (flags & kSortList) != 0;
}

// ---- One row from one record.

// The row block's quantity columns are the editor's, which the caller has set for the rows it writes.
double CDialogMain::AddBlockFromPos(AttRec& row, double scale, int) {
    LogDebug("CDialogMain::AddBlockFromPos");
    const bool ownPoint = scale == 0.0;
    scale = GetSpecScale(scale);
    const bool lookup = NeedRecalcMassForRow(row, ownPoint);
    const bool plain = row.ItemFile.empty() && row.DbFile.empty();
    const bool filled = SetDataFromAttRec(row, ownPoint);
    LastRowId = {};
    if (GetSafeHwnd()) UpdateData(false);

    if (RecalcMas(1, 1, lookup, filled) || plain) {
        GcGePoint3d point(0, 0, kNotSet);
        GetInsertPoint(point);
        if (ownPoint) {
            GcGePoint3d own = row.InsertPoint;
            AddBlock(own, kAddFromPositions, &row);
        } else {
            // Rows added to a drawn table take the scale of the rows already there.
            const double before = gTableSettings.scale;
            if (scale != -1.0) SetTableScale(scale);
            AddBlock(point, kAddFromPositions);
            if (scale != -1.0) SetTableScale(before);
        }
        return SystemUtil::TextToDouble(Mas);
    }
    const std::wstring text = L"Внимание!!! Позиция: " + Pos + L" - Элемент не найден в базе: " + row.DbFile + L" -- " +
                              row.Class + L" -- " + row.Idd;
    if (Quiet) {
        gcutPrint(L"\n" + text);
    } else {
        MessageBox(text, MB_OK);
    }
    return -1;
}

void CDialogMain::TakeColumnSwitches(const AttRec& row) {
    FormatVisible = row.FormatVisible;
    ZoneVisible = row.ZoneVisible;
    PosVisible = row.PosVisible;
    DesignationVisible = row.DesignationVisible;
    Designation2Visible = row.Designation2Visible;
    NoteVisible = row.NoteVisible;
    MassVisible = row.MassVisible;
    RunningMetres = row.RunningMetres;
    XDataCode = row.XDataCode;
    TotalVisible = row.TotalVisible;
    if (GetSafeHwnd()) {
        CheckDlgButton(kCheckMassToNote, XDataCode);
        CheckDlgButton(kCheckTotal, TotalVisible);
    }
}

bool CDialogMain::SetDataFromAttRec(const AttRec& row, bool ownPoint) {
    LogDebug("CDialogMain::SetDataFromAttRec");
    const bool plain = row.ItemFile.empty() && row.DbFile.empty();
    bool result = !ownPoint;
    NameT.clear();
    Pos = row.PosOverride.empty() ? row.Pos : row.PosOverride;
    std::wstring key;
    if (row.ItemFile.empty()) {
        // A plain row that was copied has no element key: its name is its own.
        NProf = plain && row.Idd.empty() ? row.Name : row.Idd;
        Name = row.Class;
        key = row.DbFile;
    } else if (row.ItemFile == gMeshFileMarker) {
        NProf = row.Name;
        Name = row.Class;
        IZD = row.ItemIdd;
        key = row.ItemFile;
    } else {
        NProf = row.ItemIdd;
        Name = row.Class;
        key = row.ItemFile;
    }
    FILE = key;
    Steel = row.Steel;
    Format = row.Format;
    Zona = row.Zone;
    Prim = row.Note;
    Oboz = row.Designation;
    GOST = row.Gost;
    Mas = row.Mass;
    IdKonstr = row.KonstrNumber;
    Updatable = row.Updatable;
    Razdel = row.SectionName;
    MassVisible = 1;
    if (ownPoint) TakeColumnSwitches(row);
    if (plain) {
        if (Mas.empty()) MassVisible = 0;
        if (Oboz.empty()) Oboz = GOST;
    }
    if (!Steel.empty()) result = true;
    if (GetSafeHwnd()) SetDlgItemReadOnly(kEditSteel, Steel.empty());
    RunningMetres = row.RunningMetres;
    if (FILE == gMeshFileMarker) {
        Oboz = CDrawEntity::GetSetkaGost();
        FILEIZD = FILE;
        CLASS = Name;
        SourceKind = kFromMesh;
    } else if (IsDrawingFile(FILE)) {
        if (ownPoint && !row.ItemName.empty()) Name = row.ItemName;
        FILEIZD = FILE;
        SourceKind = kFromItem;
    } else {
        if (ownPoint && !row.Profile.empty()) Name = row.Profile;
        CLASS = row.Class;
        FILEIZD.clear();
        IZD.clear();
        REC.clear();
        SourceKind = kFromMaterialBase;
    }
    Len = row.Length;
    Kol = row.Kol;
    // Every extra quantity edit is written: those the record lacks are emptied, so no value of the row before
    // stays behind.
    for (int n = 1; n <= gRowValues.ExtraKolCount; ++n) {
        const size_t index = static_cast<size_t>(n - 1);
        if (GetDlgItem(kExtraKolBaseId + n))
            SetDlgItemText(kExtraKolBaseId + n, index < row.Quantities.size() ? row.Quantities[index] : L"");
    }
    return result;
}

int CDialogMain::CheckPosition(AttRec& row, int columnCount) {
    LogDebug("CDialogMain::CheckPosition");
    row.InsertPoint = gcedTrans(row.InsertPoint, kWcs, kUcs);
    AddBlockFromPos(row, 0.0, columnCount);
    return 1;
}

// ---- Drawn rows matched with positions.

double CDialogMain::EditBlockFromPos(AttRecArray& rows, std::vector<std::wstring>& unmatched, bool add, double factor,
                                     int& column, SelectionSet& set, bool matchKonstr, int columnCount) {
    LogDebug("CDialogMain::EditBlockFromPos");
    double result = gTableSettings.scale;
    int largest = 0;
    int formPlusOne = 1;
    // A hidden editor stays hidden: it only takes the rows it is given.
    const int picked = IsWindowVisible() ? SelectSpecRow(set, &largest, &formPlusOne)
                                         : SelectSpecRowBlocks(set, &largest, &formPlusOne, &PickedIds);
    if (picked == 0 || PickedIds.empty()) {
        PickedIds.clear();
        set.clear();
        return result;
    }
    gRowValues.ExtraKolCount = std::max(0, largest - 1);
    if (GetSafeHwnd()) SelectSpecType(formPlusOne - 1);
    EditedRowsMap.clear();

    const RecordIndex index = IndexRecords(rows);
    const bool kolOnly = CDrawEntity::GetSettingInt(L"Tabulon", L"CheckKolOnly", 0) != 0;
    std::vector<std::pair<std::wstring, int>> found;
    GcDbObjectIdArray unmatchedRows;
    const GcDbObjectIdArray ids = PickedIds;
    for (const GcDbObjectId id : ids) {
        ReadOptions options;
        options.columnCount = kColumnsFromBlockName;
        auto read = ReadPosRecord(id, options);
        if (!read || !CDrawEntity::IsRowBlockName(read->BlockName)) continue;
        AttRec row = std::move(*read);
        if (RowBlockColumnCount(row.BlockName) < 2) row.Quantities.clear();
        // Rows of several quantity columns and positions of one: which column the positions count in, asked once.
        if (gRowValues.ExtraKolCount != 0 && columnCount == 0 && column == 0) {
            if (Quiet) {
                // Nobody is there to answer during an update on the way: the rows keep what they show, for a guessed
                // column would put the positions into another column's quantities, or clear them.
                gcutPrint(kColumnNotChosen);
                PickedIds.clear();
                EditedRowsMap.clear();
                return result;
            }
            CDialogNColumn question(this);
            question.number = largest;
            question.totalAllowed = false;
            column = question.DoModal() == IDOK ? question.number : -1;
        }
        const AttRec* p = FindRecord(rows, index, row, matchKonstr, columnCount);
        if (!p) {
            unmatched.push_back(row.Pos);
            unmatchedRows.push_back(id);
            result = row.ScaleX;
            continue;
        }
        TakeRecord(row, *p);

        const QuantityChange change =
            TakeQuantities(row, *p, add, factor, column, columnCount, gRowValues.ExtraKolCount);
        if (!kolOnly) {
            CheckPosition(row, columnCount);
            EditedRowsMap[row.KonstrNumber].push_back(LastRowId.isNull() ? id : LastRowId);
        } else {
            WriteQuantitiesInPlace(id, row, change);
        }
        found.emplace_back(row.Pos, row.KonstrNumber);
        result = row.ScaleX;
    }

    std::erase_if(rows, [&](const AttRec& record) {
        return std::any_of(found.begin(), found.end(), [&](const auto& f) {
            return record.Pos == f.first && (!matchKonstr || record.KonstrNumber == f.second);
        });
    });
    PickedIds = std::move(unmatchedRows);
    return result;
}

// ---- Small operations of the row writers.

void CDialogMain::LoadColumnData(int index) {
    LogDebug("CDialogMain::LoadColumnData");
    FillFormCombo();
    auto& combo = Item<CComboBox>(kComboType);
    if (index < 0 || index >= combo.GetCount()) index = 0;
    combo.SetCurSel(index);
    OnCbnSelchangeType();
}

double CDialogMain::GetKonstrKolOffset(int form) const {
    if (form == 1) return 110;
    if (form == kKmdForm) return 125;
    return -1;
}

}  // namespace tabulon
