// Gathering from positions: the walk over the picked blocks that sums what they say into rows of constructions and
// groups, with attribute sets, dynamic blocks, composite positions, areas and the counts of constructions.
#include <algorithm>

#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Assembly/SpecQuantities.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

// Keeps rows measured by area apart from rows of the same number counted in pieces.
constexpr std::wstring_view kAreaKeySuffix = L" (площадью)";
constexpr std::wstring_view kElementSeparator = L"$$$";

// The element named by the mark itself goes before ItemIdd.
std::wstring ElementText(const AttRec& record) {
    return record.Idd.empty() ? record.ItemIdd : record.Idd;
}

// A group that still bears the "not set" text counts as no group, so its constructions keep rows
// of their own.
bool IsNamedGroup(const KonstrRecord& record) {
    return !record.name.empty() && record.name != GetKonstrNotSetText(kGroupDict);
}

}  // namespace

// One mark after another, and within a mark its attribute sets and the parts of a composite. Every block and every
// set is read into a fresh record and starts with the plain attributes, so nothing of one mark passes to the next.
bool CDialogSpecList::GetKol() {
    LogInfo("CDialogSpecList::GetKol");
    CollectBpcBlocks();
    const GcDbObjectIdArray ids = m_pIds ? *m_pIds : GcDbObjectIdArray{};
    size_t block = 0;
    int set = 0;
    int component = 0;
    const auto nextBlock = [&] {
        ++block;
        set = 0;
        component = 0;
    };
    // The loop has no step of its own. Each turn handles one combination of block, set and
    // component, and each way out of it must move one of the three, or the same mark is read for
    // ever.
    while (block < ids.size()) {
        LogDebug("CDialogSpecList::GetKol", L"for");
        const GcDbObjectId id = ids[block];
        // Read again for each part of a composite too: ExpandBpcPosition overwrites Pos and Kol,
        // and the next part needs them as the block holds them.
        std::optional<AttRec> read = ReadPosRecord(id, {.tagIndex = set});
        if (!read) {
            nextBlock();
            continue;
        }
        AttRec& record = *read;
        LogDebug("CDialogSpecList::GetKol", record.Pos);
        if (record.Pos.empty()) {
            // Empty plain attributes do not end the block, as its positions may begin at set 1.
            // From set 1 on, an empty position means that there are no more sets.
            if (set == 0) {
                set = 1;
            } else {
                nextBlock();
            }
            continue;
        }
        const int expanded = ExpandBpcPosition(record, component);
        if (expanded == -1) {
            nextBlock();
            continue;
        }

        std::wstring key = SplitPosNumber(record.Pos).number;
        // Decided on the length as read, before FillDynamicKolAndLength may replace it.
        const bool isArea = FindKolMultiplier(record.Length) > 0;
        if (isArea) {
            key += kAreaKeySuffix;
        } else if (!record.Name.empty()) {
            key += kElementSeparator;
            key += record.Name;
        }
        // Must run before AppendElementKey, because the length found here becomes part of the key.
        // Both look up the item record by the key without its element part.
        if (record.IsDynamic) FillDynamicKolAndLength(id, key, record, set);
        AppendElementKey(key, record, isArea);

        const int konstrKey = GetKonstrKey(record);
        auto [gathered, isNew] = m_MapPosKonstr.try_emplace(konstrKey);
        // Several constructions may share the entry of their group; the first one met gives it
        // this number.
        if (isNew) gathered->second.firstKonstrNumber = record.KonstrNumber;
        GatheredRow& row = gathered->second.rows[key];
        // One id and one suffix per contribution, kept in step; a block with several sets is
        // listed once for each.
        row.blocks.ids.push_back(id);
        row.blocks.suffixes.push_back(CDrawEntity::FormatIndexSuffix(set));
        if (record.IsDynamic && !record.Length.empty() && !isArea) row.length = SystemUtil::TextToDouble(record.Length);
        row.autoPos = record.AutoNumber;
        row.konstrNumber = record.KonstrNumber;

        std::wstring piece = PieceQuantity(record.Kol);
        // The piece is multiplied before it is added, since the row may sum pieces of
        // constructions with different counts.
        ApplyKonstrCount(piece, konstrKey, record.KonstrNumber, record.GroupNumber);
        if (!isArea) {
            AddQuantityTexts(row.quantity, piece);
        } else {
            if (!row.area) row.area = std::make_shared<AreaTally>();
            AddAreaPiece(*row.area, ParseAreaSizes(record.Length).value_or(AreaSizes{}), piece);
            // Copied after each piece, so the row holds the running totals of its tally.
            row.quantity = row.area->quantity;
            row.length = row.area->area;
        }

        // ExpandBpcPosition has already moved the component on.
        if (expanded == 1) continue;  // the next part of the composite
        if (record.IsDynamic) {
            ++set;
            component = 0;
            continue;
        }
        nextBlock();
    }
    if (m_MapPosKonstr.empty()) {
        LogInfo("CDialogSpecList::GetKol", L"Empty m_MapPosKonstr");
        return false;
    }
    return AddDataToList() > 0;
}

