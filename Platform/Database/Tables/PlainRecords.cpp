/*
 * Gives each of the simple table records the type name that it bears in a DXF file.
 */
#include "Platform/Database/Tables/PlainRecords.h"

std::wstring_view GcDbRegAppTableRecord::dxfName() const {
    return L"APPID";
}

std::wstring_view GcDbViewportTableRecord::dxfName() const {
    return L"VPORT";
}

std::wstring_view GcDbViewTableRecord::dxfName() const {
    return L"VIEW";
}

std::wstring_view GcDbUCSTableRecord::dxfName() const {
    return L"UCS";
}
