// Builds drawings from block sources, the text form that Data/Blocks/README.md describes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class GcDbDatabase;

// Gives the text of an included file; none when it cannot be read.
using IncludeReader = std::function<std::optional<std::wstring>(const std::wstring& name)>;

// Adds what the source defines to the drawing. Returns the first mistake, as "file:line: message", and nothing on
// success. The block named as the file also fills the model space, unless the source does that itself.
[[nodiscard]] std::optional<std::wstring> CompileBlockSource(GcDbDatabase& drawing, std::wstring_view source,
                                                             const std::wstring& fileName = {},
                                                             const IncludeReader& readInclude = {});
