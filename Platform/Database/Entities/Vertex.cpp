/*
 * Gives both kinds of vertex their shared DXF name and lets a 3D vertex be transformed alone.
 */
#include "Platform/Database/Entities/Vertex.h"

std::wstring_view GcDb2dVertex::dxfName() const {
    return L"VERTEX";
}

std::wstring_view GcDb3dPolylineVertex::dxfName() const {
    return L"VERTEX";
}

ErrorStatus GcDb3dPolylineVertex::transformBy(const GcGeMatrix3d& matrix) {
    setPosition(matrix * position());
    return eOk;
}
