#include "Tabulon/Cables/CableRecalc.h"

#include <algorithm>
#include <cmath>

#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Databases/MaterialBase.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kQuantityTag = L"КОЛИЧЕСТВО";
constexpr double kOnSegmentTolerance = 0.001;

// A product such as 1.1 × 100 comes out a hair above 110; the ceiling must not turn that into 111.
double WithoutNoise(double value) {
    const double nearest = std::round(value);
    return std::abs(value - nearest) <= 1e-9 * std::max(1.0, std::abs(value)) ? nearest : value;
}

std::wstring FixedDecimals(double value, int decimals) {
    return Format(L"%.*f", decimals, value);
}

std::wstring WithoutTrailingZeros(std::wstring text) {
    if (text.find(L'.') == std::wstring::npos) return text;
    while (text.ends_with(L'0')) text.pop_back();
    if (text.ends_with(L'.')) text.pop_back();
    return text;
}

// What the recalculation puts into an attribute. An empty quantity goes in over a field too.
struct AttributeText {
    std::wstring text;
    bool overField = false;
};

// "ВСЕГО" and "КОЛИЧЕСТВО": an empty or zero value shows as the settings say. So does "0.0": with decimals, the
// empty text of a column that the last recalculation left would otherwise come back as a zero.
AttributeText QuantityText(const std::wstring& value) {
    if (value.empty() || SystemUtil::TextToDouble(value) == 0) return {GetEmptyKolText(), true};
    return {SplitAtBarLocal(value, false)};
}

std::optional<AttributeText> RowAttributeText(const std::wstring& tag, const AttRec& row, const MarkerValues& marker) {
    if (tag == L"ПРИМЕЧАНИЕ") return AttributeText{row.Note};
    if (tag == L"ПОЗИЦИЯ") return AttributeText{row.PosRaw};
    if (tag == L"НТЕКСТ") return AttributeText{SystemUtil::DoubleToText(marker.fill)};
    if (tag == L"ВСЕГО") return QuantityText(row.Total);
    if (tag == kQuantityTag) return QuantityText(row.Kol);
    // "КОЛИЧЕСТВО2" is the second per-column quantity, that of the laying type with index 2. Other tags that end in
    // a number, such as "ПРИМЕЧАНИЕ1", are not the recalculation's.
    if (!tag.starts_with(kQuantityTag) || tag.size() == kQuantityTag.size() ||
        !std::all_of(tag.begin() + kQuantityTag.size(), tag.end(), iswdigit))
        return std::nullopt;
    const int column = ToInt(tag.substr(kQuantityTag.size()));
    if (column < 1 || column > std::ssize(row.Quantities)) return std::nullopt;
    const std::wstring& value = row.Quantities[column - 1];
    return value.empty() ? AttributeText{GetEmptyKolText()} : QuantityText(value);
}

bool Changes(const GcDbAttribute& attribute, const std::optional<AttributeText>& text) {
    if (!text || attribute.textString() == text->text) return false;
    return text->overField || !BlockUtil::HasFieldText(attribute);
}

using CacheKey = std::tuple<std::wstring, std::wstring, std::wstring>;
std::map<CacheKey, std::wstring>& CableDataCache() {
    static std::map<CacheKey, std::wstring> cache;
    return cache;
}

}  // namespace

CableRounding CableRounding::Of(const LayingTypes& types) {
    if (types.empty()) return {};
    return {.decimals = types[0].lengthDecimals, .roundTo05 = types[0].roundTo05, .squareFill = types[0].squareFill};
}

