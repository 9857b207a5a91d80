/*
 * Turns product paths into native ones and back. AbsolutePath first makes a path absolute with a
 * drive, MapPath then picks the native folder behind that drive, and Descend walks down from
 * there, matching letter case against the disk. Resolve adds the choice between the user's copy
 * and the shipped one, and between .dxf and .dwg. These steps share two stored folders, set by
 * SetHome, which Home calls with a default on first use.
 */
#include "Platform/Os/Home.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Mapping.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace fs = std::filesystem;

namespace os {
namespace {

constexpr std::wstring_view kRealRoot = L"Z:";
// Network paths have a folder of the home too, so that they never reach a real server.
constexpr std::wstring_view kNetworkFolder = L"Network";

// Empty until a home is set, which is how Home knows to choose the default. Both folders are kept
// in canonical form, because PreferOwnDrive compares them with other paths as text.
std::string currentHome;
std::string documentsFolder;
std::atomic<uint64_t> changeCount;

std::string UserHome() {
    const char* user = std::getenv("HOME");
    return user && *user ? user : ".";
}

std::string DefaultHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/quorin";
    return UserHome() + "/.local/share/quorin";
}

// The value of XDG_DOCUMENTS_DIR in the desktop's list of the user's folders, as `xdg-user-dir DOCUMENTS` reads it.
std::string ListedDocumentsFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream list((config && *config ? std::string(config) : UserHome() + "/.config") + "/user-dirs.dirs");
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
        // Cuts off the key and the closing quote, which leaves $HOME/Docs, say; the next line
        // swaps the five characters of $HOME for the real folder. An entry that is still not
        // absolute is passed over.
        std::string folder = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        if (folder.starts_with("$HOME")) folder = UserHome() + folder.substr(5);
        if (folder.starts_with('/')) return folder;
    }
    return {};
}

// The user's own documents folder: $XDG_DOCUMENTS_DIR, else the desktop's list of folders, else ~/Documents.
std::string DefaultDocumentsFolder() {
    if (const char* folder = std::getenv("XDG_DOCUMENTS_DIR"); folder && *folder == '/') return folder;
    if (std::string listed = ListedDocumentsFolder(); !listed.empty()) return listed;
    return UserHome() + "/Documents";
}

// The shipped files lie at a fixed place relative to this library.
const std::string& ShippedFolder() {
    static const std::string folder = [] {
        Dl_info library{};
        // dladdr names the file that holds an address, and a variable of this library serves as
        // that address. A library at /opt/q/lib/x.so leads to /opt/q/lib, then /opt/q, then
        // /opt/q/share/Quorin.
        dladdr(&currentHome, &library);
        std::error_code ignored;
        const fs::path lib = fs::canonical(library.dli_fname, ignored).parent_path();
        return (lib.parent_path() / "share/Quorin").string();
    }();
    return folder;
}

// Set with the home.
const std::string& DocumentsFolder() {
    Home();
    return documentsFolder;
}

bool Exists(const std::string& nativePath) {
    struct stat state;
    return lstat(nativePath.c_str(), &state) == 0;
}

// The rest of `path` from its backslash on, when it is `folder` or lies in it.
std::optional<std::wstring_view> Below(std::wstring_view path, std::wstring_view folder) {
    if (!StartsWithNoCase(path, folder)) return std::nullopt;
    path.remove_prefix(folder.size());
    // Only whole names count: C:\Quorin2 starts with C:\Quorin but does not lie in it. For the
    // folder itself the rest is empty.
    if (!path.empty() && path.front() != L'\\') return std::nullopt;
    return path;
}

// Tries the name as written before scanning the folder without regard to case. With no match, or a
// folder that cannot be listed, the name as written comes back, so a file yet to be created gets a
// path too.
std::string MatchName(const std::string& folder, const std::wstring& name) {
    std::string exact = folder + '/' + ToUtf8(name);
    if (Exists(exact)) return exact;
    std::error_code error;
    for (fs::directory_iterator entry(folder + '/', error), end; !error && entry != end; entry.increment(error)) {
        if (EqualsNoCase(FromUtf8(entry->path().filename().native()), name)) return entry->path().native();
    }
    return exact;
}

// Names that exist in any letter case take that case; the others stay as written.
std::string Descend(std::string folder, std::wstring_view names) {
    // When the case already fits, this one test spares listing the folders on the way.
    if (std::string exact = folder + ToUtf8(Replace(names, L"\\", L"/")); Exists(exact)) return exact;
    for (const std::wstring& name : Tokenize(names, L"\\")) folder = MatchName(folder, name);
    return folder;
}

std::wstring UnderRealRoot(std::wstring_view nativePath) {
    return CanonicalPath(std::wstring(kRealRoot).append(nativePath));
}

// A place in the home, among the shipped files or among the user's documents is known by its drive, not as part of Z:.
std::wstring PreferOwnDrive(const std::wstring& path) {
    if (const auto rest = Below(path, UnderRealRoot(FromUtf8(DocumentsFolder())))) {
        return std::wstring(kDocumentsFolder).append(*rest);
    }
    if (const auto rest = Below(path, UnderRealRoot(FromUtf8(ShippedFolder())))) {
        return std::wstring(kProductFolder).append(*rest);
    }
    const auto rest = Below(path, UnderRealRoot(FromUtf8(Home())));
    if (!rest) return path;
    const wchar_t drive = CharAt(*rest, 1);
    // The folder's name must be a single capital letter other than Z: \C\work\a becomes C:\work\a,
    // while \Cache\a fails the Below test and stays under Z:.
    if (drive < L'A' || drive >= L'Z' || !Below(*rest, Left(*rest, 2))) return path;
    return CanonicalPath(std::wstring{drive, L':'}.append(rest->substr(2)));
}

