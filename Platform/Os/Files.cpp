#include "Platform/Os/Files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <map>
#include <new>

#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/FileReplacement.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Mapping.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/Wildcard.h"

namespace fs = std::filesystem;

namespace os {
namespace {

thread_local WriteCaveats lastCaveats;

std::optional<FileInfo> Describe(const std::string& nativePath, std::wstring_view path, bool shipped = false) {
    struct stat state;
    if (lstat(nativePath.c_str(), &state) != 0) return std::nullopt;
    FileInfo info{FileName(path), std::wstring(path)};
    info.isLink = S_ISLNK(state.st_mode);
    if (info.isLink) stat(nativePath.c_str(), &state);  // a dangling link keeps its own state
    info.isFolder = S_ISDIR(state.st_mode);
    info.isReadOnly = !shipped && IsReadOnlyFor(nativePath, state);
    info.size = state.st_size;
    info.writeTime = state.st_mtim.tv_sec * int64_t{1000} + state.st_mtim.tv_nsec / 1'000'000;
    return info;
}

void CollectEntries(const std::string& nativeFolder, std::wstring_view folder, std::wstring_view mask, bool shipped,
                    std::map<std::wstring, FileInfo, LessNoCase>& entries) {
    std::error_code error;
    for (fs::directory_iterator entry(nativeFolder, error), end; !error && entry != end; entry.increment(error)) {
        const std::wstring realName = FromUtf8(entry->path().filename().native());
        const std::wstring name = EndsWithNoCase(realName, L".dxf") ? WithExtension(realName, L".dwg") : realName;
        if (!MatchesMask(name, mask) && !MatchesMask(realName, mask)) continue;
        if (auto info = Describe(entry->path().native(), JoinPath(folder, name), shipped)) entries.emplace(name, *info);
    }
}

// Whether the file found for the path is one of the shipped files, which the user's own copy takes the place of.
bool IsShipped(const std::string& nativePath, std::wstring_view path) {
    const NativePlaces places = MapPath(path);
    if (places.shipped.empty()) return false;
    struct stat found, own;
    return stat(nativePath.c_str(), &found) == 0 &&
           !(stat(places.own.c_str(), &own) == 0 && own.st_dev == found.st_dev && own.st_ino == found.st_ino);
}

// Replacing a link would cut it loose from the file that it stands for.
std::string FollowLinks(const std::string& nativePath) {
    std::error_code error;
    const fs::path target = fs::canonical(nativePath, error);
    return error ? nativePath : target.native();
}

// The user's own file of that name: for a drawing, the DXF file or else a true DWG.
std::string OwnFile(std::wstring_view path) {
    std::string written = NativePath(path, Access::kWrite);
    return Describe(written, path) ? written : MapPath(path).own;
}

bool Changed(bool succeeded) {
    NoteFileChange();
    return succeeded;
}

// For a refusal of our own, which the system would not notice.
bool Refused(int error) {
    errno = error;
    return false;
}

// For a failure to read: leaves `error` in errno.
std::nullopt_t Unread(int error) {
    errno = error;
    return std::nullopt;
}

// Why a file of that state is not read: anything but a plain file may block the read or never end it.
int ReadRefusal(const struct stat& state, int64_t largest) {
    if (S_ISDIR(state.st_mode)) return EISDIR;
    if (!S_ISREG(state.st_mode)) return ENODEV;
    return state.st_size > largest ? EFBIG : 0;
}

// The names under /dev/disk/by-label write a blank and other characters as "\x20".
std::string UnescapedLabel(const std::string& name) {
    std::string label;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() &&
            std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
            label += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            label += name[i];
        }
    }
    return label;
}

