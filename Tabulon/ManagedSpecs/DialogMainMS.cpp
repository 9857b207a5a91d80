/*
 * Draws the table of a managed specification by overriding steps of the ordinary specification
 * dialog, so that the definition in m_pSpec decides scale, layer, caption, sections, quantity
 * columns and the split into parts. The new rows are held by pointer, next to a parallel array of
 * row states. Matching with the old table fills fromOldTable, then the line count fills
 * extraLines, startsPart and the part breaks; section titles, cell merging and insertion points
 * read them, so that order has to hold. The table being built is watched through a raw pointer
 * while its columns are added, and is then kept so that later parts can be placed.
 */
#include "Tabulon/ManagedSpecs/DialogMainMS.h"

#include <algorithm>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Assembly/Razdel.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Core/Scale.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/TableSettings.h"

namespace tabulon {
namespace {

// TotalVisible is left out: both callers take it from the template row, even when the other flags
// come from a matched old row.
void TakeRowFlags(AttRec& row, const AttRec& from) {
    row.ZoneVisible = from.ZoneVisible;
    row.FormatVisible = from.FormatVisible;
    row.PosVisible = from.PosVisible;
    row.DesignationVisible = from.DesignationVisible;
    row.Designation2Visible = from.Designation2Visible;
    row.MassVisible = from.MassVisible;
    row.NoteVisible = from.NoteVisible;
    row.XDataCode = from.XDataCode;
}

// The table column of a kind of merged cells in a form; -1 when the form has none.
int MergeColumnOf(int form, int kind) {
    // Columns count from 0, and a kind that is absent here is not merged in that form. In form 2
    // kChspecOboz gives column 3, while kChspecNote gives -1 and MergeColumns passes over it.
    static const std::map<int, std::map<int, int>> kColumns = {
        {0, {{kChspecOboz, 1}, {kChspecNote, 5}}},
        {1, {{kChspecPos, 0}, {kChspecTotal, 5}}},
        {2, {{kChspecZona, 1}, {kChspecFormat, 0}, {kChspecOboz, 3}}},
        {kKmdForm, {{kChspecPos, 0}, {kChspecTotal, 8}, {kChspecNote, 10}}},
        {kShippingForm, {{kChspecNote, 6}}},
    };
    const auto form_ = kColumns.find(form);
    if (form_ == kColumns.end()) return -1;
    const auto column = form_->second.find(kind);
    return column == form_->second.end() ? -1 : column->second;
}

// Points into the row itself, so the result lives no longer than the row. The position and total
// kinds have no text here and give null; SameMergedValue compares those by construction number
// instead.
const std::wstring* MergedText(const AttRec& row, int kind) {
    switch (kind) {
        case kChspecZona: return &row.Zone;
        case kChspecFormat: return &row.Format;
        case kChspecOboz: return &row.Designation;
        case kChspecNote: return &row.Note;
        default: return nullptr;
    }
}

// Empty text never equals anything, not even other empty text, so a run of blank cells stays
// unmerged. Filled texts are compared without regard to case.
bool SameMergedValue(const AttRec& a, const AttRec& b, int kind) {
    if (kind == kChspecPos || kind == kChspecTotal) return a.KonstrNumber == b.KonstrNumber;
    const std::wstring* x = MergedText(a, kind);
    const std::wstring* y = MergedText(b, kind);
    return x && y && !x->empty() && !y->empty() && EqualsNoCase(*x, *y);
}

// The position and total kinds fall through to the default and change nothing, because their
// merging leaves the row flags alone.
void SetMergedFlag(AttRec& row, int kind, bool shown) {
    switch (kind) {
        case kChspecZona: row.ZoneVisible = shown; break;
        case kChspecFormat: row.FormatVisible = shown; break;
        case kChspecOboz: row.DesignationVisible = shown; break;
        case kChspecNote: row.NoteVisible = shown; break;
        default: break;
    }
}

}  // namespace

// The visibility flags of a row that the column flags of a definition set, in the order of "Chspec=".
void SetRowFlags(AttRec& row, std::wstring_view flags) {
    // Any nonzero flag shows the column, so a value that also asks for merging, such as 2, counts
    // as shown. Designation2Visible has no flag here and keeps what the row had.
    row.ZoneVisible = GetColumnFlag(flags, kChspecZona) != 0;
    row.FormatVisible = GetColumnFlag(flags, kChspecFormat) != 0;
    row.PosVisible = GetColumnFlag(flags, kChspecPos) != 0;
    row.DesignationVisible = GetColumnFlag(flags, kChspecOboz) != 0;
    row.MassVisible = GetColumnFlag(flags, kChspecMass) != 0;
    row.TotalVisible = GetColumnFlag(flags, kChspecTotal) != 0;
    row.NoteVisible = GetColumnFlag(flags, kChspecNote) != 0;
    row.XDataCode = GetColumnFlag(flags, kChspecMassToNote) != 0 ? 1 : 0;
}

CDialogMainMS::CDialogMainMS() : CDialogMain(nullptr) {}

CDialogMainMS::~CDialogMainMS() = default;

void CDialogMainMS::PostNcDestroy() {
    // Releases the table that DeleteBlankSpecEntity kept for placing the parts.
    m_pTable.reset();
}

// Finds the row by its address within the new rows, not by its contents: a copy of a row gives -1,
// and the callers then treat it as having no state.
int CDialogMainMS::RowIndex(const AttRec& row) const {
    if (!m_pNewRows || m_pNewRows->empty()) return -1;
    const AttRec* first = m_pNewRows->data();
    if (&row < first || &row >= first + m_pNewRows->size()) return -1;
    return static_cast<int>(&row - first);
}

const RazdelRecord* CDialogMainMS::SectionOf(const AttRec& row) const {
    // Section numbers count from 1, and 0 or less means no section. With two sections, number 2
    // gives sections[1] and number 3 gives null.
    if (!m_pSpecList || row.SectionNumber <= 0) return nullptr;
    const RazdelArray& sections = m_pSpecList->m_ArrayRazdel;
    return static_cast<size_t>(row.SectionNumber) <= sections.size() ? &sections[row.SectionNumber - 1] : nullptr;
}

const RazdelRecord* CDialogMainMS::FirstSection() const {
    return m_pSpecList && !m_pSpecList->m_ArrayRazdel.empty() ? &m_pSpecList->m_ArrayRazdel.front() : nullptr;
}

// ---- Scale, layer and the blank table.

double CDialogMainMS::GetSpecScale(double scale) {
    // A scale of 0 or less in the definition means that it sets none, and the caller's value comes
    // back unchanged.
    return m_pSpec && m_pSpec->m_dScale > 0 ? m_pSpec->m_dScale : scale;
}

void CDialogMainMS::ApplySpecLayer() {
    if (!m_pSpec) return;
    // This changes the shared table settings and does not put the former layer back; an empty
    // layer in the definition leaves them as they are.
    if (const std::wstring layer = m_pSpec->GetLayerParam(); !layer.empty()) gTableSettings.layer = layer;
}

bool CDialogMainMS::CreateBlankSpecForPos(const AttRecArray& rows, int a, int b, SpecTableGeometry& geometry) {
    LogDebug("CDialogMainMS::CreateBlankSpecForPos");
    // Since a definition's scale is accepted only when positive, -1 can serve as the mark for "no
    // scale of its own", and the drawing's scale is then not touched.
    const double output = GetSpecScale(-1.0);
    double remembered = 0;
    if (output != -1.0) {
        remembered = CDrawEntity::GetQuorinScale();
        setscale_qn(output, false);
        SetTableScale(output);
    }
    ApplySpecLayer();
    const bool drawn = CDialogMain::CreateBlankSpecForPos(rows, a, b, geometry);
    // The drawing result is held in a variable so that the scale is put back after a failed draw
    // too. With a drawing scale of 100 and a definition scale of 50, the base draws at 50 and both
    // settings then become 100; a remembered 0 means nothing was switched.
    if (remembered != 0) {
        setscale_qn(remembered, false);
        SetTableScale(remembered);
    }
    return drawn;
}

std::unique_ptr<qnEntTable> CDialogMainMS::CreateEntTableEntityForBlankSpec() {
    LogDebug("CDialogMainMS::CreateEntTableEntityForBlankSpec");
    auto table = std::make_unique<qnEntBlankSpec>();
    // Not an owner: the caller gets the table. The pointer lets AddColumnsForBlankSpec recognise
    // this table and MergeColumns reach it, and DeleteBlankSpecEntity clears it.
    m_pCreatedTable = table.get();
    if (!m_pSpec) return table;
    if (!m_idTableOwner.isNull()) table->drawEntity.ownerId = m_idTableOwner;
    // The table reads its layer from the settings; the definition's own layer holds for its grid as for its rows.
    if (const std::wstring layer = m_pSpec->GetLayerParam(); !layer.empty()) table->layerName = layer;
    if (m_pSpec->IsChsetFlag(kChsetUpdatable)) table->closeWithMainLine = true;
    if (m_pSpec->m_dScale > 0) table->scaleSource = m_pSpec->m_dScale;
    if (m_pSpec->IsChsetFlag(kChsetTitle)) {
        // The braces in a name hold the number of quantity columns and are not part of the
        // caption: "Beams{3}" is titled "Beams". If what remains has a bracket name, that name is
        // used instead.
        const std::wstring name = Before(m_pSpec->m_strName, L"{");
        table->caption = HasBracketName(name) ? GetBracketName(name) : name;
    }
    table->partGap = SystemUtil::TextToDouble(m_pSpec->GetPartSpacing());
    // The breaks are those left by the last GetRowCountForBlankSpec, so the count has to come
    // before the table is created.
    table->parts = m_arrPartBreaks;
    return table;
}

// The table lives on: the later parts are placed by its width.
void CDialogMainMS::DeleteBlankSpecEntity(std::unique_ptr<qnEntTable> table) {
    m_pTable = std::move(table);
    m_pCreatedTable = nullptr;
}

bool CDialogMainMS::HasTotalColumn() {
    // The first old row is the template row that carries the column flags; without old rows there
    // is no total column.
    return m_pOldRows && !m_pOldRows->empty() && m_pOldRows->front().TotalVisible;
}

void CDialogMainMS::AddColumnsForBlankSpec(qnEntTable& table, SpecTableGeometry& geometry,
                                           const std::wstring& layoutName, CDialogColumns* layoutSource) {
    LogDebug("CDialogMainMS::AddColumnsForBlankSpec");
    CDialogMain::AddColumnsForBlankSpec(table, geometry, layoutName, layoutSource);
    if (!m_pNewRows) return;
    // Rows matched with the old table keep their designation; the others take the one their element gives.
    for (AttRec& row : *m_pNewRows) {
        // Loads the row into the dialog's own fields, from which RecalcMas works and into which it
        // leaves the designation, Oboz. The controls are refreshed only when the window exists, as
        // the table can be drawn without one.
        const bool filled = SetDataFromAttRec(row, false);
        if (GetSafeHwnd()) UpdateData(false);
        if (RecalcMas(1, 1, NeedRecalcMassForRow(row, false), filled)) row.Designation = Oboz;
    }
    // Merging compares designations, so it has to wait until the loop has settled them. A table
    // other than the one created here is left unmerged.
    if (&table == m_pCreatedTable) MergeColumns();
}

// ---- Old rows and the rows' flags.

void CDialogMainMS::InitArrayAttRecFromOldOrSetDefault(AttRecArray& rows) {
    LogDebug("CDialogMainMS::InitArrayAttRecFromOldOrSetDefault");
    // The array must outlive the drawing, since RowIndex and MergeColumns go back to it through
    // this pointer. The states are cleared together with it, so marks of an earlier table can't be
    // taken for this one's.
    m_pNewRows = &rows;
    m_arrRowStates.assign(rows.size(), {});
    const AttRec templateRow = m_pOldRows && !m_pOldRows->empty() ? m_pOldRows->front() : AttRec{};
    for (size_t i = 0; i < rows.size(); ++i) {
        AttRec& row = rows[i];
        if (!m_bRegenerate && m_pOldRows) {
            // The search starts at the second old row because the first is the template, and the
            // test for an empty array keeps the iterator from passing the end. A row matches by
            // position and construction number; of duplicates the first wins.
            const auto old =
                std::find_if(m_pOldRows->begin() + (m_pOldRows->empty() ? 0 : 1), m_pOldRows->end(),
                             [&](const AttRec& o) { return o.Pos == row.Pos && o.KonstrNumber == row.KonstrNumber; });
            if (old != m_pOldRows->end()) {
                TakeRowFlags(row, *old);
                row.TotalVisible = templateRow.TotalVisible;
                row.Note = old->Note;
                // The note is taken over in any case, but designation, name and profile only while
                // the class is the same: under another class they would describe a different
                // element.
                if (old->Class == row.Class) {
                    row.Designation = old->Designation;
                    row.ItemName = old->ItemName;
                    row.Profile = old->Profile;
                }
                m_arrRowStates[i].fromOldTable = true;
                continue;
            }
        }
        // An unmatched row takes the columns of its section if that section names some, otherwise
        // the template row's flags. During a regeneration no row is matched, so every row comes
        // this way.
        if (const RazdelRecord* section = SectionOf(row); section && !section->columns.empty()) {
            SetRowFlags(row, section->columns);
            continue;
        }
        TakeRowFlags(row, templateRow);
        row.TotalVisible = templateRow.TotalVisible;
    }
    LogDebug("CDialogMainMS::InitArrayAttRecFromOldOrSetDefault", L"Done");
}

bool CDialogMainMS::NeedRecalcMassForRow(const AttRec& row, bool) {
    // One old row is just the template, so a size of 1 still means there is nothing to keep.
    // Otherwise only a matched row with a designation escapes the recalculation; a row outside the
    // new array has index -1 and is recalculated.
    const bool noOldRows = !m_pOldRows || m_pOldRows->size() <= 1;
    const int index = RowIndex(row);
    const bool fromOld = index >= 0 && m_arrRowStates[index].fromOldTable;
    return noOldRows || !fromOld || row.Designation.empty();
}

bool CDialogMainMS::SetDataFromAttRec(const AttRec& row, bool ownPoint) {
    const bool result = CDialogMain::SetDataFromAttRec(row, ownPoint);
    // A managed specification's rows keep their own switches, with a point of their own or not.
    TakeColumnSwitches(row);
    // Rows with the mesh marker keep the name that the base set. Of the rest, drawing files are
    // named by item name and others by profile, and an empty text does not overwrite the base's
    // name.
    if (row.ItemFile != gMeshFileMarker) {
        const std::wstring& name = IsDrawingFile(row.ItemFile) ? row.ItemName : row.Profile;
        if (!name.empty()) Name = name;
    }
    return result;
}

// ---- Sections, quantity columns and constructions of the list.

void CDialogMainMS::InitSpecListDialog(CDialogSpecList& list, int flags) {
    CDialogMain::InitSpecListDialog(list, flags);
    // Borrowed, not owned: sections, titles and quantity columns are read through this pointer
    // later, so the list dialog has to live as long as the drawing goes on.
    m_pSpecList = &list;
    if (!m_pSpec) return;
    ParseRazdelText(GetParamValue(m_pSpec->m_strParams, kParamSect), GetParamValue(m_pSpec->m_strParams, kParamSectC),
                    list.m_ArrayRazdel, true);
    // The manager refuses such a name, but a definition may come from another drawing: the table is then drawn with
    // one quantity column rather than with a column for each of a million.
    const int columns = m_pSpec->GetQuantityColumns();
    if (columns > kMostQuantityColumns) {
        gcutPrint(
            ::Format(L"\nСпецификация \"%s\": столбцов количества может быть не больше %d, число в фигурных "
                     L"скобках имени пропущено.",
                     m_pSpec->m_strName, kMostQuantityColumns));
    } else if (columns > 0) {
        // The stored number is one less than the columns asked for, while the names grow by the
        // full number: "{3}" gives 2 here and three more empty names.
        list.m_nKolColumns = columns - 1;
        list.m_arrKolColumnNames.resize(list.m_arrKolColumnNames.size() + columns);
    }
    CSpecUtil::ApplyKonstrToSpecList(*m_pSpec, list);
}

// The n-th quantity column, counted from 1, is named by the n-th name of the list.
std::wstring CDialogMainMS::MakeIndexedName(const std::wstring& header, int n) {
    // The signed size lets n be compared without conversion. Numbers out of range get the base's
    // name; otherwise n = 1 reads the first entry.
    if (!m_pSpecList || n <= 0 || n > std::ssize(m_pSpecList->m_arrKolColumnNames))
        return CDialogMain::MakeIndexedName(header, n);
    const std::wstring& name = m_pSpecList->m_arrKolColumnNames[n - 1];
    if (!HasBracketName(name)) return name;
    return GetTitleBeforeBracket(name).value_or(GetBracketName(name));
}

// ---- Section titles.

bool CDialogMainMS::FormatKonstrTitle(std::wstring& title) {
    const RazdelRecord* first = FirstSection();
    const bool underline = (first && first->underline) || (m_pSpec && m_pSpec->IsChsetFlag(kChsetUnderlineSections));
    // %%u switches underlining on and off in drawing text, so a title that already holds the code
    // in either case is left alone; a second one would end the underline.
    if (underline && !title.empty() && !Contains(title, L"%%U") && !Contains(title, L"%%u")) title = L"%%u" + title;
    // The result tells whether titles are centred. The first section's switch speaks for all
    // titles, and the definition's flag applies when it is off.
    if (first && first->centre) return true;
    return m_pSpec && m_pSpec->IsChsetFlag(kChsetCentreSections);
}

bool CDialogMainMS::AddRazdelRowsBeforeRow(AttRecArray& rows, int index, int flags, SpecTableGeometry& geometry) {
    if (!m_pSpecList || m_pSpecList->m_ArrayRazdel.empty()) return true;
    AttRec& row = rows[index];
    const RazdelRecord* section = SectionOf(row);
    // The section name is recorded even when no title follows. A title is written when the
    // construction changes or the section differs from the row before.
    if (section) row.SectionName = section->name;
    const bool konstrChanged = flags != 0;
    if (!konstrChanged && (index == 0 || rows[index - 1].SectionNumber == row.SectionNumber)) return true;
    if (!section) return true;
    const std::vector<std::wstring> lines = Split(section->name, L'/');
    const std::wstring blockName = row.BlockName;
    // A new construction whose title was just written already has its blank line before it.
    const bool bothFlags = konstrChanged && m_pSpecList->m_bKonstr;
    const int extra = RowIndex(row) >= 0 ? m_arrRowStates[RowIndex(row)].extraLines : 0;
    GcDbObjectId massText;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The title line travels in BlockName, one call for each piece of the name split at "/",
        // so "Beams/Steel" takes two calls. The row's own block name is put back on failure as
        // well as on success.
        row.BlockName = lines[i];
        // Spacing can be asked for before the first title line only. For a two-line title, a count
        // of 2 extra lines means no blank was counted and gives no spacing, while 3 does; with a
        // construction title also counted, 4 is the number that gives none.
        const bool spacing = i == 0 && extra != static_cast<int>(lines.size()) + (bothFlags ? 2 : 0);
        if (!AddKonstrNameOrRazdelForSpec(rows, geometry, index, massText, false, spacing)) {
            row.BlockName = blockName;
            return false;
        }
    }
    row.BlockName = blockName;
    return true;
}

