/*
 * Fills the stamp from a single stat call, so all its fields describe the same file; a folder
 * gives none.
 */
#include "Platform/Os/FileStamp.h"

#include <sys/stat.h>

#include "Platform/Os/Home.h"

namespace os {

std::optional<FileStamp> StampOf(std::wstring_view path) {
    struct stat state;
    if (stat(NativePath(path).c_str(), &state) != 0 || S_ISDIR(state.st_mode)) return std::nullopt;
    return FileStamp{state.st_dev, state.st_ino, state.st_size, state.st_mtim.tv_sec, state.st_mtim.tv_nsec};
}

}  // namespace os