std::wstring FormatCableLength(double value, const CableRounding& rounding) {
    const int decimals = std::clamp(rounding.decimals, 0, kMostLengthDecimals);
    long long factor = 1;
    for (int i = 0; i < decimals; ++i) factor *= 10;
    std::wstring text = decimals > 0 ? FixedDecimals(std::ceil(WithoutNoise(value * factor)) / factor, decimals)
                                     : Format(L"%.0f", std::ceil(WithoutNoise(value)) + 0.0);
    if (rounding.roundTo05 && !text.empty()) {
        const wchar_t last = text.back();
        const double shown = ToDouble(text);
        if (last >= L'1' && last <= L'4') {
            text.back() = L'5';
        } else if (last >= L'6' && last <= L'9' && decimals == 0) {
            text = SystemUtil::DoubleToText(std::trunc(shown / 10 + 0.5) * 10.0);
        } else if (last >= L'6' && last <= L'9') {
            const long long tenth = factor / 10;
            text = FixedDecimals(std::trunc(shown * tenth + 0.5) / tenth, decimals);
        }
    }
    ApplyDecimalSeparator(text);
    return text;
}

void FormatRowQuantities(AttRec& row, const CableRounding& rounding) {
    if (!row.Kol.empty()) row.Kol = FormatCableLength(SystemUtil::TextToDouble(row.Kol), rounding);
    double total = SystemUtil::TextToDouble(row.Kol);
    for (std::wstring& quantity : row.Quantities) {
        if (quantity.empty()) continue;
        quantity = FormatCableLength(SystemUtil::TextToDouble(quantity), rounding);
        total += SystemUtil::TextToDouble(quantity);
    }
    // Every addend has at most that many decimals, so the sum is shown with all of them.
    row.Total = WithoutTrailingZeros(FixedDecimals(total, std::clamp(rounding.decimals, 0, kMostLengthDecimals)));
    ApplyDecimalSeparator(row.Total);
}

CableRowIndex::CableRowIndex(const std::vector<AttRec>& rows) {
    for (int i = 0; i < std::ssize(rows); ++i) first_.try_emplace(ToUpper(rows[i].Pos), i);
}

int CableRowIndex::Find(std::wstring_view number) const {
    const auto found = first_.find(ToUpper(number));
    return found == first_.end() ? -1 : found->second;
}

int FindRowByPosition(std::wstring_view number, const std::vector<AttRec>& rows) {
    for (int i = 0; i < std::ssize(rows); ++i)
        if (EqualsNoCase(rows[i].Pos, number)) return i;
    return -1;
}

int FindCableRow(ElCablePiece& cable, const std::vector<AttRec>& rows, const CableRowIndex& index) {
    const int row = index.Find(cable.number);
    if (row < 0) {
        cable.flags |= kNoRowFlag;
        return -1;
    }
    LookupCableData(rows[row], cable);
    return row;
}

void LookupCableData(const AttRec& row, ElCablePiece& cable) {
    CacheKey key{row.DbFile, row.Class, row.Idd};
    auto& cache = CableDataCache();
    auto found = cache.find(key);
    if (found == cache.end()) {
        // An unknown type is remembered too, so that its base is not searched again for every cable.
        const auto base = FindRow(GetDBPath(), row.DbFile, row.Class, row.Idd);
        found = cache.emplace(std::move(key), base ? base->row.tail : std::wstring()).first;
    }
    ParseCableDbRow(found->second, cable.db);
}

void ClearCableDataCache() {
    CableDataCache().clear();
}

ElSectPiece* AssignCableToSection(ElCablePiece& cable, SectionList& sections, const AttRec* row,
                                  const CableRounding& rounding) {
    const PieceGeometry& place = cable.geometry;
    for (int i = 0; i < std::ssize(sections); ++i) {
        ElSectPiece& section = sections[i];
        if (section.Kind() != cable.Kind()) continue;
        const PieceGeometry& on = section.geometry;
        const bool holds =
            cable.Kind() == kVerticalPiece
                ? place.first.isEqualTo(on.first)
                : CDrawEntity::IsPointOnSegment2d(place.first, on.first, on.second, kOnSegmentTolerance) &&
                      CDrawEntity::IsPointOnSegment2d(place.second, on.first, on.second, kOnSegmentTolerance);
        if (!holds) continue;

        const double crossSection = cable.db.crossSection;
        // The square around the circle of the cable: its area divided by pi/4.
        section.cableArea += rounding.squareFill && crossSection != 0 ? crossSection / std::atan(1.0) : crossSection;
        ++section.cableCount;
        if (!section.cableList.empty()) section.cableList += L'\n';
        section.cableList += cable.number;
        if (row) section.cableList += L';' + row->Profile + L'-' + row->Name;
        cable.sectionId = section.entityId;
        return &section;
    }
    cable.flags |= kNoSectionFlag;
    return nullptr;
}