// Tells under which number a mark is gathered. For construction 3 in group 7 it is 7 when the
// group has a name and the construction has no priority, otherwise 3. Constructions found to have
// priority are remembered in m_MapKonstrSeparate, where only the presence of the number matters
// here.
int CDialogSpecList::GetKonstrKey(const AttRec& record) {
    const int group = record.GroupNumber;
    const int konstr = record.KonstrNumber;
    if (group == 0) return konstr;
    if (m_MapKonstrSeparate.contains(konstr)) return konstr;
    if (ReadKonstrRecord(konstr, kKonstrDict, true).priority) {
        m_MapKonstrSeparate[konstr] = 0;
        return konstr;
    }
    return IsNamedGroup(ReadKonstrRecord(group, kGroupDict, false)) ? group : konstr;
}

void CDialogSpecList::ReadKonstrOrGroup(int group, int konstrNumber, KonstrRecord& record) {
    if (std::optional<KonstrRecord> found = FindKonstrRecord(group, kGroupDict); found && IsNamedGroup(*found)) {
        record = std::move(*found);
        return;
    }
    const bool exists = FindKonstrRecord(konstrNumber, kKonstrDict).has_value();
    record = ReadKonstrRecord(konstrNumber, kKonstrDict, true);
    // A construction without a stored record counts once.
    if (!exists) record.quantity = L"1";
}

// The row's heading is one of the two, so the count of the other is applied. Under group 7 a piece
// of construction 3 is multiplied by the count of construction 3; under construction 3 itself, by
// the count of group 7.
void CDialogSpecList::ApplyKonstrCount(std::wstring& quantity, int key, int konstrNumber, int group) {
    if (key == konstrNumber) {
        MultiplyByKonstrCount(quantity, group, kGroupDict);
    } else {
        MultiplyByKonstrCount(quantity, konstrNumber, kKonstrDict);
    }
}

// The count of a construction or group multiplies only when its column number is negative, or when the caller has
// already put a count for it into m_MapKonstrCount.
void CDialogSpecList::MultiplyByKonstrCount(std::wstring& quantity, int number, std::wstring_view dictionary) {
    // The map does not save the reading of the record. Its entry lets the count through whatever
    // the column number is, and serves as the factor when there is no record. A factor of 0 leaves
    // the quantity as it was.
    const auto cached = m_MapKonstrCount.find(number);
    const bool isCached = cached != m_MapKonstrCount.end();
    double factor = isCached ? cached->second : 0;
    if (const std::optional<KonstrRecord> record = FindKonstrRecord(number, dictionary);
        record && (isCached || SystemUtil::TextToDouble(record->columnText) < 0)) {
        factor = SystemUtil::TextToDouble(record->quantity);
        if (factor != 0) m_MapKonstrCount[number] = factor;
    }
    if (factor != 0) quantity = MultiplyQuantityText(quantity, factor);
}

// Marks with the same number share a row only if their element, class and length agree. A dynamic
// mark puts its own values first and fills the gaps from the item record; for other marks the
// record goes before the attributes. The length stays out for areas and for items with a negative
// length, so that different lengths sum up in one row.
void CDialogSpecList::AppendElementKey(std::wstring& key, const AttRec& record, bool isArea) {
    const std::optional<CSpecItem> item = CSpecItem::ReadByKey(key, record.KonstrNumber);
    const std::wstring idd = ElementText(record);
    key += kElementSeparator;
    if (record.IsDynamic && (!idd.empty() || !record.Length.empty())) {
        key += idd.empty() && item ? item->Idd : idd;
        key += record.Class.empty() && item ? item->Class : record.Class;
        if ((!item || item->Length >= 0) && !isArea) key += record.Length;
    } else if (item) {
        key += item->Idd + item->Class;
        if (item->Length >= 0 && !isArea) key += SystemUtil::DoubleToText(item->Length);
    } else {
        key += idd + record.Class;
        if (!isArea) key += record.Length;
    }
}

