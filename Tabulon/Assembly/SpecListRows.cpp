// The tree of the specification list: construction rows, position rows from item records, records and gathered
// blocks, the section of each row, and the rows read from an existing specification.
#include <algorithm>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Assembly/SpecQuantities.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

constexpr COLORREF kKonstrRowColor = RGB(200, 220, 250);
constexpr COLORREF kDuplicateRowColor = RGB(250, 192, 192);

// The attribute set of the first gathered block.
int GetAttrSuffix(const PosIdList& blocks) {
    // A suffix is an underscore with a number, so "_2" gives 2. An empty list gives 0.
    return blocks.suffixes.empty() ? 0 : ToInt(TrimLeft(blocks.suffixes.front(), L"_"));
}

// A length that holds an operator is replaced by its value; one without keeps its own spelling.
std::wstring EvaluatedLength(const std::wstring& length) {
    return FindKolOperator(length, false) ? SystemUtil::DoubleToText(EvalExpression(length, false)) : length;
}

struct ColumnOwner {
    std::wstring title;
    int number = 0;
    std::wstring quantity;
};

// The construction that owns a quantity column, or a made-up one named after it.
ColumnOwner FindKonstrByNColumn(const KonstrList& list, int column) {
    LogDebug("CDialogSpecList::FindKonstrByNColumn");
    for (const KonstrRecord& record : list) {
        // The sign does not matter here: "3" and "-3" both own column 3. Widening to 64 bits first
        // keeps the absolute value of the smallest int from overflowing.
        if (std::abs(int64_t{ToInt(record.columnText)}) == column) return {record.name, record.number, record.quantity};
    }
    // The made-up construction takes the column as its number. Column 1 gives the default name
    // alone, column 3 gives the name followed by 3.
    return {DefaultKonstrName() + (column != 1 ? std::to_wstring(column) : L""), column, L""};
}

}  // namespace

// Each position is tried first as an item record, then through the attributes of its first
// gathered block, and last as the name of a construction or group. A number that no such name
// matches either goes to m_arrNotFound.
int CDialogSpecList::AddDataToList() {
    for (const auto& [konstrKey, gathered] : m_MapPosKonstr) {
        const POSITION parent = AddKonstrRowForKey(konstrKey);
        for (const auto& [rowKey, row] : gathered.rows) {
            std::wstring pos = rowKey;
            // The list shows only what stands before "$$$", so "12$$$1" appears as "12". The whole
            // rowKey is still needed for the lookups below.
            CutAfterDollars(pos);
            const std::wstring number = SplitPosNumber(pos).number;
            POSITION made;
            if (std::optional<CSpecItem> item = CSpecItem::ReadByKey(number, row.konstrNumber)) {
                // Only a length of zero or more is a size. A negative one, such as the mark for
                // running metres, must survive, because AddRowFromItem chooses the look of the
                // length cell by it.
                if (item->Length >= 0 && row.length) item->Length = *row.length;
                made = AddRowFromItem(pos, *item, row.quantity, parent, row.autoPos, konstrKey);
            } else {
                // The uncut key is passed because AddRowFromBlocks finds the gathered row by it.
                made = AddRowFromBlocks(rowKey, gathered, parent, row.quantity, row.length.value_or(0));
            }
            if (!made) {
                // A position may name a construction or a group, which then stands in the specification as a whole.
                std::optional<KonstrRecord> named = FindKonstrByName(number, kKonstrDict);
                // Groups are asked second, so a construction wins when both bear the name.
                if (!named) named = FindKonstrByName(number, kGroupDict);
                if (!named) {
                    m_arrNotFound.push_back(number);
                    continue;
                }
                // The file fields and Name stay empty, which leads AddRowFromAttRec to the branch
                // that shows Idd and keeps Gost. The index -1 makes it take the quantity from Kol.
                AttRec record;
                record.Idd = GetBracketName(named->name);
                record.Pos = pos;
                record.Kol = row.quantity;
                record.Note = named->extra.note;
                record.Designation = record.Gost = named->extra.link;
                record.Mass = named->extra.mass;
                made = AddRowFromAttRec(pos, record, -1, parent);
            }
            // The row shows the cut position, so the full key is kept here; ReadRowNote needs it
            // to get back to the gathered blocks.
            if (made) m_MapRowKey[made] = rowKey;
        }
        m_List.Collapse(parent, false);
    }
    // Constructions left without a single row go before the count, so the result is 0 when nothing
    // could be shown.
    DeleteKonstrIfEmpty();
    return m_List.GetFChildCount(kRootRow);
}

