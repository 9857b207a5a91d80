/*
 * Turns tagged drawing entities into section and cable records, and composes the data texts that
 * are stored back on them. Reading goes from a selection through ReadTaggedEntity, which splits an
 * entity into pieces, and ParseKeyValues, which splits its text, to ParseSection or ParseCable,
 * which joins the two into one record per piece. The reading and composing sides must agree on the
 * key names, since a record whose required key is missing is dropped. Cables are also sorted by
 * time id, which gives the order in which they run.
 */
#include "Tabulon/Cables/CableElements.h"

#include <algorithm>
#include <cmath>

#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

using KeyValues = std::map<std::wstring, std::wstring>;

// The key is given with its "=", as ParseKeyValues stores it. The pointer leads into the map, so
// it is good only while the map lives.
const std::wstring* Value(const KeyValues& values, const wchar_t* key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

// The geometry of each piece, and the data text, of an entity that carries the application's data.
struct TaggedEntity {
    std::vector<PieceGeometry> pieces;
    std::wstring data;
};

// Gives nothing unless the entity carries data of this application with this very type code and
// has at least one piece. Other kinds of entity that carry the data end up without pieces and are
// dropped.
std::optional<TaggedEntity> ReadTaggedEntity(GcDbObjectId id, std::wstring_view application, int typeCode) {
    const auto* entity = Peek<GcDbEntity>(id);
    if (!entity) return std::nullopt;
    const auto typed = CDrawEntity::GetXDataTypeCode(*entity, application);
    if (!typed || typed->typeCode != typeCode) return std::nullopt;

    TaggedEntity tagged{.data = typed->text};
    if (const auto* line = entity->as<GcDbLine>()) {
        tagged.pieces.push_back(
            {kStraightPiece, line->startPoint(), line->endPoint(), line->startPoint().distanceTo(line->endPoint())});
    } else if (const auto* polyline = entity->as<GcDbPolyline>()) {
        // The closing segment of a closed polyline has never been read.
        for (size_t i = 0; i + 1 < polyline->numVerts(); ++i) {
            GcGePoint3d from = polyline->pointAt(i), to = polyline->pointAt(i + 1);
            // The height of a polyline is dropped: its pieces lie at z = 0 and are measured in the
            // plane, while a line keeps its z.
            from.z = to.z = 0;
            tagged.pieces.push_back({kStraightPiece, from, to, from.distanceTo(to)});
        }
    } else if (const auto* point = entity->as<GcDbPoint>()) {
        tagged.pieces.push_back({kVerticalPiece, point->position(), point->position(), 0});
    }
    if (tagged.pieces.empty()) return std::nullopt;
    return tagged;
}

// Type and area are required of every section, the height only of a riser, because a point has no
// length of its own. The optional keys keep the record's defaults when they are absent.
std::optional<ElSectPiece> ParseSection(const PieceGeometry& geometry, const KeyValues& values) {
    const std::wstring* type = Value(values, L"Type=");
    const std::wstring* area = Value(values, L"Area=");
    const std::wstring* height = Value(values, L"Height=");
    if (!type || !area || (geometry.kind == kVerticalPiece && !height)) return std::nullopt;
    ElSectPiece piece{.geometry = geometry, .type = *type, .area = SystemUtil::TextToDouble(*area)};
    // A stored height is ignored for a straight piece, so a line stretched after it was drawn
    // counts with its present length.
    piece.length = geometry.kind == kVerticalPiece ? SystemUtil::TextToDouble(*height) : geometry.length;
    if (const auto* pos = Value(values, L"Pos=")) piece.pos = *pos;
    if (const auto* added = Value(values, L"DLen=")) piece.addedLength = SystemUtil::TextToDouble(*added);
    if (const auto* cableArea = Value(values, L"CArea=")) piece.cableArea = SystemUtil::TextToDouble(*cableArea);
    if (const auto* count = Value(values, L"CCount=")) piece.cableCount = ToInt(*count);
    return piece;
}

std::optional<ElCablePiece> ParseCable(const PieceGeometry& geometry, const KeyValues& values) {
    const std::wstring* number = Value(values, L"Pos=");
    const std::wstring* handle = Value(values, L"Handle=");
    if (!number || !handle) return std::nullopt;
    ElCablePiece piece{.geometry = geometry, .number = *number, .rowHandle = *handle};
    if (const auto* time = Value(values, L"Time=")) piece.timeId = ToInt64(*time);
    return piece;
}

// Appends one record per piece, all with the same entity id and the same values: a polyline of
// four vertices gives three. Code that adds up pieces or writes back to entities must expect the
// id to repeat.
template <class Piece, class Parse>
int ReadPieces(GcDbObjectId id, std::wstring_view application, int typeCode, std::vector<Piece>& pieces, Parse parse) {
    const auto tagged = ReadTaggedEntity(id, application, typeCode);
    if (!tagged) return 0;
    const KeyValues values = ParseKeyValues(tagged->data);
    int count = 0;
    for (const PieceGeometry& geometry : tagged->pieces) {
        std::optional<Piece> piece = parse(geometry, values);
        if (!piece) break;  // every segment shares the text: when one fails, all do
        piece->entityId = id;
        pieces.push_back(std::move(*piece));
        ++count;
    }
    return count;
}

}  // namespace