void CDialogSpecList::FillDynamicKolAndLength(GcDbObjectId block, const std::wstring& key, AttRec& record, int set) {
    const std::optional<CSpecItem> item = CSpecItem::ReadByKey(key, record.KonstrNumber);
    if (record.Kol.empty()) {
        // An empty quantity is worked out from the pitch only when there is an item record;
        // without one it stays empty.
        if (item) record.Kol = CalcBarsByPitch(record, item->Length < 0);
    } else if (!record.Total.empty() && item) {
        if (item->Length < 0) record.Kol = record.Total;
    } else if (!record.Total.empty() && record.RunningMetres) {
        record.Length.clear();
        record.Kol = record.Total;
        // Returns here because the attribute below would fill the length again.
        return;
    }
    // Set 2 reads "ДЛИНА2*", the plain attributes "ДЛИНА*".
    const std::wstring pattern = set != 0 ? L"ДЛИНА" + std::to_wstring(set) + L"*" : L"ДЛИНА*";
    std::wstring length = BlockUtil::GetAttributeText(block, pattern);
    if (length.empty()) return;
    // Without the full set of signs "200x300" is no expression and keeps its two sizes, while
    // "1200+300" becomes 1500.
    if (FindKolOperator(length, false)) length = SystemUtil::DoubleToText(EvalExpression(length, false));
    record.Length = std::move(length);
}

void CDialogSpecList::CollectBpcBlocks() {
    const ValueList filter{
        {kDxfOperator, L"<and"}, {kDxfStart, L"INSERT"}, {kDxfName, L"qnBPC*"}, {kDxfOperator, L"and>"}};
    // Searches the whole drawing, not just the picked blocks, so a picked position can refer to a
    // composite outside the selection.
    for (const GcDbObjectId id : gcedSSGetAll(filter)) {
        const std::optional<AttRec> record = ReadPosRecord(id);
        if (!record) continue;
        std::wstring key = SplitPosNumber(record->Pos).number;
        if (key.empty() || record->Composition.empty()) continue;
        // Names and counts are matched by index, so the lists must be equally long, unless there
        // are no counts at all.
        if (!record->Quantities.empty() && record->Quantities.size() != record->Composition.size()) continue;
        m_ArrayBPC.push_back({std::move(key), id, 0, record->Composition, record->Quantities});
    }
}

// A position whose number is the key of a composite (and that belongs to a construction) is not gathered itself:
// each part is gathered in its place, and the composite keeps the total of such positions.
int CDialogSpecList::ExpandBpcPosition(AttRec& record, int& component) {
    // Gives 0 for a position that is no composite, 1 when the record now stands for a part, and -1
    // when the parts are used up.
    if (m_ArrayBPC.empty() || record.KonstrNumber == 0) return 0;
    const std::wstring key = SplitPosNumber(record.Pos).number;
    const auto composite = std::ranges::find(m_ArrayBPC, key, &BpcRecord::key);
    if (composite == m_ArrayBPC.end()) return 0;
    if (component >= std::ssize(composite->names)) {
        component = 0;
        return -1;
    }
    record.Pos = composite->names[component];
    // Added with the first part only, or the total would grow once per part. Kol is still that of
    // the composite here: 4 pieces in an owner with quantity 2 and a negative column number add 8.
    if (component == 0) {
        KonstrRecord owner;
        ReadKonstrOrGroup(GetKonstrKey(record), record.KonstrNumber, owner);
        const int factor = ToInt(owner.columnText) < 0 ? ToInt(owner.quantity) : 1;
        composite->quantity += SystemUtil::TextToDouble(PieceQuantity(record.Kol)) * factor;
    }
    // A missing count, or one not above 1, leaves the quantity unchanged.
    if (component < std::ssize(composite->counts) && SystemUtil::TextToDouble(composite->counts[component]) > 1)
        record.Kol = ComponentQuantity(record.Kol, composite->counts[component]);
    ++component;
    return 1;
}

// Every composite block of the drawing is written, also those no position referred to.
void CDialogSpecList::UpdateBpcQuantities() {
    const bool comma = CDrawEntity::GetSettingInt(kGeneralSection, L"bZap", 0) == 1;
    for (const BpcRecord& composite : m_ArrayBPC) {
        const int code = CDrawEntity::GetXDataTypeCode(composite.blockId).value_or(TypedXData{}).typeCode;
        std::wstring total = SystemUtil::DoubleToText(composite.quantity);
        ApplyDecimalSeparator(total, comma);
        const std::wstring text = FormatKolText(total, code, comma);
        const bool hasQuantity = BlockUtil::GetAttributeData(composite.blockId, L"КОЛИЧЕСТВО").has_value();
        // The total goes to "ВСЕГО" in blocks that have no "КОЛИЧЕСТВО".
        BlockUtil::SetAttributeValue(composite.blockId, hasQuantity ? L"КОЛИЧЕСТВО" : L"ВСЕГО", total);
        if (!text.empty()) BlockUtil::SetAttributeValue(composite.blockId, L"НТЕКСТ", text);
    }
}

}  // namespace tabulon
