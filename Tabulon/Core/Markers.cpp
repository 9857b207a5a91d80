#include "Tabulon/Core/Markers.h"

#include "Platform/Os/Text.h"

namespace tabulon {

bool IsDrawingFile(std::wstring_view file) {
    return EndsWithNoCase(file, L".dwg") || EndsWithNoCase(file, L".qor");
}

bool IsMainDbFile(std::wstring_view file) {
    return file != gMeshFileMarker && !IsDrawingFile(file);
}

}  // namespace tabulon
