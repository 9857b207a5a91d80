// Contents of a file that are made as they are written: the function hands them to `write` piece by piece, so that a
// large file needs no copy of it in memory, and returns false to give up, or when `write` did. It may be called more
// than once, and must then give the same contents.
#pragma once

#include <functional>
#include <string_view>

namespace os {

using FileContents = std::function<bool(const std::function<bool(std::string_view piece)>& write)>;

// Contents that are at hand whole; they must outlive the function.
inline FileContents WholeContents(std::string_view bytes) {
    return [bytes](const std::function<bool(std::string_view)>& write) { return write(bytes); };
}

}  // namespace os
