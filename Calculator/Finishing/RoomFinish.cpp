/*
 * Stores the finish data of a room in the XData of its contour and computes the areas from them.
 * ItemsOf fixes the order of the members for both reading and writing, so the two can't drift
 * apart. ComputeFinish converts the texts anew at each call and changes nothing in the object.
 */
#include "Calculator/Finishing/RoomFinish.h"

#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

// In the order of the XData.
std::vector<std::wstring*> ItemsOf(RoomFinish& finish) {
    // The pointers lead into the given object and are good only while it lives. A new member must
    // go at the end, or existing records would be read into the wrong members.
    std::vector<std::wstring*> items;
    for (std::wstring& height : finish.heights) items.push_back(&height);
    for (std::wstring& id : finish.materialIds) items.push_back(&id);
    items.insert(items.end(), {&finish.openings, &finish.factor, &finish.decimals, &finish.roomTypeId});
    return items;
}

double Perimeter(GcDbObjectId contour) {
    const auto* hatch = Peek<GcDbHatch>(contour);
    if (!hatch) return CDrawEntity::GetObjectLength(contour);
    double length = 0;
    // All loops of a hatch count, so the edges of its islands are walls too.
    for (const HatchLoop& loop : hatch->loops()) length += loop.path().length();
    return length;
}

}  // namespace

bool RoomFinish::ReadAreaXData(GcDbObjectId contour) {
    const ValueList record = CDrawEntity::GetXData(contour, kFinishApp);
    // Value 0 is the name of the application.
    size_t next = 1;
    for (std::wstring* item : ItemsOf(*this)) {
        if (next >= record.size() || record[next].code != kDxfXdAsciiString) break;
        *item = record[next++].asText();
    }
    return !record.empty();
}

void RoomFinish::WriteAreaXData(GcDbObjectId contour) {
    ValueList record{{kDxfRegAppName, kFinishApp}};
    for (const std::wstring* item : ItemsOf(*this)) record.emplace_back(kDxfXdAsciiString, *item);
    // The reader takes 3 + 6 + 4 = 13 texts after the name and so never reaches this one.
    record.emplace_back(kDxfXdAsciiString, L"");  // reserved
    CDrawEntity::SetXData(contour, std::move(record));
}

SurfaceAreas RoomFinish::ComputeFinish(GcDbObjectId contour) const {
    const LayerHeights layers{SystemUtil::TextToDouble(heights[0]), SystemUtil::TextToDouble(heights[1]),
                              SystemUtil::TextToDouble(heights[2])};
    const double lengthFactor = SystemUtil::TextToDouble(factor);
    SurfaceAreas areas;
    // A factor that is zero or negative counts as 1, so the length is then used as measured.
    areas.AddWall(Perimeter(contour) * (lengthFactor > 0 ? lengthFactor : 1), layers);
    for (const std::wstring& opening : Split(openings, L';')) areas.Add(OpeningEffects(opening, layers));
    return areas;
}

bool RoomFinish::HasMaterial(int surface) const {
    // Ids are numbers above 0; kNoEntryId stands for no material.
    return ToDouble(materialIds[surface]) > 0;
}

}  // namespace calculator
