/*
 * Gives xrecords the name that DXF uses for them.
 */
#include "Platform/Database/Xrecord.h"

std::wstring_view GcDbXrecord::dxfName() const {
    return L"XRECORD";
}