POSITION CDialogSpecList::AddKonstrRowForKey(int key) {
    const auto gathered = m_MapPosKonstr.find(key);
    const int konstrNumber = gathered != m_MapPosKonstr.end() ? gathered->second.firstKonstrNumber : 0;
    KonstrRecord record;
    ReadKonstrOrGroup(key, konstrNumber, record);
    return AddParentRow(konstrNumber, record);
}

// The item data of the cells holds what is looked up later: the construction number in the
// position cell, the quantity column in the quantity cell.
POSITION CDialogSpecList::AddParentRow(int konstrNumber, const KonstrRecord& record) {
    const POSITION row = m_List.InsertFRow(kRootRow, FLIP_LAST, TrimLeft(record.name, L"$"), kOpenFolder, m_nProfCheck);
    m_List.SetFItemCheck(row, kPosColumn, 1);
    m_List.SetFItemData(row, kPosColumn, konstrNumber);
    // The loop relies on the column constants from kFileColumn to kSteelColumn being consecutive.
    for (int column = kFileColumn; column <= kSteelColumn; ++column) m_List.SetFItemProfile(row, column, -1);
    m_List.SetFItemText(row, kKolColumn, record.quantity);
    // A column beyond what a row may have, as a foreign drawing may hold, counts in none: each would be a column.
    const int column = ToInt(record.columnText);
    // Only the test ignores the sign; an accepted negative column is stored with its sign.
    m_List.SetFItemData(row, kKolColumn, std::abs(int64_t{column}) <= kMostQuantityColumns ? column : 0);
    if (m_nMode != kFromSpecRows) m_List.SetFItemProfile(row, kNewPosColumn, m_nProfButton);
    m_List.SetFRowBold(row, true);
    m_List.SetColor(FLCF_ROW, row, -1, FLCOLOR_NOCHANGE, kKonstrRowColor);
    return row;
}

// The cell holds a shown form of the path, so the file must be read through here. A row filled by
// ShowFileOfRow is resolved against the path kept for it, another one through shownFiles_.
std::wstring CDialogSpecList::FileOfRow(POSITION row) {
    const std::wstring text = m_List.GetFItemText(row, kFileColumn);
    const auto filled = rowFiles_.find(row);
    return filled != rowFiles_.end() ? PathFromShown(text, filled->second) : shownFiles_.Stored(text);
}

// The kept path and the cell text are written together, since FileOfRow reads both; a second call
// for the row replaces the earlier path.
void CDialogSpecList::ShowFileOfRow(POSITION row, const std::wstring& file) {
    rowFiles_.insert_or_assign(row, file);
    m_List.SetFItemText(row, kFileColumn, shownFiles_.Show(file));
}

// Returns an empty position when the filter refuses the item; an item with an empty ClassAlt is
// not put to the filter. The caller passes the position already cut, while konstrKey is the key of
// the gathered construction, which may differ from the item's own number.
POSITION CDialogSpecList::AddRowFromItem(const std::wstring& key, const CSpecItem& item, const std::wstring& quantity,
                                         POSITION parent, int autoPos, int konstrKey) {
    if (!item.ClassAlt.empty() && MatchKonstrFilter(item.ClassAlt)) return {};
    const POSITION row = m_List.InsertFRow(parent, FLIP_LAST, L"", kSheet, m_nProfCheckEdit);
    m_List.SetFItemCheck(row, kPosColumn, 1);
    SetRowSection(row, key, item.ClassAlt);
    ShowFileOfRow(row, item.DbFile);
    m_List.SetFItemText(row, kClassColumn, item.Class);
    m_List.SetFItemText(row, kGostColumn, item.ClassAlt);
    m_List.SetFItemText(row, kProfileColumn, item.Idd);
    m_List.SetFItemText(row, kSteelColumn, item.Steel);
    if (item.Length >= 0) {
        m_List.SetFItemText(row, kLengthColumn, SystemUtil::DoubleToText(item.Length));
        m_List.SetFItemProfile(row, kLengthColumn, m_nProfCheckEdit);
        // The -1 marks a row whose shown position is not the key of the item it was read from.
        if (key != item.Key) m_List.SetFItemData(row, kLengthColumn, -1);
    } else if (item.Length == CSpecItem::kInRunningMetres) {
        // The cell shows the text for running metres and its check is set, which CreateAutoPos
        // takes as a sign to make no position. Other negative lengths leave the cell blank.
        m_List.SetFItemProfile(row, kLengthColumn, m_nProfCheckEdit);
        m_List.SetFItemCheck(row, kLengthColumn, 1);
        m_List.SetFItemText(row, kLengthColumn, m_strMP);
    }
    m_List.SetFItemText(row, kKolColumn, quantity);
    m_List.SetFItemData(row, kPosColumn, item.KonstrNumber);
    // The key is stored only where it differs from the number already held by the position cell.
    if (konstrKey != item.KonstrNumber) m_List.SetFItemData(row, kFileColumn, konstrKey);
    if (m_nMode != kFromSpecRows) {
        m_List.SetFItemData(row, kClassColumn, autoPos);
        m_List.SetFItemProfile(row, kNewPosColumn, m_nProfButtonEdit);
    }
    // This must follow SetRowSection, which writes the position text that is compared here.
    MarkDuplicateRow(row);
    return row;
}

