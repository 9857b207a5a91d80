/*
 * Builds the richer calls of a filer from the virtual ones, so that points, angles, vectors and id
 * lists behave alike in every filer. Each works on a copy or on the member itself, passes it to
 * field(), and takes over the result only if field() says it has read something. Since writing
 * answers false there, one path serves both directions and leaves the object unchanged.
 */
#include "Platform/Database/Dxf/Filer.h"

#include <cmath>

#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Geometry/Matrix.h"

namespace dxf {
namespace {

constexpr int kNormalCode = 210;

// The way to radians and back turns 30 degrees into 29.999999999999996.
double TidyDegrees(double radians) {
    // Six decimals are kept only if that moves the value by less than 1e-12: 29.999999999999996
    // becomes 30, while 12.3456789 stays as it is.
    constexpr double kSteps = 1e6;
    constexpr double kNoise = 1e-12;
    const double degrees = ToDegrees(radians);
    const double rounded = std::round(degrees * kSteps) / kSteps;
    return std::abs(rounded - degrees) < kNoise ? rounded : degrees;
}

}  // namespace

bool Filer::coordinates(int code, double& x, double& y, double* z) {
    const bool wasRead = field(code, x);
    if (isReading() && !wasRead) return false;
    field(code + kYOffset, y);
    // A point read without Z lies at 0 and does not keep the member's old Z. In writing wasRead is
    // false, so Z is left alone.
    if (z && !field(code + kZOffset, *z) && wasRead) *z = 0;
    return wasRead;
}

void Filer::keptAll(const ValueList& fallbacks) {
    for (const TypedValue& fallback : fallbacks) kept(fallback);
}

bool Filer::angle(int code, double& radians) {
    double degrees = TidyDegrees(radians);
    if (!field(code, degrees)) return false;
    radians = ToRadians(degrees);
    return true;
}

void Filer::optionalAngle(int code, double& radians) {
    if (isReading() || radians != 0) angle(code, radians);
}

bool Filer::direction(int code, GcGeVector3d& vector) {
    GcGeVector3d value = vector;
    if (!field(code, value) || value.normal().isZeroLength()) return false;
    // A vector that is already of unit length keeps its exact digits, as normalizing could change
    // the last ones.
    vector = std::abs(value.length() - 1) < kGeTolerance ? value : value.normal();
    return true;
}

void Filer::normal(GcGeVector3d& normal) {
    if (isReading() || normal != GcGeVector3d::kZAxis) direction(kNormalCode, normal);
}

bool Filer::planePoint(int code, GcGePoint3d& point, GcGeVector3d& normal) {
    // The plane's axes follow from the normal, so it must be known before the point is converted.
    if (isReading()) direction(kNormalCode, normal);
    if (normal == GcGeVector3d::kZAxis) return field(code, point);
    GcGePoint3d inPlane = GcGeMatrix3d::worldToPlane(normal) * point;
    if (!field(code, inPlane)) return false;
    point = GcGeMatrix3d::planeToWorld(normal) * inPlane;
    return true;
}

void Filer::longText(int pieceCode, int lastCode, SharedText& value) {
    if (!isReading()) {
        // Writing changes nothing, and the text may be too long to copy.
        return longText(pieceCode, lastCode, const_cast<std::wstring&>(value.get()));
    }
    std::wstring read = value.get();
    longText(pieceCode, lastCode, read);
    value = std::move(read);
}

GcDbObjectIdArray Filer::saved(GcDbObjectIdArray ids) const {
    std::erase_if(ids, [this](GcDbObjectId id) { return !isSaved(id); });
    return ids;
}

void Filer::references(int code, GcDbObjectIdArray& ids) {
    if (isReading()) return list(code, ids);
    for (GcDbObjectId id : saved(ids)) field(code, id);
}

}  // namespace dxf