int ElSectPiece::FillPercent() const {
    if (area == 0) return -1;
    // A section of a damaged drawing may claim an area next to nothing; its fill is then simply far beyond full.
    constexpr double kMostShown = 1e6;
    // The cast cuts off the fraction, so the added 0.5 does the rounding: 50 of 400 mm² is 12.5,
    // plus 0.5 is 13, shown as 13.
    const double percent = cableArea / area * 100 + 0.5;
    // The limit must come before the cast, as converting a double that does not fit an int is
    // undefined. The test is negated so that a NaN, which fails every comparison, is caught too
    // and gives the upper limit.
    if (!(std::abs(percent) < kMostShown)) return static_cast<int>(percent < 0 ? -kMostShown : kMostShown);
    return static_cast<int>(percent);
}

// Clears the totals before a new count; `flags` is not touched.
void ElSectPiece::ResetTotals() {
    cableArea = 0;
    cableCount = 0;
    cableList.clear();
}

KeyValues ParseKeyValues(std::wstring_view text) {
    KeyValues values;
    for (const std::wstring& item : SystemUtil::SplitText(text, L';')) {
        const size_t equals = item.find(L'=');
        if (equals == std::wstring::npos || equals == 0) continue;
        // The "=" stays part of the key, and only the first one splits: "Pos=A=1" gives the key
        // "Pos=" with the value "A=1". A value can hold "=" but not ";", which ends the item.
        values[item.substr(0, equals + 1)] = item.substr(equals + 1);
    }
    return values;
}

std::wstring ComposeSectionData(std::wstring_view type, std::wstring_view area, std::wstring_view height,
                                std::wstring_view pos, std::wstring_view addedLength, double cableArea,
                                int cableCount) {
    std::wstring text;
    text.append(L"Type=").append(type).append(L";Area=").append(area).append(L";Height=").append(height);
    text.append(L";Pos=").append(pos).append(L";DLen=").append(addedLength);
    text.append(L";CArea=").append(SystemUtil::DoubleToText(cableArea));
    text.append(L";CCount=").append(std::to_wstring(cableCount)).append(L";");
    return text;
}

// Every value as the number it stands for, so that "12,5" comes back as 12.5 and an empty one as 0. A straight piece's
// length is that of its geometry, which may have been stretched since.
std::wstring ComposeSectionData(const ElSectPiece& piece) {
    return ComposeSectionData(piece.type, SystemUtil::DoubleToText(piece.area), SystemUtil::DoubleToText(piece.length),
                              piece.pos, SystemUtil::DoubleToText(piece.addedLength), piece.cableArea,
                              piece.cableCount);
}

