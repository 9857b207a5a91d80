// What tells one state of a file from another without reading it: which file the name leads to, its size and the time
// of its last write, to the nanosecond. Two equal stamps mean that nobody has written the file in between, as far as
// its disk can tell; a file written anew and renamed into place, as every save does, is another file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace os {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    std::int64_t size = 0;
    std::int64_t writeSeconds = 0;
    std::int64_t writeNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// That of the file that the path leads to, through links; none when there is no such file.
std::optional<FileStamp> StampOf(std::wstring_view path);

}  // namespace os
