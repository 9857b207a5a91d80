// The open log file: appends whole lines, and moves its contents to "<name>.old" when it outgrows the limit.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class LogFile {
public:
    static constexpr int64_t kSizeLimit = 0x80000;

    bool open(std::wstring path);
    void close() { stream_.close(); }
    bool isOpen() const { return stream_.is_open(); }

    // Writes and flushes; "\n" becomes CR LF. After a failed rotation the file stays closed.
    bool write(std::wstring_view text);

private:
    bool rotate();

    std::wstring path_;
    std::ofstream stream_;
};