POSITION CDialogSpecList::AddRowFromAttRec(const std::wstring& key, const AttRec& record, int quantityIndex,
                                           POSITION parent) {
    // A record that names no element by file, name or Idd makes no row. AddDataToList then tries
    // the position as the name of a construction.
    if (record.DbFile.empty() && record.ItemFile.empty() && record.Name.empty() && record.Idd.empty() &&
        record.ItemIdd.empty())
        return {};
    if (IsFilteredOut(record)) return {};
    const POSITION row = m_List.InsertFRow(parent, FLIP_LAST, L"", kSheet, m_nProfCheckEdit);
    m_List.SetFItemCheck(row, kPosColumn, 1);
    SetRowSection(row, key, record.Gost);
    m_List.SetFItemText(row, kGostColumn, record.Gost);
    m_List.SetFItemText(row, kSteelColumn, record.Steel);

    m_List.SetFItemProfile(row, kLengthColumn, m_nProfCheckEdit);
    if (!record.RunningMetres) {
        m_List.SetFItemText(row, kLengthColumn, EvaluatedLength(record.Length));
        if (key != record.Pos) m_List.SetFItemData(row, kLengthColumn, -1);
    } else {
        m_List.SetFItemCheck(row, kLengthColumn, 1);
        m_List.SetFItemText(row, kLengthColumn, m_strMP);
    }

    // The order of the branches decides which source names the element: a drawing file first, then
    // the mesh marker, then the database file, and last the bare Idd or Name. Only the last three
    // record a mass.
    if (IsDrawingFile(record.ItemFile)) {
        ShowFileOfRow(row, record.ItemFile);
        m_List.SetFItemText(row, kProfileColumn, record.ItemIdd);
        if (record.DesignationVisible && !record.Designation.empty())
            m_List.SetFItemText(row, kGostColumn, SplitAtBar(record.Designation, false));
    } else if (record.ItemFile == gMeshFileMarker) {
        m_List.SetFItemText(row, kGostColumn, L"");
        // The marker is no path, so it goes straight into the cell and nothing is kept in
        // rowFiles_.
        m_List.SetFItemText(row, kFileColumn, gMeshFileMarker);
        m_List.SetFItemText(row, kClassColumn, record.Class);
        m_List.SetFItemText(row, kProfileColumn, record.ItemName);
    } else if (!record.DbFile.empty()) {
        ShowFileOfRow(row, record.DbFile);
        m_List.SetFItemText(row, kClassColumn, record.Class);
        m_List.SetFItemText(row, kProfileColumn, record.Idd);
        SetRowMass(row, record.Mass);
    } else if (record.Name.empty()) {
        m_List.SetFItemText(row, kProfileColumn, record.Idd);
        SetRowMass(row, record.Mass);
    } else {
        m_List.SetFItemText(row, kProfileColumn, record.Name);
        m_List.SetFItemText(row, kGostColumn, record.Designation);
        SetRowMass(row, record.Mass);
    }

    std::wstring quantity;
    if (m_bCableNeeds) {
        // The columns are joined into one sum and quantityIndex is ignored. A zero column still
        // adds its term, so the place of each term tells its column: Kol "3" with "2", "0" and "5"
        // gives "3+2+0+5".
        quantity = SystemUtil::TextToDouble(record.Kol) != 0 ? record.Kol : L"0";
        for (const std::wstring& column : record.Quantities)
            quantity += SystemUtil::TextToDouble(column) != 0 ? L"+" + column : L"+0";
    } else {
        // A negative index means Kol, others count into Quantities. An index past the end leaves
        // the quantity empty.
        if (quantityIndex < 0) {
            quantity = record.Kol;
        } else if (quantityIndex < std::ssize(record.Quantities)) {
            quantity = record.Quantities[quantityIndex];
        }
        // Text that cannot be evaluated stays as it was written.
        if (const std::optional<double> value = SystemUtil::EvaluateExpression(quantity))
            quantity = SystemUtil::DoubleToText(*value);
    }
    m_List.SetFItemText(row, kKolColumn, quantity);

    // The construction number comes from the parent row, not from the record, so the row belongs
    // to the construction it is shown under.
    m_List.SetFItemData(row, kPosColumn, m_List.GetFItemData(parent, kPosColumn));
    m_List.SetFItemData(row, kFileColumn, record.GroupNumber);
    if (m_nMode != kFromSpecRows) {
        m_List.SetFItemData(row, kClassColumn, record.AutoNumber);
        m_List.SetFItemProfile(row, kNewPosColumn, m_nProfButtonEdit);
    } else if (record.NoteVisible) {
        // In this mode the column of the new position shows the note instead, and ReadRowNote
        // reads it back from there.
        m_List.SetFItemText(row, kNewPosColumn, record.Note);
    }
    MarkDuplicateRow(row);
    return row;
}

