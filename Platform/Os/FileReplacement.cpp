#include "Platform/Os/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace os {
namespace {

constexpr std::string_view kDraftEnd = ".new";

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string DraftOf(const std::string& target, pid_t process) {
    return target + "." + std::to_string(process) + std::string(kDraftEnd);
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// Old kernels take O_TMPFILE for a plain O_DIRECTORY and answer EISDIR, some for nothing and answer EINVAL.
bool LacksUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the unnamed file a name. Through /proc that needs no privilege; without /proc, AT_EMPTY_PATH may still do.
bool Link(int file, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    if (linkat(file, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    errno = ENOENT;
    return false;
}

// A file system that cannot sync a file says so, and the file is as safe there as it can be.
bool Sync(int file) {
    return fsync(file) == 0 || errno == EINVAL || errno == EOPNOTSUPP;
}

// A rename is on the disk only once its folder is. Some file systems cannot sync a folder, and need not.
void SyncFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

// A draft of the target whose process is gone was left by a write cut short: on a file system without unnamed files,
// by a process killed in the moment between linking and renaming, or by an older version of the product.
void RemoveStaleDrafts(const std::string& target) {
    const std::string prefix = target.substr(target.rfind('/') + 1) + ".";
    DIR* entries = opendir(FolderOf(target).c_str());
    if (!entries) return;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() + kDraftEnd.size() || !name.starts_with(prefix) || !name.ends_with(kDraftEnd))
            continue;
        const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - kDraftEnd.size());
        pid_t process = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), process);
        if (error != std::errc() || end != number.data() + number.size() || process <= 0 || process == getpid())
            continue;
        if (kill(process, 0) != 0 && errno == ESRCH) unlinkat(dirfd(entries), entry->d_name, 0);
    }
    closedir(entries);
}

}  // namespace

bool ReplaceFileContents(const std::string& target, std::string_view bytes, Draft draft) {
    struct stat old;
    const bool replaces = stat(target.c_str(), &old) == 0;
    const std::string folder = FolderOf(target);
    const std::string named = DraftOf(target, getpid());

    int file = draft == Draft::kUnnamed ? open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    const bool unnamed = file >= 0;
    if (!unnamed) {
        if (draft == Draft::kUnnamed && !LacksUnnamedFiles(errno)) return false;
        unlink(named.c_str());
        file = open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0) return false;
    }
    bool isNamed = !unnamed;
    const auto fail = [&] {
        const int error = errno;
        if (file >= 0) close(file);
        if (isNamed) unlink(named.c_str());
        errno = error;
        return false;
    };

    if (replaces) fchmod(file, old.st_mode & 07777);
    if (!WriteAll(file, bytes) || !Sync(file)) return fail();
    // A new file is linked under its own name at once; one that replaces another needs a name to rename.
    bool placed = false;
    if (unnamed) {
        placed = !replaces && Link(file, target);
        if (!placed) {
            unlink(named.c_str());
            if (!Link(file, named)) {
                // Without /proc and the right to link by descriptor, a named draft still serves.
                close(file);
                return ReplaceFileContents(target, bytes, Draft::kNamed);
            }
            isNamed = true;
        }
    }
    close(file);  // after fsync, closing can report nothing that matters
    file = -1;
    if (!placed && rename(named.c_str(), target.c_str()) != 0) return fail();
    SyncFolder(folder);
    RemoveStaleDrafts(target);
    return true;
}

}  // namespace os