// WriteFile, and CopyFile with the source's access in `how`.
bool Replace(std::wstring_view path, const FileContents& contents, KeepReplaced& previous, Replacement& how) {
    previous.error = 0;
    lastCaveats = {};
    const std::string native = NativePath(path, Access::kWrite);
    if (IsLinkOfAnotherInSharedFolder(native)) return Refused(EPERM);
    const std::string target = FollowLinks(native);
    if (target.empty()) return Refused(EINVAL);
    struct stat old;
    const bool replaces = stat(target.c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode)) return Refused(S_ISDIR(old.st_mode) ? EISDIR : EPERM);
    if (replaces && IsReadOnlyFor(target, old)) return Refused(EACCES);
    if (!previous.path.empty()) {
        // The backup's own name is replaced, even where it is a link: a link there may name anybody's file.
        how.backup = NativePath(previous.path, Access::kWrite);
        how.backupRequired = previous.required;
        if (how.backup.empty()) {
            previous.error = EINVAL;
            if (previous.required) return Refused(EINVAL);
        }
    }
    const bool written = ReplaceFileContents(target, contents, how);
    if (!how.backup.empty()) previous.error = how.backupError;
    if (written) {
        lastCaveats = {how.given.narrowed,     how.given.attributesLost, how.given.groupNarrowed, how.syncError,
                       FromUtf8(how.leftOver), how.leftOverError,        how.otherNames};
    }
    return written && Changed(true);
}

}  // namespace

std::wstring VolumeLabel(std::wstring_view path) {
    struct stat place;
    if (stat(NativePath(path).c_str(), &place) != 0) return {};
    std::error_code error;
    for (fs::directory_iterator entry("/dev/disk/by-label", error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat disk;
        if (stat(entry->path().c_str(), &disk) == 0 && S_ISBLK(disk.st_mode) && disk.st_rdev == place.st_dev)
            return FromUtf8(UnescapedLabel(entry->path().filename().native()));
    }
    return {};
}

const WriteCaveats& LastWriteCaveats() {
    return lastCaveats;
}

std::optional<FileInfo> GetFileInfo(std::wstring_view path) {
    const std::string native = NativePath(path);
    return Describe(native, path, IsShipped(native, path));
}

bool FileWatch::HasChanged(std::wstring_view path) {
    constexpr int64_t kTrustedFor = 50;  // milliseconds
    // File times are too coarse to tell two quick writes of our own apart.
    const bool filesWereWritten = changeCount_ != FileChangeCount();
    if (known_ && !filesWereWritten && TickCount() < trustedUntil_) return false;
    const auto info = GetFileInfo(path);
    const State state = info ? State{true, info->size, info->writeTime} : State{};
    const bool changed = !known_ || filesWereWritten || state != state_;
    known_ = true;
    state_ = state;
    changeCount_ = FileChangeCount();
    trustedUntil_ = TickCount() + kTrustedFor;
    return changed;
}

bool FileExists(std::wstring_view path) {
    const auto info = GetFileInfo(path);
    return info && !info->isFolder;
}

bool FolderExists(std::wstring_view path) {
    const auto info = GetFileInfo(path);
    return info && info->isFolder;
}

std::vector<FileInfo> ListFolder(std::wstring_view folder, std::wstring_view mask) {
    const NativePlaces places = MapPath(folder);
    std::map<std::wstring, FileInfo, LessNoCase> entries;
    CollectEntries(places.own, folder, mask, false, entries);
    CollectEntries(places.shipped, folder, mask, true, entries);
    std::vector<FileInfo> list;
    for (auto& [name, info] : entries) list.push_back(std::move(info));
    return list;
}

std::vector<FileInfo> ListFiles(std::wstring_view folder, std::wstring_view mask) {
    std::vector<FileInfo> list = ListFolder(folder, mask);
    std::erase_if(list, [](const FileInfo& info) { return info.isFolder; });
    return list;
}

int64_t LargestReadableFile() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    int64_t largest = pages > 0 && pageSize > 0 ? int64_t{pages} * pageSize : std::numeric_limits<int64_t>::max();
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit limit;
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            largest = std::min(largest, static_cast<int64_t>(limit.rlim_cur));
    }
    return largest;
}

