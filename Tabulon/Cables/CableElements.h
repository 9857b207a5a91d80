// The cable objects of a drawing read into plain records. A section piece is a line or a straight polyline segment
// (a tray, a duct, a trench) or a point (a vertical riser) with the XData "Quorin-ELS"; a cable is a polyline, or a
// point in a riser, with the XData "Quorin-ELC". Both carry their values as one text of "key=value;" items.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"
#include "Tabulon/Cables/CableDbRow.h"

namespace tabulon {

inline constexpr std::wstring_view kSectionApp = L"Quorin-ELS";
inline constexpr std::wstring_view kCableApp = L"Quorin-ELC";
inline constexpr int kTypeSectionPiece = 5001;
inline constexpr int kTypeCable = 5002;

enum PieceKind { kStraightPiece = 0, kVerticalPiece = 1 };

enum PieceFlag {
    kNoSectionFlag = 1,  // a cable that lies on no section
    kNoRowFlag = 2,      // a cable whose number no row of the cable log has
    kNoMarkerFlag = 4,   // a section piece without a marker
};

// Where one piece lies. A vertical piece has its first point only.
struct PieceGeometry {
    int kind = kStraightPiece;
    GcGePoint3d first;
    GcGePoint3d second;
    double length = 0;  // drawing units
};

struct ElSectPiece {
    PieceGeometry geometry;
    GcDbObjectId entityId;
    std::wstring type;       // the number of its laying type, as text
    double area = 0;         // free cross-section, mm²
    double length = 0;       // straight: mm from the geometry; vertical: the riser's height in metres
    std::wstring pos;        // the designation
    double addedLength = 0;  // metres added to every cable length counted on it
    // Worked out by the recalculation.
    double cableArea = 0;
    int cableCount = 0;
    std::wstring cableList;  // a line per cable
    int flags = 0;

    int Kind() const { return geometry.kind; }
    // Per cent, rounded; -1 for a section without area.
    int FillPercent() const;
    void ResetTotals();
};

struct ElCablePiece {
    PieceGeometry geometry;
    GcDbObjectId entityId;
    std::wstring number;     // the position of its row in the cable log
    std::wstring rowHandle;  // of the row it was drawn for; kept for reference only
    std::int64_t timeId = 0;
    CableDbValues db;
    int flags = 0;
    GcDbObjectId sectionId;  // the entity of that section

    int Kind() const { return geometry.kind; }
};

using SectionList = std::vector<ElSectPiece>;
using CableList = std::vector<ElCablePiece>;

// Items are split at ";"; a piece without "=", or with "=" first, is skipped; a later key wins.
std::map<std::wstring, std::wstring> ParseKeyValues(std::wstring_view text);

// The data texts, in the order in which they have always been written.
std::wstring ComposeSectionData(std::wstring_view type, std::wstring_view area, std::wstring_view height,
                                std::wstring_view pos, std::wstring_view addedLength, double cableArea, int cableCount);
std::wstring ComposeSectionData(const ElSectPiece& piece);
std::wstring ComposeCableData(std::wstring_view number, std::wstring_view rowHandle, std::int64_t timeId);

// The pieces of one entity, appended to the list; how many were appended. An entity without the data, or whose data
// lacks a required key, gives none. The closing segment of a closed polyline is not read.
int ReadSectionPieces(GcDbObjectId id, SectionList& pieces);
int ReadCablePieces(GcDbObjectId id, CableList& pieces);

// The entities that may be pieces of the application: selected by the user, or all of the drawing.
std::optional<std::vector<GcDbObjectId>> SelectPieceEntities(std::wstring_view application, bool interactive,
                                                             bool pointsOnly);
// Sections in the order of selection; cables by their time ids, the segments of a polyline together in vertex order.
// Nothing when the user selected nothing.
std::optional<SectionList> CollectSections(bool interactive, bool pointsOnly = false);
std::optional<CableList> CollectCables(bool interactive, bool pointsOnly = false);
SectionList ReadSections(const std::vector<GcDbObjectId>& entities);
CableList ReadCables(const std::vector<GcDbObjectId>& entities);

// [1001 application][1071 type code][1000 text] on the entity.
bool WritePieceData(GcDbObjectId id, std::wstring_view application, int typeCode, std::wstring_view text);

// The local time as digits, from the year to the hundredths of a second, without leading zeros. It grows with time.
std::wstring MakeCableTimeId();

}  // namespace tabulon
