#include "Platform/Os/Clipboard.h"

namespace os {
namespace {

ClipboardContent privateContent;
ClipboardBackend* desktop = nullptr;

}  // namespace

ClipboardContent ReadClipboard() {
    return desktop ? desktop->Read() : privateContent;
}

bool WriteClipboard(const ClipboardContent& content) {
    if (desktop) return desktop->Write(content);
    privateContent = content;
    return true;
}

void SetClipboardBackend(ClipboardBackend* backend) {
    desktop = backend;
    privateContent = {};
}

}  // namespace os
