/*
 * Answers reads of INI files from a parsed copy in memory and writes by changing single lines.
 * Load returns the copy and refreshes it when this process has written files or the file's state
 * on disk differs. Parse keeps the raw lines beside the lookup tables, and each entry knows its
 * line, so WriteIni can replace or insert one line and leave the rest as they were. Writing goes
 * past the cache.
 */
#include "Platform/Os/Ini.h"

#include <sys/stat.h>

#include <map>

#include "Platform/Os/Clock.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Mapping.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"

namespace os {
namespace {

// Changes made through this layer are seen at once; those of other programs within this many milliseconds.
constexpr int64_t kTrustedFor = 50;

struct Entry {
    std::wstring value;
    size_t line = 0;
};

struct Section {
    // Where a new key goes: one past the last entry, or past the header when there is none, so
    // that it lands before blank lines and comments that end the section.
    size_t afterLastEntry = 0;
    std::map<std::wstring, Entry, LessNoCase> entries;
    std::vector<std::wstring> keys;
};

struct IniFile {
    std::vector<std::wstring> lines;
    std::map<std::wstring, Section, LessNoCase> sections;
    std::vector<std::wstring> sectionNames;
    // The file exists but could not be read. WriteIni then gives up rather than replace it with a
    // file that holds just the new entries.
    bool isUnreadable = false;

    const Section* FindSection(std::wstring_view name) const {
        const auto found = sections.find(name);
        return found == sections.end() ? nullptr : &found->second;
    }

    const Entry* FindEntry(std::wstring_view sectionName, std::wstring_view key) const {
        const Section* section = FindSection(sectionName);
        if (!section) return nullptr;
        const auto found = section->entries.find(key);
        return found == section->entries.end() ? nullptr : &found->second;
    }
};

// A missing file keeps the default values apart from its path, so it equals itself and is not read
// again at every check. The path counts too, since a new copy in the home can take the place of a
// shipped file.
struct FileState {
    std::string nativePath;
    ino_t node = 0;
    off_t size = -1;
    int64_t changeTime = 0;

    bool operator==(const FileState&) const = default;
};

struct CachedFile {
    IniFile content;
    FileState state;
    uint64_t changeCount = 0;
    int64_t trustedUntil = 0;
};

std::map<std::wstring, CachedFile, std::less<>> cache;

bool IsQuoted(std::wstring_view value) {
    return value.size() >= 2 && value.front() == value.back() && (value.front() == L'"' || value.front() == L'\'');
}

IniFile Parse(std::vector<std::wstring> lines) {
    IniFile file{std::move(lines)};
    Section* section = nullptr;
    for (size_t number = 0; number < file.lines.size(); ++number) {
        const std::wstring line = Trim(file.lines[number]);
        if (line.starts_with(L'[')) {
            const std::wstring name = Trim(line.substr(1, line.rfind(L']') - 1));
            const auto [found, isNew] = file.sections.emplace(name, Section{number + 1});
            // For a repeated header the section becomes null, and its entries are skipped up to
            // the next new header.
            section = isNew ? &found->second : nullptr;
            if (isNew) file.sectionNames.push_back(name);
        } else if (section && !line.starts_with(L';') && Contains(line, L"=")) {
            const std::wstring key = Trim(Before(line, L"="));
            std::wstring value = Trim(After(line, L"="));
            if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
            if (section->entries.emplace(key, Entry{std::move(value), number}).second) section->keys.push_back(key);
            section->afterLastEntry = number + 1;
        }
    }
    return file;
}

FileState StateOf(std::wstring_view path) {
    FileState result{NativePath(path)};
    if (struct stat state; stat(result.nativePath.c_str(), &state) == 0) {
        result.node = state.st_ino;
        result.size = state.st_size;
        result.changeTime = state.st_ctim.tv_sec * int64_t{1'000'000'000} + state.st_ctim.tv_nsec;
    }
    return result;
}

IniFile ReadAfresh(std::wstring_view path) {
    auto lines = ReadLines(path);
    if (!lines) return {.isUnreadable = FileExists(path)};
    return Parse(std::move(*lines));
}

const IniFile& Load(std::wstring_view path) {
    auto found = cache.find(path);
    if (found == cache.end()) found = cache.emplace(path, CachedFile{}).first;
    CachedFile& cached = found->second;

    // File times are too coarse to tell two quick writes of our own apart.
    const bool filesWereWritten = cached.changeCount != FileChangeCount();
    if (!filesWereWritten && TickCount() < cached.trustedUntil) return cached.content;
    // The state is taken before the content is read: if another program writes in between, the
    // next check sees a different state and reads again.
    if (FileState state = StateOf(path); filesWereWritten || state != cached.state) {
        cached.content = ReadAfresh(path);
        cached.state = std::move(state);
    }
    cached.changeCount = FileChangeCount();
    cached.trustedUntil = TickCount() + kTrustedFor;
    return cached.content;
}

std::wstring OneLine(std::wstring_view text) {
    return Replace(Replace(text, L"\r", L""), L"\n", L" ");
}

// Quotes protect what reading would otherwise strip.
std::wstring EntryLine(std::wstring_view key, std::wstring_view value) {
    const std::wstring text = OneLine(value);
    // The value "a", quotes included, is written as ""a"", of which Parse takes off just one pair.
    const bool needsQuotes = IsQuoted(text) || text != Trim(text);
    return OneLine(key) + L'=' + (needsQuotes ? L'"' + text + L'"' : text);
}

}  // namespace

std::optional<std::wstring> ReadIni(std::wstring_view path, std::wstring_view section, std::wstring_view key) {
    const Entry* entry = Load(path).FindEntry(section, key);
    if (!entry) return std::nullopt;
    return entry->value;
}

std::vector<std::wstring> IniSections(std::wstring_view path) {
    return Load(path).sectionNames;
}

std::vector<std::wstring> IniKeys(std::wstring_view path, std::wstring_view section) {
    const Section* found = Load(path).FindSection(section);
    return found ? found->keys : std::vector<std::wstring>();
}

bool WriteIni(std::wstring_view path, std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    return WriteIni(path, {{std::wstring(section), std::wstring(key), std::wstring(value)}});
}

bool WriteIni(std::wstring_view path, const std::vector<IniEntry>& entries) {
    // Read afresh, as the cached copy may lag behind another program's change by up to
    // kTrustedFor, and writing it back would undo that change.
    IniFile file = ReadAfresh(path);
    if (file.isUnreadable) return false;
    bool changed = false;
    for (const IniEntry& entry : entries) {
        std::vector<std::wstring>& lines = file.lines;
        if (const Entry* found = file.FindEntry(entry.section, entry.key)) {
            if (found->value == entry.value) continue;
            // Keeps the key as the file spells it: with Name=1 in the file, writing 2 to NAME
            // gives Name=2.
            lines[found->line] = EntryLine(Trim(Before(lines[found->line], L"=")), entry.value);
        } else if (const Section* found = file.FindSection(entry.section)) {
            lines.insert(lines.begin() + found->afterLastEntry, EntryLine(entry.key, entry.value));
        } else {
            lines.push_back(L'[' + OneLine(entry.section) + L']');
            lines.push_back(EntryLine(entry.key, entry.value));
        }
        // An inserted line shifts those after it, so the line numbers are worked out anew before
        // the next entry.
        file = Parse(std::move(lines));
        changed = true;
    }
    // When the values were all there already, the file is not touched and the call succeeds.
    return !changed || WriteLines(path, file.lines);
}

}  // namespace os
