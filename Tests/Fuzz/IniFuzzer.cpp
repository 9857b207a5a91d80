// Any bytes as an INI file: every entry listed can be read, and writing one entry changes no other.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Text.h"

namespace {

constexpr std::wstring_view kFile = L"C:\\fuzz.ini";

using Entries = std::map<std::pair<std::wstring, std::wstring>, std::wstring>;

// Aborting is what makes libFuzzer report the input as a failure. As it never returns, ReadAll can
// use the value right after its check.
[[noreturn]] void Fail(const char* what, const std::wstring& section, const std::wstring& key) {
    std::fprintf(stderr, "%s: [%s] %s\n", what, ToUtf8(section).c_str(), ToUtf8(key).c_str());
    std::abort();
}

// By the first of equal names, as they are read.
Entries ReadAll() {
    Entries entries;
    for (const std::wstring& section : os::IniSections(kFile)) {
        for (const std::wstring& key : os::IniKeys(kFile, section)) {
            const auto value = os::ReadIni(kFile, section, key);
            if (!value) Fail("A listed key cannot be read", section, key);
            // Names are compared without regard to case, so the upper-case form is the key, and
            // emplace keeps the first of equal names.
            entries.emplace(std::pair(ToUpper(section), ToUpper(key)), *value);
        }
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!os::WriteFile(kFile, {reinterpret_cast<const char*>(data), size})) std::abort();
    Entries before = ReadAll();

    // Prefers a section the file already has, so that the write has to fit in among existing
    // entries. Its name is in upper case here and must still match.
    const std::wstring section = before.empty() ? L"Раздел" : before.begin()->first.first;
    // The quotes enclose only part of the value and must come back with it.
    const std::wstring key = L"Ключ", value = L"\"новое\" значение";
    if (!os::WriteIni(kFile, section, key, value)) Fail("The entry is not written", section, key);
    if (os::ReadIni(kFile, section, key) != value) Fail("The entry reads otherwise", section, key);

    Entries after = ReadAll();
    const std::pair written(ToUpper(section), ToUpper(key));
    // The entry may be new or may replace an old one, so it is left out on both sides.
    before.erase(written);
    after.erase(written);
    for (const auto& [name, old] : before) {
        const auto now = after.find(name);
        if (now == after.end() || now->second != old) Fail("Another entry has changed", name.first, name.second);
    }
    // All old entries were found above, so a different count can only mean an extra one.
    if (after.size() != before.size()) Fail("An entry has been added", section, key);
    return 0;
}
