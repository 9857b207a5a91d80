/*
 * Keeps the UCS in the header variables of the working drawing, as an origin and two directions,
 * and converts points and vectors by a matrix built from them at each call. A change of the UCS or
 * of the current space therefore takes effect with the next conversion.
 */
#include "Platform/Editor/Ucs.h"

#include "Platform/Database/Database.h"

namespace {

// Paper space has a coordinate system of its own, in the header variables PUCS...
std::wstring VariableName(const GcDbDatabase& database, std::wstring_view part) {
    return (database.currentSpaceId() == database.modelSpaceId() ? L"UCS" : L"PUCS") + std::wstring(part);
}

GcGeMatrix3d Conversion(CoordinateSystem from, CoordinateSystem to) {
    if (from == to) return {};
    // With two systems, the way back to UCS coordinates is the inverse.
    return from == kUcs ? gcedGetCurrentUCS() : gcedGetCurrentUCS().inverse();
}

}  // namespace

GcGeMatrix3d gcedGetCurrentUCS() {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database) return {};
    const auto read = [&](std::wstring_view part) {
        return database->variable(VariableName(*database, part)).asPoint();
    };
    const GcGeVector3d xAxis = read(L"XDIR").asVector().normal();
    const GcGeVector3d zAxis = xAxis.crossProduct(read(L"YDIR").asVector()).normal();
    // Directions that are missing or parallel span no plane; the axes are then the world's, moved
    // to the stored origin.
    if (zAxis.isZeroLength()) return GcGeMatrix3d::translation(read(L"ORG").asVector());
    // Y is computed anew to be perpendicular: stored X (1,0,0) and Y (1,1,0) give Z (0,0,1) and Y
    // (0,1,0).
    return {read(L"ORG"), xAxis, zAxis.crossProduct(xAxis), zAxis};
}

void gcedSetCurrentUCS(const GcGeMatrix3d& ucsToWorld) {
    GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database) return;
    const auto write = [&](std::wstring_view part, const GcGeVector3d& value) {
        database->setVariable(VariableName(*database, part), {kDxfPoint, GcGePoint3d::kOrigin + value});
    };
    write(L"ORG", ucsToWorld.origin().asVector());
    write(L"XDIR", ucsToWorld.xAxis().normal());
    write(L"YDIR", ucsToWorld.yAxis().normal());
}

GcGePoint3d gcedTrans(const GcGePoint3d& point, CoordinateSystem from, CoordinateSystem to) {
    return Conversion(from, to) * point;
}

GcGeVector3d gcedTrans(const GcGeVector3d& vector, CoordinateSystem from, CoordinateSystem to) {
    return Conversion(from, to) * vector;
}