std::optional<std::string> ReadFile(std::wstring_view path) {
    const std::string native = NativePath(path);
    // Looked at before it is opened, since opening a device may do something of its own.
    struct stat state;
    if (stat(native.c_str(), &state) != 0) return std::nullopt;
    const int64_t largest = LargestReadableFile();
    if (const int error = ReadRefusal(state, largest)) return Unread(error);
    // Without waiting for a writer, should a channel have taken the file's place since.
    const int file = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) return std::nullopt;
    const auto fail = [file](int error) {
        close(file);
        return Unread(error);
    };
    if (fstat(file, &state) != 0) return fail(errno);
    if (const int error = ReadRefusal(state, largest)) return fail(error);
    std::string bytes;
    char buffer[65536];
    ssize_t count = 0;
    try {
        bytes.reserve(state.st_size);
        // As long as the file was when it was opened: another program that keeps writing to it could otherwise keep
        // this read going until memory runs out. Only a file of the system that tells no size is read to its end.
        for (int64_t left = state.st_size > 0 ? state.st_size : std::numeric_limits<int64_t>::max(); left > 0;) {
            count = read(file, buffer, std::min<int64_t>(sizeof buffer, left));
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            bytes.append(buffer, count);
            left -= count;
            if (static_cast<int64_t>(bytes.size()) > largest) return fail(EFBIG);
        }
    } catch (const std::bad_alloc&) {
        return fail(ENOMEM);
    }
    if (count < 0) return fail(errno);
    close(file);
    return bytes;
}

bool WriteFile(std::wstring_view path, std::string_view bytes) {
    KeepReplaced nothing;
    return WriteFile(path, bytes, nothing);
}

bool WriteFile(std::wstring_view path, std::string_view bytes, KeepReplaced& previous) {
    return WriteFile(path, WholeContents(bytes), previous);
}

bool WriteFile(std::wstring_view path, const FileContents& contents) {
    KeepReplaced nothing;
    return WriteFile(path, contents, nothing);
}

bool WriteFile(std::wstring_view path, const FileContents& contents, KeepReplaced& previous) {
    const FileErrorNote note;
    Replacement how;
    return Replace(path, contents, previous, how);
}

bool CreateFolder(std::wstring_view path) {
    const FileErrorNote note;
    std::error_code error;
    fs::create_directories(MapPath(path).own, error);
    const bool exists = FolderExists(path);
    errno = error ? error.value() : exists ? 0 : ENOTDIR;
    return Changed(exists);
}

bool CopyFile(std::wstring_view from, std::wstring_view to, bool overwrite) {
    const FileErrorNote note;
    if (!overwrite && GetFileInfo(to)) return Refused(EEXIST);
    const auto info = GetFileInfo(from);
    const auto bytes = ReadFile(from);
    const auto source = ReadAccess(NativePath(from));
    if (!info || !bytes || !source) return false;
    KeepReplaced nothing;
    Replacement how;
    how.like = &*source;
    how.ownerWrites = true;
    return Replace(to, WholeContents(*bytes), nothing, how) && SetWriteTime(to, info->writeTime);
}

bool MoveFile(std::wstring_view from, std::wstring_view to) {
    const FileErrorNote note;
    if (rename(OwnFile(from).c_str(), NativePath(to, Access::kWrite).c_str()) == 0) return Changed(true);
    return errno == EXDEV && CopyFile(from, to) && DeleteFile(from);
}

bool DeleteFile(std::wstring_view path) {
    const FileErrorNote note;
    return Changed(unlink(OwnFile(path).c_str()) == 0);
}

bool DeleteEmptyFolder(std::wstring_view path) {
    return Changed(rmdir(MapPath(path).own.c_str()) == 0);
}

bool SetWriteTime(std::wstring_view path, int64_t time) {
    const timespec times[] = {{0, UTIME_OMIT}, {time / 1000, time % 1000 * 1'000'000}};
    return Changed(utimensat(AT_FDCWD, OwnFile(path).c_str(), times, 0) == 0);
}

std::wstring UniqueTempPath(std::wstring_view prefix, std::wstring_view extension) {
    static std::atomic<int> counter;
    CreateFolder(kTempFolder);
    for (;;) {
        std::wstring path = JoinPath(kTempFolder, Format(L"%s%X_%X%s", prefix, getpid(), ++counter, extension));
        if (!GetFileInfo(path)) return path;
    }
}

}  // namespace os