// The first gathered block speaks for the whole row, but quantity and length come from the
// gathering. A length of 0 means none was gathered and leaves the one in the record.
POSITION CDialogSpecList::AddRowFromBlocks(const std::wstring& key, const GatheredKonstr& gathered, POSITION parent,
                                           const std::wstring& quantity, double length) {
    const auto found = gathered.rows.find(key);
    if (found == gathered.rows.end() || found->second.blocks.ids.empty()) return {};
    const PosIdList& blocks = found->second.blocks;
    std::optional<AttRec> record = ReadPosRecord(blocks.ids.front(), {.tagIndex = GetAttrSuffix(blocks)});
    if (!record) return {};
    std::wstring pos = key;
    CutAfterDollars(pos);
    record->Pos = SplitPosNumber(record->Pos).number;
    record->Kol = quantity;
    if (length > 0) record->Length = SystemUtil::DoubleToText(length);
    return AddRowFromAttRec(pos, *record, -1, parent);
}

// The section is stored counted from 1: index 2 in m_ArrayRazdel becomes 3, and 0 means that there
// are no sections at all. A row that matches none takes the default section, or the first when no
// default is set. The position text is written here too.
void CDialogSpecList::SetRowSection(POSITION row, const std::wstring& key, std::wstring_view gost) {
    int section = 0;
    if (!m_ArrayRazdel.empty()) {
        int found = FindRazdel(m_ArrayRazdel, key, gost);
        if (found == -1) {
            const auto isDefault = std::ranges::find_if(m_ArrayRazdel, &RazdelRecord::isDefault);
            if (isDefault != m_ArrayRazdel.end()) found = static_cast<int>(isDefault - m_ArrayRazdel.begin());
        }
        section = found + 1;
        if (found == -1) section = 1;
    }
    m_List.SetFItemData(row, kNewPosColumn, section);
    m_List.SetFItemText(row, kPosColumn, key);
}

