#include "Platform/Os/Registry.h"

#include "Platform/Os/Ini.h"

namespace os {
namespace {

constexpr std::wstring_view kRegistryFile = L"C:\\Users\\User\\Registry.ini";

}  // namespace

std::optional<std::wstring> ReadRegistry(std::wstring_view key, std::wstring_view name) {
    return ReadIni(kRegistryFile, key, name);
}

bool WriteRegistry(std::wstring_view key, std::wstring_view name, std::wstring_view value) {
    return WriteIni(kRegistryFile, key, name, value);
}

}  // namespace os