void AssignCablesToSections(SectionList& sections, CableList& cables) {
    CDocData& data = DocData();
    data.LoadLayingTypes();
    const CableRounding rounding = CableRounding::Of(data.layingTypes);
    for (ElSectPiece& section : sections) section.ResetTotals();
    const CableRowIndex index(data.fieldRows);
    for (ElCablePiece& cable : cables) {
        FindCableRow(cable, data.fieldRows, index);
        AssignCableToSection(cable, sections, nullptr, rounding);
    }
    for (ElSectPiece& section : sections) MatchSectionMarkers(section, data.fieldPositions);
}

std::vector<int> MatchSectionMarkers(ElSectPiece& section, const std::vector<AttRec>& markers) {
    std::vector<int> found;
    const PieceGeometry& on = section.geometry;
    for (int i = 0; i < std::ssize(markers); ++i) {
        const GcGePoint3d& point = markers[i].InsertPoint;
        const bool belongs = section.Kind() == kVerticalPiece
                                 ? point.isEqualTo(on.first)
                                 // A marker on an end belongs to no straight piece: that point is left to a riser.
                                 : !point.isEqualTo(on.first) && !point.isEqualTo(on.second) &&
                                       CDrawEntity::IsPointOnSegment2d(point, on.first, on.second, kOnSegmentTolerance);
        if (belongs) found.push_back(i);
    }
    if (found.empty()) section.flags |= kNoMarkerFlag;
    return found;
}

void SetRowAttributeByTag(GcDbAttribute& attribute, const AttRec& row, const MarkerValues& marker) {
    const std::optional<AttributeText> text = RowAttributeText(attribute.tag(), row, marker);
    if (Changes(attribute, text)) attribute.setTextString(text->text);
}

void UpdateRowBlock(AttRec& row, bool format, bool moveToTop, const CableRounding& rounding,
                    const MarkerValues& marker) {
    if (format) FormatRowQuantities(row, rounding);
    const auto* reference = Peek<GcDbBlockReference>(row.RefId);
    if (!reference) return;
    // Only what changes is opened for writing, so that an unchanged drawing stays unchanged.
    if (row.BlockName.empty()) {
        // A leader flag keeps the list of its cables in its XData.
        const ValueList data{
            {kDxfRegAppName, kFieldApp}, {kDxfXdInteger32, kTypeLeaderFlag}, {kDxfXdAsciiString, marker.cableList}};
        if (reference->xData(kFieldApp) != data) CDrawEntity::SetXData(row.RefId, data);
    } else {
        for (const GcDbObjectId id : reference->attributeIds()) {
            const auto* attribute = Peek<GcDbAttribute>(id);
            if (!attribute || !Changes(*attribute, RowAttributeText(attribute->tag(), row, marker))) continue;
            if (auto changed = Open<GcDbAttribute>(id, kForWrite)) SetRowAttributeByTag(*changed, row, marker);
        }
    }
    if (moveToTop) MoveToTop({row.RefId});
}

void WriteSectionTotals(SectionList& sections, std::vector<AttRec>& markers, const CableRounding& rounding) {
    std::vector<bool> done(markers.size(), false);
    for (ElSectPiece& section : sections) {
        const std::wstring data = ComposeSectionData(section);
        const auto stored = CDrawEntity::GetXDataTypeCode(section.entityId, kSectionApp);
        if (!stored || stored->text != data) WritePieceData(section.entityId, kSectionApp, kTypeSectionPiece, data);
        const MarkerValues values{.fill = static_cast<double>(section.FillPercent()), .cableList = section.cableList};
        for (const int index : MatchSectionMarkers(section, markers)) {
            AttRec& marker = markers[index];
            marker.PosRaw = marker.Pos = section.pos;
            UpdateRowBlock(marker, false, true, rounding, values);
            done[index] = true;
        }
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        if (done[i]) continue;
        markers[i].PosRaw = markers[i].Pos = L"-";
        UpdateRowBlock(markers[i], true, false, rounding);
    }
}