std::wstring AbsolutePath(std::wstring_view path) {
    std::wstring absolute;
    if (IsRelativePath(path)) {
        std::error_code ignored;
        absolute = UnderRealRoot(FromUtf8(fs::current_path(ignored).native()).append(L"/").append(path));
    } else if (path.starts_with(L'/')) {
        absolute = UnderRealRoot(path);
    } else {
        absolute = CanonicalPath(SplitPath(path).drive.empty() ? std::wstring(L"C:").append(path) : path);
    }
    // The letter is compared with Z: by case below and becomes a folder name in MapPath, so c: and
    // C: must not differ.
    absolute[0] = ToUpper(absolute[0]);
    return absolute.starts_with(kRealRoot) ? PreferOwnDrive(absolute) : absolute;
}

std::optional<std::string> Existing(const NativePlaces& places) {
    if (Exists(places.own)) return places.own;
    if (!places.shipped.empty() && Exists(places.shipped)) return places.shipped;
    return std::nullopt;
}

// NativePath without its side effects.
std::string Resolve(std::wstring_view path, Access access) {
    const bool isDrawing = EndsWithNoCase(path, L".dwg");
    const NativePlaces places = MapPath(isDrawing ? WithExtension(path, L".dxf") : path);
    if (access == Access::kWrite) return places.own;
    // A .dwg is sought in this order: the user's .dxf, the shipped .dxf, the user's .dwg, the
    // shipped .dwg. When none exists, the answer is the user's .dxf, the same place that a write
    // gets.
    std::optional<std::string> found = Existing(places);
    if (!found && isDrawing) found = Existing(MapPath(path));
    return found.value_or(places.own);
}

}  // namespace

void SetHome(const std::string& nativeFolder) {
    std::error_code ignored;
    fs::create_directories(nativeFolder, ignored);
    // Both folders must be stored before the MapPath calls below, which ask for them through Home
    // and DocumentsFolder; with currentHome still empty, Home would call SetHome again. Absolute
    // paths keep the home in place when the working folder changes later.
    currentHome = fs::weakly_canonical(fs::absolute(nativeFolder, ignored), ignored).string();
    documentsFolder = fs::weakly_canonical(fs::absolute(DefaultDocumentsFolder(), ignored), ignored).string();
    // The documents folder is the user's own: it is made only when something is written there.
    for (const std::wstring_view folder : {kModuleFolder, kTempFolder}) {
        fs::create_directories(MapPath(folder).own, ignored);
    }
    fs::create_directories(MapPath(JoinPath(kWindowsFolder, L"Temp")).own, ignored);
    NoteFileChange();
}

const std::string& Home() {
    if (currentHome.empty()) SetHome(DefaultHome());
    return currentHome;
}

NativePlaces MapPath(std::wstring_view path) {
    // The system would stop reading the name at a zero, and so reach another file.
    if (path.empty() || path.find(L'\0') != std::wstring_view::npos) return {};
    const std::wstring absolute = AbsolutePath(path);
    if (const auto rest = Below(absolute, kRealRoot)) return {Descend("", *rest), {}};
    // Must come before the general drive case: the documents folder is on C: as well and would
    // otherwise end up in the home.
    if (const auto rest = Below(absolute, kDocumentsFolder)) return {Descend(DocumentsFolder(), *rest), {}};
    if (absolute.starts_with(L"\\\\")) {
        return {Descend(Home(), L'\\' + JoinPath(kNetworkFolder, CanonicalPath(absolute.substr(1)))), {}};
    }
    // D:\a\b becomes D/a/b in the home. The shipped place is filled in whether or not anything is
    // there; callers check.
    NativePlaces places{Descend(Home() + '/' + static_cast<char>(absolute[0]), absolute.substr(2)), {}};
    if (const auto rest = Below(absolute, kProductFolder)) places.shipped = Descend(ShippedFolder(), *rest);
    return places;
}

void MirrorShippedFolder(std::wstring_view folder) {
    const NativePlaces places = MapPath(folder);
    std::error_code ignored;
    // A first write beside shipped files needs this, since the home may have no such folder yet.
    // Only the folder is made; no files are copied.
    if (!places.shipped.empty() && fs::is_directory(places.shipped, ignored)) {
        fs::create_directories(places.own, ignored);
    }
}

std::string NativePath(std::wstring_view path, Access access) {
    if (access == Access::kWrite) {
        MirrorShippedFolder(ParentFolder(path));
        if (Below(AbsolutePath(path), kDocumentsFolder)) {
            std::error_code ignored;
            fs::create_directories(DocumentsFolder(), ignored);
        }
    }
    return Resolve(path, access);
}

std::wstring ShippedPath(std::wstring_view path) {
    const auto rest = Below(AbsolutePath(path), kProductFolder);
    return rest ? FromUtf8(Descend(ShippedFolder(), *rest)) : std::wstring();
}

std::wstring ShownPath(std::wstring_view path, Access access) {
    if (ParentFolder(path).empty()) return std::wstring(path);
    const std::string shown = Resolve(path, access);
    return shown.empty() ? std::wstring(path) : FromUtf8(shown);
}

std::wstring FullPath(std::wstring_view path) {
    if (path.empty()) return {};
    const std::wstring absolute = AbsolutePath(path);
    // Both spellings of a drawing end in .dwg here, so SamePath takes plan.dxf and plan.dwg for
    // one place.
    return EndsWithNoCase(absolute, L".dxf") ? WithExtension(absolute, L".dwg") : absolute;
}

bool SamePath(std::wstring_view a, std::wstring_view b) {
    return EqualsNoCase(FullPath(a), FullPath(b));
}

uint64_t FileChangeCount() {
    return changeCount;
}

void NoteFileChange() {
    ++changeCount;
}

}  // namespace os