// One specification row may give several list rows, one for each quantity column, each under the
// construction or group that owns the column.
bool CDialogSpecList::GetDataFromSpec() {
    const KonstrList konstrs = KonstrList::ReadAll();
    const GcDbObjectIdArray ids = m_pIds ? *m_pIds : GcDbObjectIdArray{};
    int number = 0;
    for (const GcDbObjectId id : ids) {
        std::optional<AttRec> record = ReadPosRecord(id, {.columnCount = m_nRowColumns - 1});
        if (!record || IsFilteredOut(*record)) continue;
        const int count = GetKolColumnCount(*record);
        for (int column = 0; column < count; ++column) {
            std::wstring title;
            std::wstring quantity;
            // With a single quantity column the record itself tells where it belongs, so no owner
            // of the column is sought.
            if (count < 2) {
                if (m_bCableNeeds) {
                    title = record->SectionName;
                } else {
                    number = record->KonstrNumber;
                    title = ReadKonstrRecord(number, kKonstrDict, true).name;
                }
            } else if (const std::optional<KonstrRecord> group =
                           FindKonstrByColumnNumber(record->KonstrNumber, column + 1, kGroupDict)) {
                // A group owning the column is preferred; the constructions are searched only when
                // there is none.
                title = group->name;
                number = group->number;
                quantity = group->quantity;
            } else {
                ColumnOwner owner = FindKonstrByNColumn(konstrs, column + 1);
                title = std::move(owner.title);
                number = owner.number;
                quantity = std::move(owner.quantity);
            }
            POSITION parent;
            for (const POSITION top : m_List.GetFChildren(kRootRow)) {
                // With m_bCableNeeds the top rows are told apart by title, without regard to case,
                // otherwise by the number in their position cell.
                const bool matches = m_bCableNeeds ? EqualsNoCase(m_List.GetFItemText(top, kPosColumn), title)
                                                   : m_List.GetFItemData(top, kPosColumn) == number;
                if (matches) parent = top;
            }
            if (!parent) {
                parent = m_List.InsertFRow(kRootRow, FLIP_LAST, title, kOpenFolder, m_nProfCheck);
                m_List.SetFItemCheck(parent, kPosColumn, 1);
                m_List.SetFItemData(parent, kPosColumn, number);
                m_List.SetFItemText(parent, kKolColumn, quantity);
                m_List.SetFRowBold(parent, true);
                m_List.SetColor(FLCF_ROW, parent, -1, FLCOLOR_NOCHANGE, kKonstrRowColor);
            }
            // Column 0 passes -1 and so reads Kol; column 1 passes 0 and reads the first entry of
            // Quantities.
            AddRowFromAttRec(record->Pos, *record, column - 1, parent);
            m_List.Collapse(parent, false);
        }
    }
    return true;
}

// The note of a gathered row comes from its first block, and the list cell is not consulted even
// when that block has no such attribute. When neither source gives a note, the record keeps its
// own.
void CDialogSpecList::ReadRowNote(AttRec& record, POSITION row) {
    const auto gathered = m_MapPosKonstr.find(GetKonstrKey(record));
    const auto rowKey = m_MapRowKey.find(row);
    if (gathered != m_MapPosKonstr.end() && rowKey != m_MapRowKey.end()) {
        const auto found = gathered->second.rows.find(rowKey->second);
        if (found != gathered->second.rows.end() && !found->second.blocks.ids.empty()) {
            if (auto note = BlockUtil::GetAttributeData(found->second.blocks.ids.front(), L"ПРИМЕЧАНИЕ"))
                record.Note = std::move(note->value);
        }
        return;
    }
    // In the other modes this column holds the new position, which must not be taken for a note.
    if (m_nMode == kFromSpecRows) {
        if (std::wstring note = m_List.GetFItemText(row, kNewPosColumn); !note.empty()) record.Note = std::move(note);
    }
}

// The keys of the earlier siblings are kept by parent, as the rows are added: walking the siblings for each new row
// would make a long construction slow.
void CDialogSpecList::MarkDuplicateRow(POSITION row) {
    if (!IsWindow()) return;
    const POSITION parent = m_List.GetNextFRow(row, FLNR_PARENT);
    // The first row with a position keeps its colour and the later ones are marked: of 7, 7 and 8
    // only the second 7. Call this once per row, since a second call would meet the row's own key.
    if (!m_siblingKeys[parent].insert(m_List.GetFItemText(row, kPosColumn)).second)
        m_List.SetColor(FLCF_ROW, row, -1, FLCOLOR_NOCHANGE, kDuplicateRowColor);
}

void CDialogSpecList::SetRowMass(POSITION row, const std::wstring& mass) {
    // Only masses other than zero are entered, so a row missing from the map has none given.
    if (SystemUtil::TextToDouble(mass) != 0) m_MapMass[row] = mass;
}

void CDialogSpecList::DeleteKonstrIfEmpty() {
    for (const POSITION row : m_List.GetFChildren(kRootRow)) {
        if (m_List.GetFChildCount(row) == 0) m_List.DeleteFRow(row);
    }
}

}  // namespace tabulon