// ---- Parts.

int CDialogMainMS::GetRowCountForBlankSpec(const AttRecArray& rows, int a, int b) {
    const int parts = m_pSpec ? ToInt(m_pSpec->GetPartRows()) : 0;
    const bool splitting = parts > 0;
    const bool sections = m_pSpecList && !m_pSpecList->m_ArrayRazdel.empty();
    m_arrPartBreaks.clear();
    // The matches with the old table were made before the count, and stay.
    m_arrRowStates.resize(rows.size());
    // Only the two values computed below are reset; fromOldTable must survive, as
    // NeedRecalcMassForRow reads it afterwards.
    for (RowState& state : m_arrRowStates) state.extraLines = state.startsPart = 0;
    if (!sections && a * b == 0 && !splitting) return CDialogMain::GetRowCountForBlankSpec(rows, a, b);
    const int form = GetSpecType();
    int count = static_cast<int>(rows.size());
    int previousKonstr = -1;
    int previousSection = 0;
    int fill = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AttRec& row = rows[i];
        RowState& state = m_arrRowStates[i];
        int extra = 0;
        int droppable = 0;
        if (row.KonstrNumber != previousKonstr || row.SectionNumber != previousSection) {
            const bool newKonstr = row.KonstrNumber != previousKonstr;
            if (a * b != 0 && newKonstr) {
                // A construction title takes one line plus a blank before it, except at the very
                // first row. The blank is also counted in droppable, because it is not needed at
                // the top of a part.
                extra = i == 0 ? 1 : 2;
                if (i != 0) droppable = 1;
            }
            if (sections) {
                if (const RazdelRecord* section = SectionOf(row)) {
                    extra += static_cast<int>(Split(section->name, L'/').size());
                    // A section's own blank row is added only where no new construction title has
                    // already brought one, and not before the first row.
                    if ((!newKonstr || a * b == 0) && row.SectionNumber != previousSection && section->emptyRow &&
                        i != 0) {
                        ++extra;
                        ++droppable;
                    }
                }
            }
            previousSection = row.SectionNumber;
            previousKonstr = row.KonstrNumber;
            count += extra;
        }
        state.extraLines = extra;
        if (!splitting) continue;
        // The row and its titles no longer fit, but the blank does, so the blank closes the old
        // part. With 10 rows to a part, fill 8, extra 2 and droppable 1, the break is at 9 and
        // fill becomes -1; adding 3 below leaves 2, the title and the row.
        if (parts < extra + fill + 1 && parts >= droppable + fill) {
            m_arrPartBreaks.push_back(droppable + fill);
            fill = -droppable;
            state.startsPart = static_cast<int>(m_arrPartBreaks.size());
        }
        // Reached without the step above when the part has no room even for the blank. With 10
        // rows to a part, fill 10 and extra 3, the break is at 10 and fill becomes 4, the extra
        // lines and the row.
        if (parts < extra + fill + 1) {
            m_arrPartBreaks.push_back(fill);
            fill += extra - parts + 1;
            state.startsPart = static_cast<int>(m_arrPartBreaks.size());
        } else {
            // At the top of a part the blank is dropped from the row's state and from the total
            // alike, so that the count agrees with the lines written.
            if (fill == 0) {
                state.extraLines -= droppable;
                count -= droppable;
                extra -= droppable;
            }
            fill += extra + 1;
            if (fill == parts) {
                if (IsPlainSpecType(form)) {
                    m_arrPartBreaks.push_back(parts);
                    fill = 0;
                    if (i + 1 < rows.size())
                        m_arrRowStates[i + 1].startsPart = static_cast<int>(m_arrPartBreaks.size());
                } else {
                    int j = 0;
                    // Other forms move the break to the start of the construction. The decrement
                    // sits in the test so that the unsigned index stops after row 0. With rows 5,
                    // 6 and 7 of one construction and i = 7, j is 3 and row 5 starts the part.
                    for (size_t k = i + 1; k-- > 0 && rows[k].KonstrNumber == row.KonstrNumber;) ++j;
                    if (j > 0 && j < fill) {
                        m_arrPartBreaks.push_back(fill - j);
                        fill = j - 1;
                        m_arrRowStates[i + 1 - j].startsPart = static_cast<int>(m_arrPartBreaks.size());
                    }
                }
            }
        }
    }
    // Plain forms count one more line, except when the last part was filled exactly and fill went
    // back to 0.
    if (IsPlainSpecType(form) && (!splitting || fill != 0)) ++count;
    return count;
}

