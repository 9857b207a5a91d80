// The user coordinate system of the working drawing. With no drawing open it is the world's.
#pragma once

#include "Platform/Geometry/Matrix.h"
#include "Platform/Geometry/Point.h"

// Takes UCS coordinates to world coordinates.
GcGeMatrix3d gcedGetCurrentUCS();
void gcedSetCurrentUCS(const GcGeMatrix3d& ucsToWorld);

enum CoordinateSystem { kWcs = 0, kUcs = 1 };

// gcedTrans(point, kUcs, kWcs). A vector is a displacement: the origin does not count.
GcGePoint3d gcedTrans(const GcGePoint3d& point, CoordinateSystem from, CoordinateSystem to);
GcGeVector3d gcedTrans(const GcGeVector3d& vector, CoordinateSystem from, CoordinateSystem to);
