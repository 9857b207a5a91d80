// The clipboard. It is private to the process until a toolkit connects it to the desktop's.
#pragma once

#include <optional>
#include <string>

namespace os {

struct ClipboardContent {
    std::optional<std::wstring> text;     // serves as both the Unicode and the ANSI format
    std::optional<std::string> richText;  // "Rich Text Format"
    bool fromOtherProgram = false;        // when read: another program has put it there
};

ClipboardContent ReadClipboard();
bool WriteClipboard(const ClipboardContent& content);

class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual ClipboardContent Read() = 0;
    virtual bool Write(const ClipboardContent& content) = 0;
};

// Null goes back to the private clipboard, emptied.
void SetClipboardBackend(ClipboardBackend* backend);

}  // namespace os
