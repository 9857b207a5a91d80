// Records out of the take-off's rows, from which the sheets are made: one for a plain row, the two kinds of bars of
// a welded mesh, the materials of an item. Each gets the table of the steel-consumption sheet that it belongs to.
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Assembly/SpecQuantities.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/Items/ItemTotals.h"
#include "Tabulon/Databases/Meshes/Mesh.h"
#include "Tabulon/TakeOff/DialogTSM.h"

namespace tabulon {
namespace {

// Reinforcement is 0, so a missing category needs another number: GetSheetListByGroup returns -1
// for it.
enum SheetCategory { kReinforcement = 0, kEmbedded = 1, kMaterials = 2 };

// An empty entry is skipped because every text contains it, and a doubled ";" in the list could
// then match all records.
bool ContainsAny(std::wstring_view text, const std::vector<std::wstring>& entries) {
    return std::ranges::any_of(entries,
                               [&](const std::wstring& entry) { return !entry.empty() && Contains(text, entry); });
}

// "Уголок 50x5 (гн.)" is the profile "Уголок 50x5".
std::wstring ProfileWithoutNote(std::wstring_view text) {
    // The bracket must close at the very end: in the example "(" is at 12 and ")" at 16 of 17
    // characters, so 12 are kept and the space is trimmed. A text that goes on after its first ")"
    // is returned whole.
    const int open = Find(text, L'(');
    const int close = Find(text, L')');
    if (open < 0 || close != Length(text) - 1) return std::wstring(text);
    return TrimRight(Left(text, open));
}

std::wstring LeadingDigits(std::wstring_view text) {
    std::wstring digits;
    for (wchar_t c : text) {
        if (!IsDigit(c)) break;
        digits += c;
    }
    return digits;
}

}  // namespace

int CDialogTSM::SplitExclusionList(std::vector<std::wstring>& entries) const {
    entries.clear();
    return SplitKonstrList(GetExclusionList(), entries);
}

// Has an effect on the steel sheet alone: choice 1 drops the materials, 2 drops everything else,
// and another value keeps all records.
bool CDialogTSM::IsExcludedByCategory(const AttRec& record) const {
    if (m_nType != kSteelSheet) return false;
    switch (m_OptVyb.m_nIncMat) {
        case 1: return record.SheetCategory == kMaterials;
        case 2: return record.SheetCategory != kMaterials;
        default: return false;
    }
}

// Climbs until the row stands directly under a top-level group, then takes the category from that
// sub-group's name. A row lying directly in a construction stops at itself, is no sub-group and
// gives -1, as an unknown name does.
int CDialogTSM::GetSheetListByGroup(POSITION row) const {
    POSITION below = row;
    while (below && table_.Parent(below) != kRootRow && table_.Parent(table_.Parent(below)) != kRootRow) {
        below = table_.Parent(below);
    }
    if (!table_.IsSubGroupRow(below)) return -1;
    const std::wstring name = table_.Text(below, kAssortmentColumn);
    if (EqualsNoCase(name, L"Закладные")) return kEmbedded;
    if (EqualsNoCase(name, L"Арматурные")) return kReinforcement;
    if (EqualsNoCase(name, L"Материалы")) return kMaterials;
    return -1;
}

bool CDialogTSM::IsFastenerRecord(const AttRec& record) const {
    return ContainsAny(record.Profile, SystemUtil::SplitText(m_OptVyb.m_strZakl, L';'));
}

// The sub-group around the row outranks the fastener list, which outranks the material test. If
// none applies, the category given when the record was made stays.
void CDialogTSM::SetRecordCategories(POSITION row, AttRecArray& records) const {
    const int byGroup = GetSheetListByGroup(row);
    for (AttRec& record : records) {
        if (byGroup != -1) {
            record.SheetCategory = byGroup;
        } else if (IsFastenerRecord(record)) {
            record.SheetCategory = kEmbedded;
        } else if (IsMaterialRecord(record)) {
            record.SheetCategory = kMaterials;
        }
    }
}

// The categories are settled before the sheet's choice of materials is applied, to every record alike.
void CDialogTSM::RowToRecords(POSITION row, AttRecArray& records) const {
    // Emptied first, so a mesh or an item that cannot be read leaves no records of an earlier row.
    records.clear();
    const std::wstring file = table_.Text(row, kAssortmentColumn);
    if (file == gMeshFileMarker) {
        SplitMeshRow(row, records);
    } else if (IsDrawingFile(file)) {
        CreateAttRecArrayFromKGI(row, records);
    } else {
        AttRec record;
        record.DbFile = file;
        record.Profile = ProfileWithoutNote(table_.Text(row, kProfileColumn));
        record.Steel = table_.Text(row, kSteelColumn);
        record.Gost = table_.Text(row, kGostColumn);
        record.Idd = table_.Text(row, kIddColumn);
        // For a sheet just the leading number is kept, behind a dash: "10x1500" becomes "-10".
        if (StartsWithNoCase(record.Profile, L"ЛИСТ")) record.Idd = L"-" + LeadingDigits(record.Idd);
        record.Kol = table_.Text(row, table_.GroupCountColumn());
        record.Mass = table_.Text(row, table_.TotalColumn());
        // Length carries the text of the area column here, not a length, just as Mass is the row's
        // total and not the mass of a piece.
        record.Length = table_.Text(row, table_.AreaColumn());
        if (IsMaterialRecord(record)) {
            record.SheetCategory = kMaterials;
            if (record.Gost.empty()) record.Gost = record.Steel;
        } else if (record.Steel.empty() || record.Steel == record.Profile) {
            // An empty steel, or one that repeats the profile, marks a bar: SplitMeshRow likewise
            // puts the class into both fields.
            record.SheetCategory = kReinforcement;
        } else {
            record.SheetCategory = kEmbedded;
        }
        records.push_back(std::move(record));
    }
    SetRecordCategories(row, records);
    std::erase_if(records, [this](const AttRec& record) { return IsExcludedByCategory(record); });
}

void CDialogTSM::SplitMeshRow(POSITION row, AttRecArray& records) const {
    Mesh mesh;
    const MeshTexts texts{.record = table_.Text(row, kIddColumn),
                          .bars = table_.Text(row, kProfileColumn),
                          .standards = table_.Text(row, kGostColumn),
                          .masses = table_.Text(row, kSteelColumn)};
    // The steps run in this order and stop at the first failure, which leaves the row without
    // records instead of with half a mesh.
    if (!mesh.ParseRecord(texts) || !mesh.CalcLongBars() || !mesh.CalcCrossBars() || !mesh.CheckRebarData()) return;
    const double count = KolNumber(table_.Text(row, table_.GroupCountColumn()));
    const auto add = [&](const MeshBars& bars, std::wstring_view mass) {
        AttRec record;
        record.DbFile = bars.base;
        record.Profile = bars.className;
        record.Steel = bars.className;
        record.Gost = bars.standard;
        record.Idd = GetLeadingDigits(bars.text);
        // A count of 4 and a direction's mass of 12.5 give 50, or 0.05 when the table is in
        // tonnes.
        double total = count * SystemUtil::TextToDouble(mass);
        if (UsesTonnes()) total /= 1000;
        record.Mass = table_.FormatNumber(total, false);
        records.push_back(std::move(record));
    };
    // Counting the bars has worked out each direction's mass from the bars' own unit masses. A row made from a mesh
    // mark has no masses of its own in the steel column: the bars' descriptions stand there.
    add(mesh.crossBars, mesh.crossBars.mass);
    add(mesh.longBars, mesh.longBars.mass);
}

void CDialogTSM::CreateAttRecArrayFromKGI(POSITION row, AttRecArray& records) const {
    LogDebug("CDialogTSM::CreateAttRecArrayFromKGI");
    const double count = KolNumber(table_.Text(row, table_.GroupCountColumn()));
    const auto materials =
        CollectItemMaterials(table_.Text(row, kAssortmentColumn), table_.Text(row, kIddColumn), count);
    if (!materials) return;
    std::vector<std::wstring> filter;
    const int mode = SplitExclusionList(filter);
    for (AttRec record : *materials) {
        // The exclusion list is compared with the record's Gost, in the mode that
        // SplitExclusionList returned along with the entries.
        if (MatchFilterList(filter, mode, record.Gost) || IsExcludedByCategory(record)) continue;
        if (UsesTonnes()) record.Mass = table_.FormatNumber(SystemUtil::TextToDouble(record.Mass) / 1000, false);
        records.push_back(std::move(record));
    }
}

// Writes index on a match alone: for an empty or unknown name it stays as the caller set it.
// Places count all children of the root, totals rows too, so among A, totals, B the name B gives
// 2.
void CDialogTSM::FindKonstrIndex(const AttRec& record, int& index) const {
    if (record.KonstrName.empty()) return;
    int place = 0;
    for (POSITION top : table_.Children(kRootRow)) {
        if (!table_.IsTotalsRow(top) && EqualsNoCase(table_.Text(top, kAssortmentColumn), record.KonstrName)) {
            index = place;
            return;
        }
        ++place;
    }
}

bool CDialogTSM::ConfirmPrepareSchedule(const std::function<void(POSITION)>& takeRow) {
    const POSITION focus = list_.GetFocusFRow();
    // The scope is the group around the focused row, not the row itself: with the focus on a
    // construction it is the whole table.
    const POSITION scope = focus ? table_.Parent(focus) : kRootRow;
    std::wstring question = L"Подготовить данные для всей таблицы?";
    if (table_.IsSubGroupRow(scope)) {
        question = L"Подготовить данные для изделия \"" + table_.Text(scope, kAssortmentColumn) + L"\" ?";
    } else if (table_.IsConstructionGroup(scope)) {
        question = L"Подготовить данные для группы конструкций \"" + table_.Text(scope, kAssortmentColumn) + L"\" ?";
    }
    if (ShowMessage(question, MB_YESNO | MB_ICONQUESTION, IDYES) != IDYES) return false;
    CollectScheduleRows(scope, takeRow);
    return true;
}

// Rows standing directly in a group are taken before those of its nested groups, whatever the
// table order: row a, a group holding b, then row c come out as a, c, b. Rows that are neither
// group nor data are passed over.
void CDialogTSM::CollectScheduleRows(POSITION row, const std::function<void(POSITION)>& takeRow) const {
    std::vector<POSITION> groups;
    for (POSITION child : table_.Children(row)) {
        if (table_.IsGroupRow(child)) {
            groups.push_back(child);
        } else if (table_.IsDataRow(child)) {
            takeRow(child);
        }
    }
    for (POSITION group : groups) CollectScheduleRows(group, takeRow);
}

}  // namespace tabulon
