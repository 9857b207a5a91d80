// The sheet records of the technical specification, the steel-consumption sheet and the cable-needs sheet: one per
// standard, steel and number (per profile and number for cables), with a mass per construction group. Records of one
// run stay together in natural order; a new run goes by the priorities of "tsmprior.txt".
#include "Platform/Os/Files.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/Sheets/TakeOffSheetSource.h"

namespace tabulon {
namespace {

// Names get falling weights from here, so an earlier line ranks higher. Zero is left for names not
// in the file, which holds while the file has fewer names than this.
constexpr int kFirstPriority = 100000;
// Longer lines of the priority file are read in pieces.
constexpr int kPriorityLineLength = 1023;

// "%%c12" and "12" are one number.
std::wstring WithoutDiameterSign(std::wstring_view number) {
    return TrimLeft(TrimLeft(number, L"%c"), L"%C");
}

std::wstring SteelKey(std::wstring_view steel) {
    return NormalizeSteelName(steel, true);
}

// The "$" is a mark and not part of the expression, so "$4" has the value 4.
double CountValue(std::wstring_view text) {
    return SheetNumber(CalcKolExpression(TrimLeft(Trim(text), L"$")).text);
}

}  // namespace

// Looks at the very first character, so the caller has to trim leading blanks.
bool IsAbsoluteCountText(std::wstring_view text) {
    return !text.empty() && text.front() == L'$';
}

// Quantity and length take two cells of the technical specification only; the cable sheet reads its lengths from
// the fifth cell on whatever the option says.
int TakeOffSheetSource::ExtraCells() const {
    return tsm.layout == 1 && takeOff_.SheetKind() == kTechSpec ? 2 : 0;
}

void TakeOffSheetSource::LoadPriorityFile() {
    const std::wstring folder = CDrawEntity::GetModuleFolder();
    const std::wstring inConf = folder + L"\\conf\\tsmprior.txt";
    // A copy in "conf" takes the place of the one in the program folder; the two are not merged.
    const auto lines = os::ReadLines(os::FileExists(inConf) ? inConf : folder + L"\\tsmprior.txt");
    if (!lines) return;
    int weight = kFirstPriority;
    for (const std::wstring& whole : *lines) {
        // A line of 1500 characters gives two names, from 0 and from 1023. The test for zero lets
        // an empty line in once, and it is then skipped as an empty name without using up a
        // weight.
        for (int start = 0; start == 0 || start < Length(whole); start += kPriorityLineLength) {
            const std::wstring name = CDialogTSM::NormalizeName(Mid(whole, start, kPriorityLineLength));
            if (name.empty()) continue;
            // A name that comes twice keeps the weight of its last line, the lower one.
            m_mapPrior[name] = weight--;
        }
    }
}

void TakeOffSheetSource::PrepareSheetRecords() {
    LogDebug("CDialogTSM::PrepareSheetRecords");
    for (SheetRows& sheet : data.m_arrSheet) sheet.clear();
    // The ranks run parallel to the rows of each sheet, so both are emptied together.
    for (std::vector<int>& list : priorities) list.clear();
    data.m_arrKonstrNames.clear();
    data.m_arrKonstrCounts.clear();
    m_mapPrior.clear();
    LoadPriorityFile();
    takeOff_.m_Options.LoadSettings();
    LoadOptions();

    int priority = 0;
    int position = 0;
    int counter = 0;
    int k = 0;
    for (POSITION child : table_.Children(kRootRow)) {
        if (table_.IsTotalsRow(child)) {
            data.m_strTotalArea = table_.Text(child, table_.AreaColumn());
        } else {
            data.m_arrKonstrNames.push_back(GetBracketName(table_.Text(child, kAssortmentColumn)));
            data.m_arrKonstrCounts.push_back(table_.Text(child, kCountColumn));
            AggregateGroup(child, priority, k, position, counter);
        }
        // Counts every child of the root, the totals row too. It is the number of the top-level
        // group, which AggregateGroup uses as the starting value for the mass column.
        ++k;
    }
}

int TakeOffSheetSource::SheetTableOf(const AttRec& record) const {
    if (takeOff_.SheetKind() != kSteelSheet) return kMainSheet;
    if (record.SheetCategory == 1) return kEmbeddedSheet;
    if (record.SheetCategory == 2) return kMaterialsSheet;
    return kMainSheet;
}

// Walks a group with its sub-groups and adds each record's mass to its sheet. Sub-groups pass on
// the walkState of the top-level group, so nested rows count for the same construction.
void TakeOffSheetSource::AggregateGroup(POSITION group, int& priority, int walkState, int& position, int& counter) {
    const int extra = ExtraCells();
    const int units = data.m_nTopRows;
    for (POSITION child : table_.Children(group)) {
        if (table_.IsGroupRow(child)) {
            AggregateGroup(child, priority, walkState, position, counter);
            continue;
        }
        if (!table_.IsDataRow(child)) continue;
        AttRecArray records;
        takeOff_.RowToRecords(child, records);
        for (const AttRec& record : records) {
            const double total = SheetNumber(record.Mass);
            // A record without mass makes no row, and its length isn't counted either.
            if (total == 0) continue;
            const std::wstring& profile = record.Profile;
            const std::wstring steel = GetBracketName(record.Steel);
            const std::wstring standard = CDialogTSM::NormalizeName(record.Gost);
            std::wstring number = record.Idd;
            const double area = SheetNumber(record.Length);
            const int sheet = SheetTableOf(record);
            SheetRows& rows = data.m_arrSheet[sheet];
            std::vector<int>& ranks = priorities[sheet];

            // Code 3 means the record exists and position points at it. Any other code means a new
            // row: -1 leaves its place to the priorities, the rest have already set it. The call
            // may also put a prefix before the number, which is then stored below.
            const int code = FindSheetRecord(profile, standard, steel, number, position, sheet);
            if (code != 3) {
                ++counter;
                // Called for every new row, even if its place is known, because it also sets the
                // priority that goes into the ranks.
                const int placed = GetPriorityPosition(standard, steel, priority, ranks);
                if (code == -1) position = placed;
                rows.insert(rows.begin() + position, NewSheetRecord(6 + extra + units));
                // Inserted at the same index as the row; otherwise the ranks would describe other
                // rows in the next search.
                ranks.insert(ranks.begin() + position, priority);
            }
            const double factor = GetGroupMultiplier(child);
            int unit = walkState;
            takeOff_.FindKonstrIndex(record, unit);
            SheetRow& row = rows[position];
            // A unit out of range adds no mass, but the row and its length stay.
            if (unit >= 0 && unit < units) {
                // The running sum lives in the cell as text and is read, raised and formatted each
                // time. With two extra cells and three units the row has 11 cells: masses in 7 to
                // 9 and the sum of the lengths in 10.
                std::wstring& mass = row[5 + extra + unit];
                mass = table_.FormatNumber(SheetNumber(mass) + total * factor, true);
            }
            row.back() = table_.FormatNumber(SheetNumber(row.back()) + area * factor, true);
            row[1] = profile;
            row[0] = standard;
            row[2] = steel;
            row[3] = number;
            row[4] = takeOff_.SheetKind() == kSteelSheet ? record.DbFile : std::to_wstring(counter);
        }
    }
}

// Looks for the run of the record, then for its place by the second key and the number. Returns 3
// for an equal record, 2 for a place among rows with the same second key, 0 for another place in
// the run and -1 when there is no place to join.
int TakeOffSheetSource::FindSheetRecord(std::wstring_view profile, std::wstring_view standard, std::wstring_view steel,
                                        std::wstring& number, int& position, int table) const {
    takeOff_.AddMappedPrefix(number, standard);
    const int kind = takeOff_.SheetKind();
    const SheetRows& rows = data.m_arrSheet[table];
    int result = -1;
    for (int i = 0; i < std::ssize(rows); ++i) {
        const SheetRow& row = rows[i];
        const bool sameRun = kind == kSteelSheet   ? SteelKey(row[2]) == SteelKey(steel)
                             : kind == kCableNeeds ? row[1] == profile
                                                   : row[0] == standard;
        if (!sameRun) {
            if (result != -1) {
                // The run has ended without a better place, so the record goes right behind it.
                position = i;
                return result;
            }
            continue;
        }
        result = 0;
        const int second = kind == kSteelSheet   ? CFListCtrl::CompareNatural(standard, row[0])
                           : kind == kCableNeeds ? 0
                                                 : CFListCtrl::CompareNatural(steel, row[2]);
        if (second < 0) {
            // Here the second key is the standard. A standard that sorts earlier does not settle
            // the place: the search goes on, and if nothing else is found the priorities decide.
            if (kind == kSteelSheet) {
                result = -1;
                continue;
            }
            position = i;
            return 0;
        }
        if (second == 0) {
            result = 2;
            // Among 10, 12 and 16 the number 14 passes the first two and stops before 16 with code
            // 2, while 12 stops at its equal with code 3.
            const int order = CFListCtrl::CompareNatural(WithoutDiameterSign(number), WithoutDiameterSign(row[3]));
            if (order <= 0) {
                position = i;
                return order == 0 ? 3 : 2;
            }
            continue;
        }
        // Rows with this standard and steel exist in the sheet. Resetting the result keeps the end
        // of this run from stopping the search before it reaches them.
        if (kind == kSteelSheet && HasSheetRecord(standard, steel, table)) result = -1;
    }
    position = static_cast<int>(rows.size());
    return result;
}

bool TakeOffSheetSource::HasSheetRecord(std::wstring_view standard, std::wstring_view steel, int table) const {
    return std::ranges::any_of(data.m_arrSheet[table], [&](const SheetRow& row) {
        return SteelKey(row[2]) == SteelKey(steel) && CFListCtrl::CompareNatural(standard, row[0]) == 0;
    });
}

// An entry for the standard with this steel, written with "$" between them, goes before one for
// the standard alone. Unlisted records get priority 0 and go to the end.
int TakeOffSheetSource::GetPriorityPosition(std::wstring_view standard, std::wstring_view steel, int& priority,
                                            const std::vector<int>& ranks) const {
    const std::wstring bare = TrimRight(standard, L"*");
    auto found = m_mapPrior.find(CDialogTSM::NormalizeName(bare + L"$" + std::wstring(steel)));
    if (found == m_mapPrior.end()) found = m_mapPrior.find(CDialogTSM::NormalizeName(bare));
    if (found == m_mapPrior.end()) {
        priority = 0;
        return static_cast<int>(ranks.size());
    }
    priority = found->second;
    // The first lower rank marks the place, so equal ranks keep their order of arrival. With ranks
    // 100000, 99998 and 0, a priority of 99999 goes to index 1.
    const auto lower = std::ranges::find_if(ranks, [&](int rank) { return rank < priority; });
    return static_cast<int>(lower - ranks.begin());
}

// A construction group counts for the technical specification, or for the steel sheet when the user asked for it.
// A "$" count stands for itself alone: the group above it is not multiplied in, whether the count is the row's or a
// sub-group's.
double TakeOffSheetSource::GetGroupMultiplier(POSITION row) const {
    // Going outwards, counts of 2 and 3 give 6. With "$2", 3 and 4 the 3 is left out and the
    // result is 8, because the skip is set anew at each group.
    double multiplier = 1;
    bool skip = IsAbsoluteCountText(Trim(table_.Text(row, table_.GroupCountColumn())));
    for (POSITION group = table_.Parent(row); group && group != kRootRow; group = table_.Parent(group)) {
        const std::wstring count = Trim(table_.GroupCountText(group));
        double factor = 1;
        const bool counted = takeOff_.SheetKind() == kTechSpec || !table_.IsConstructionGroup(group) || m_bKonstrCount;
        if (counted && !skip) factor = CountValue(count);
        skip = IsAbsoluteCountText(count);
        // A blank, zero or negative count leaves the multiplier as it is, so it can't wipe out the
        // mass of the rows below it.
        if (factor > 0) multiplier *= factor;
    }
    return multiplier;
}

}  // namespace tabulon
