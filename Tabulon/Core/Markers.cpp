/*
 * Tells item files from material bases by the ending of the name, ignoring case.
 */
#include "Tabulon/Core/Markers.h"

#include "Platform/Os/Text.h"

namespace tabulon {

bool IsDrawingFile(std::wstring_view file) {
    return IsDwgFile(file) || IsQorFile(file);
}
bool IsDwgFile(std::wstring_view file) {
    return EndsWithNoCase(file, L".dwg");
}
bool IsQorFile(std::wstring_view file) {
    return EndsWithNoCase(file, L".qor");
}

bool IsMainDbFile(std::wstring_view file) {
    // An empty name counts as a base too.
    return file != gMeshFileMarker && !IsDrawingFile(file);
}

}  // namespace tabulon