void CDialogMainMS::AdjustRowInsertPoint(const AttRec& row, GcGePoint3d& point, bool fromPositions, int flags) {
    // The first point ever passed is the origin for all parts, so it is saved before any early
    // return.
    if (!m_pFirstPoint) m_pFirstPoint = std::make_unique<GcGePoint3d>(point);
    const int index = RowIndex(row);
    const int part = index >= 0 ? m_arrRowStates[index].startsPart : 0;
    if (part == 0) return;
    if (fromPositions) {
        if (part == m_nCurPart || !m_pTable) return;
        m_nCurPart = part;
        double width = 0;
        for (const TableColumn& column : m_pTable->columns) width += column.width;
        const double scale = m_pTable->scale;
        // Offsets are measured from the first point, not from the previous part, so they don't add
        // up. With width 185, gap 5 and scale 10, part 2 starts 2 * (1850 + 50) = 3800 to the
        // right, at the first point's height.
        point = *m_pFirstPoint + GcGeVector3d(part * (width * scale + m_pTable->partGap * scale), 0, 0);
        StoreInsertPoint(point);
    } else if (flags != 0 && m_pTable) {
        point.y += m_pTable->scale * HRow;
        StoreInsertPoint(point);
    }
}

// ---- Equal cells.

void CDialogMainMS::MergeColumns() {
    LogDebug("CDialogMainMS::MergeColumns");
    if (!m_pNewRows || m_pNewRows->empty() || !m_pSpec || !m_pCreatedTable) return;
    AttRecArray& rows = *m_pNewRows;
    m_arrRowStates.resize(rows.size());
    const int form = GetSpecType();
    const std::wstring flags = GetParamValue(m_pSpec->m_strParams, kParamChspec, kDefaultChspec);
    std::vector<int> kinds;
    if (form == 1) {
        kinds = {kChspecPos, kChspecTotal};
    } else if (form == kKmdForm) {
        kinds = {kChspecPos, kChspecNote, kChspecTotal};
    } else {
        // In these forms only a flag digit of exactly 2 asks for merging; the two forms above
        // merge fixed kinds whatever the flags say.
        for (int kind : {kChspecOboz, kChspecNote, kChspecZona, kChspecFormat})
            if (GetFlagDigit(flags, kind) == 2) kinds.push_back(kind);
    }
    const bool oldRows = m_pOldRows && m_pOldRows->size() > 1;
    for (int kind : kinds) {
        const int column = MergeColumnOf(form, kind);
        if (column < 0) continue;
        const bool flagged = kind != kChspecPos && kind != kChspecTotal;
        int line = -1;
        int firstLine = 0;
        size_t first = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            line += m_arrRowStates[i].extraLines + 1;
            if (i == first) firstLine = line;
            const bool last = i + 1 == rows.size();
            // A run also ends where the next row brings title lines or starts a part, since a
            // merged cell must not reach across either, even if the values are equal.
            const bool ends = last || m_arrRowStates[i + 1].extraLines != 0 || m_arrRowStates[i + 1].startsPart != 0 ||
                              !SameMergedValue(rows[i], rows[i + 1], kind);
            if (!ends) continue;
            const size_t length = i - first + 1;
            if (length >= 2) m_pCreatedTable->AddColumnSegment(column, firstLine, line);
            const bool partEdge = m_arrRowStates[i].startsPart != 0 || (!last && m_arrRowStates[i + 1].startsPart != 0);
            // With an old table, a single row keeps the flag it inherited unless it lies at a part
            // edge, where the run may have been cut differently before.
            if (flagged && (!oldRows || length >= 2 || partEdge)) {
                // The text is shown once, in the middle row, the upper one for an even run: rows 4
                // to 7 show it in row 5.
                const size_t middle = first + (i - first) / 2;
                for (size_t k = first; k <= i; ++k) SetMergedFlag(rows[k], kind, k == middle);
            }
            first = i + 1;
        }
    }
}

// ---- Constructions written as items.

std::wstring CDialogMainMS::SetMassKonstr(const std::vector<int>& konstrList, int konstrNumber, GcDbObjectId textId,
                                          double mass, double scale) {
    LogDebug("CDialogMainMS::SetMassKonstr");
    std::wstring text = CDialogMain::SetMassKonstr(konstrList, konstrNumber, textId, mass, scale);
    // Sets the definition's layer again after the base has run, so that what is drawn next reads
    // it from the settings.
    ApplySpecLayer();
    return text;
}

}  // namespace tabulon