namespace {

void ClearRowQuantities(AttRec& row, size_t columns) {
    row.Kol.clear();
    row.Note.clear();
    if (row.Quantities.size() < columns) row.Quantities.resize(columns);
    for (size_t i = 0; i < columns; ++i) row.Quantities[i].clear();
}

// The section's designation, unless the note ends with it already.
void AppendToNote(std::wstring& note, const std::wstring& designation) {
    if (note.empty()) {
        note = designation;
        return;
    }
    if (note.ends_with(L',')) return;
    const size_t comma = note.rfind(L',');
    const std::wstring_view last =
        comma == std::wstring::npos ? std::wstring_view(note) : std::wstring_view(note).substr(comma + 1);
    if (last != designation) note += L',' + designation;
}

void AddCableLength(const ElCablePiece& cable, const ElSectPiece& section, const ElSectType& type, int typeIndex,
                    AttRec& row) {
    double length = cable.Kind() == kVerticalPiece ? section.length : cable.geometry.length / 1000;
    length = (length + section.addedLength) * type.factor;
    std::wstring& target = typeIndex == 0 ? row.Kol : row.Quantities[typeIndex - 1];
    double value = SystemUtil::TextToDouble(target);
    if (value == 0) value += type.addTotal;
    target = SystemUtil::DoubleToText(value + length);
    AppendToNote(row.Note, section.pos);
}

}  // namespace

void ComputeCableLengths(SectionList& sections, CableList& cables, std::vector<AttRec>& rows,
                         const LayingTypes& types) {
    const CableRounding rounding = CableRounding::Of(types);
    for (ElSectPiece& section : sections) section.ResetTotals();
    const size_t columns = types.empty() ? 0 : types.size() - 1;
    for (AttRec& row : rows) ClearRowQuantities(row, columns);

    const CableRowIndex index(rows);
    std::unordered_map<std::wstring, int> typeIndexes;
    for (ElCablePiece& cable : cables) {
        const int rowIndex = FindCableRow(cable, rows, index);
        if (rowIndex < 0) continue;
        AttRec& row = rows[rowIndex];
        const ElSectPiece* section = AssignCableToSection(cable, sections, &row, rounding);
        if (!section) continue;
        auto [known, added] = typeIndexes.try_emplace(section->type, 0);
        if (added) known->second = FindLayingTypeIndex(types, ToInt(section->type));
        if (known->second < 0) continue;
        AddCableLength(cable, *section, types[known->second], known->second, row);
    }
}

void RecalcElData() {
    if (!CDrawEntity::CheckDocumentOpen()) return;
    LogDebug("RecalcElData");
    ClearCableDataCache();
    CDocData& data = DocData();
    data.LoadLayingTypes();
    data.fieldRows.clear();
    data.CollectFieldRows();
    data.CollectFieldPositions();

    CableList cables = ReadCables(*SelectPieceEntities(kCableApp, false, false));
    SectionList sections = ReadSections(*SelectPieceEntities(kSectionApp, false, false));
    if (cables.empty() && sections.empty() && data.fieldPositions.empty() && data.fieldRows.empty()) return;

    ComputeCableLengths(sections, cables, data.fieldRows, data.layingTypes);
    const CableRounding rounding = CableRounding::Of(data.layingTypes);
    WriteSectionTotals(sections, data.fieldPositions, rounding);
    for (AttRec& row : data.fieldRows) UpdateRowBlock(row, true, false, rounding);
}

}  // namespace tabulon
