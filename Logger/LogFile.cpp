/*
 * Checks the size before each write, not after, so a file may pass the limit by the last text
 * written.
 */
#include "Logger/LogFile.h"

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Text.h"

bool LogFile::open(std::wstring path) {
    path_ = std::move(path);
    stream_.clear();
    // Opening at the end makes tellp() count what the file already holds, so old contents count
    // towards the limit.
    stream_.open(os::NativePath(path_, os::Access::kWrite), std::ios::app | std::ios::ate | std::ios::binary);
    return isOpen();
}

bool LogFile::write(std::wstring_view text) {
    if (!isOpen()) return false;
    // A failed stream has no position; rotating gives it a clean start.
    const std::streamoff length = stream_.tellp();
    if ((length < 0 || length > kSizeLimit) && !rotate()) return false;
    stream_ << ToUtf8(Replace(text, L"\n", L"\r\n")) << std::flush;
    return stream_.good();
}

bool LogFile::rotate() {
    close();
    return os::MoveFile(path_, path_ + L".old") && open(path_);
}