std::wstring ComposeCableData(std::wstring_view number, std::wstring_view rowHandle, std::int64_t timeId) {
    std::wstring text;
    text.append(L"Pos=").append(number).append(L";Handle=").append(rowHandle);
    text.append(L";Time=").append(std::to_wstring(timeId)).append(L";");
    return text;
}

int ReadSectionPieces(GcDbObjectId id, SectionList& pieces) {
    return ReadPieces(id, kSectionApp, kTypeSectionPiece, pieces, ParseSection);
}

int ReadCablePieces(GcDbObjectId id, CableList& pieces) {
    return ReadPieces(id, kCableApp, kTypeCable, pieces, ParseCable);
}

std::optional<std::vector<GcDbObjectId>> SelectPieceEntities(std::wstring_view application, bool interactive,
                                                             bool pointsOnly) {
    ValueList filter;
    if (pointsOnly) {
        filter = {{kDxfStart, L"POINT"}};
    } else {
        // The wildcard lets in more than lines and polylines, splines for one; ReadTaggedEntity
        // drops what it can't split into pieces. The entry -3 below opens the XData part of the
        // filter, so the application name has to follow it.
        filter = {{kDxfOperator, L"<or"}, {kDxfStart, L"*LINE"}, {kDxfStart, L"POINT"}, {kDxfOperator, L"or>"}};
    }
    filter.push_back({-3, L""});
    filter.push_back({kDxfRegAppName, application});
    if (!interactive) return gcedSSGetAll(filter);
    auto selected = gcedSSGet(filter);
    if (!selected) return std::nullopt;
    return *selected;
}

SectionList ReadSections(const std::vector<GcDbObjectId>& entities) {
    SectionList sections;
    for (const GcDbObjectId id : entities) ReadSectionPieces(id, sections);
    return sections;
}

CableList ReadCables(const std::vector<GcDbObjectId>& entities) {
    CableList cables;
    // The segments of one polyline share a time id, so an unstable sort could mix up their vertex
    // order.
    for (const GcDbObjectId id : entities) ReadCablePieces(id, cables);
    // Each entity goes in after those whose time ids are not greater: a stable sort does just that.
    std::ranges::stable_sort(cables, {}, &ElCablePiece::timeId);
    return cables;
}

std::optional<SectionList> CollectSections(bool interactive, bool pointsOnly) {
    const auto entities = SelectPieceEntities(kSectionApp, interactive, pointsOnly);
    // Nothing means that the user selected nothing; an empty list means that no selected entity
    // could be read as a section. Callers have to check for both.
    if (!entities) return std::nullopt;
    return ReadSections(*entities);
}

std::optional<CableList> CollectCables(bool interactive, bool pointsOnly) {
    const auto entities = SelectPieceEntities(kCableApp, interactive, pointsOnly);
    if (!entities) return std::nullopt;
    return ReadCables(*entities);
}

bool WritePieceData(GcDbObjectId id, std::wstring_view application, int typeCode, std::wstring_view text) {
    return CDrawEntity::SetXData(
        id, {{kDxfRegAppName, application}, {kDxfXdInteger32, typeCode}, {kDxfXdAsciiString, text}});
}

// Seven groups of two digits make at most 14, too many for an int but not for the 64-bit time id.
// The fixed width makes a later time the larger number; milliseconds are cut to hundredths, so 457
// gives 45. Two calls within the same hundredth give the same id.
std::wstring MakeCableTimeId() {
    const os::LocalTime now = os::LocalNow();
    std::wstring text;
    for (const int number :
         {now.year - 2000, now.month, now.day, now.hour, now.minute, now.second, now.millisecond / 10})
        CDrawEntity::AppendTwoDigits(text, number);
    return TrimLeft(text, L"0");
}

}  // namespace tabulon
