// Texts with a fixed meaning throughout the module. Drawings and item files store them.
#pragma once

#include <string_view>

namespace tabulon {

// In place of a base file: the element is a welded mesh composed on the mesh page.
inline constexpr std::wstring_view gMeshFileMarker = L"S:)";
// Between the sizes in the designation of a mesh.
inline constexpr wchar_t gMeshSizeSeparator = L'x';
// Between the designation and the name in the text of an element, and behind an element that its base has lost.
inline constexpr std::wstring_view gTextSeparator = L"  ---  ";
inline constexpr std::wstring_view gNotInBaseSuffix = L"  ---  !!!Несоответствие базе!!!";
// In place of a length or a quantity.
inline constexpr std::wstring_view kRunningMetres = L"м.п.";

// The id of the first control that a dialog creates at run time.
inline constexpr int gDynControlIdBase = 1000;

// Whether the text of an attribute FILE names an item file: a drawing or a ".qor" file.
bool IsDrawingFile(std::wstring_view file);
bool IsDwgFile(std::wstring_view file);
bool IsQorFile(std::wstring_view file);
// Whether it names a material base: neither an item file nor the mesh marker.
bool IsMainDbFile(std::wstring_view file);

}  // namespace tabulon
