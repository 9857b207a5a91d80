/*
 * Passes registry reads and writes on to one INI file. The first failed write is told to the
 * handler, or to standard error without one, and later failures stay silent until a write
 * succeeds.
 */
#include "Platform/Os/Registry.h"

#include <cstdio>
#include <utility>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Text.h"

namespace os {
namespace {

constexpr std::wstring_view kRegistryFile = L"C:\\Users\\User\\Registry.ini";

// A static inside the function is built at first use, so a handler can be set even during static
// initialization.
RegistryFailureHandler& FailureHandler() {
    static RegistryFailureHandler handler;
    return handler;
}

bool failureReported = false;

void ReportFailure() {
    // The flag is set before the handler runs, so a handler whose own write fails does not get
    // back here.
    if (std::exchange(failureReported, true)) return;
    const std::wstring message =
        Format(L"Настройки не сохранены: не удалось записать файл %s. %s",
               ShownPath(kRegistryFile, Access::kWrite), WriteErrorText(kRegistryFile));
    if (FailureHandler()) return FailureHandler()(message);
    std::fputs((ToUtf8(message) + "\n").c_str(), stderr);
}

}  // namespace

std::optional<std::wstring> ReadRegistry(std::wstring_view key, std::wstring_view name) {
    return ReadIni(kRegistryFile, key, name);
}

bool WriteRegistry(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
    if (WriteIni(kRegistryFile, key, name, value)) {
        failureReported = false;
        return true;
    }
    ReportFailure();
    return false;
}

void SetRegistryFailureHandler(RegistryFailureHandler handler) {
    FailureHandler() = std::move(handler);
}

}  // namespace os
