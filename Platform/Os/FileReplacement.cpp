#include "Platform/Os/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <random>

namespace os {
namespace {

constexpr std::string_view kDraftEnd = ".new";

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What a draft's name holds after its process's number.
constexpr std::string_view kLetters = "0123456789abcdefghijklmnopqrstuvwxyz";

// Letters that nobody can foresee, so that no other user can take a draft's name before this process does.
std::string RandomLetters() {
    unsigned char bytes[12];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device device;
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    std::string letters;
    for (const unsigned char byte : bytes) letters += kLetters[byte % kLetters.size()];
    return letters;
}

std::string DraftOf(const std::string& target) {
    return target + "." + std::to_string(getpid()) + "." + RandomLetters() + std::string(kDraftEnd);
}

// Makes a file under a new draft name of `base` by `make`, which fails with EEXIST where the name is taken, and
// returns that name; empty where it failed, with errno telling why.
template <typename Make>
std::string UnderNewDraftName(const std::string& base, const Make& make) {
    constexpr int kTries = 16;
    for (int i = 0; i < kTries; ++i) {
        std::string name = DraftOf(base);
        if (make(name)) return name;
        if (errno != EEXIST) break;
    }
    return {};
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

// A rename is on the disk only once its folder is. Some file systems cannot sync a folder, and need not; a folder
// that this user may not read cannot be synced by it. Returns why the disk did not sync the folder, or 0.
int SyncFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return 0;
    const int error = fsync(handle) == 0 || errno == EINVAL || errno == EOPNOTSUPP ? 0 : errno;
    close(handle);
    return error;
}

// The process that made a draft, from the middle of its name: "<pid>.<letters>", or "<pid>" alone as older versions of
// the product named them; 0 for a name that is no draft.
pid_t DraftProcess(std::string_view middle) {
    const size_t dot = middle.find('.');
    const std::string_view number = middle.substr(0, dot);
    if (dot != std::string_view::npos) {
        const std::string_view letters = middle.substr(dot + 1);
        if (letters.empty() || letters.find_first_not_of(kLetters) != std::string_view::npos) return 0;
    }
    pid_t process = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), process);
    return error == std::errc() && end == number.data() + number.size() ? process : 0;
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
        const pid_t process = DraftProcess(name.substr(prefix.size(), name.size() - prefix.size() - kDraftEnd.size()));
        if (process <= 0 || process == getpid()) continue;
        if (kill(process, 0) != 0 && errno == ESRCH) unlinkat(dirfd(entries), entry->d_name, 0);
    }
    closedir(entries);
}


bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The kernel answers for the effective user with its capabilities: an administrator may write nearly anything.
bool MayNotWriteAsUser(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

std::optional<std::string> ReadAll(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    ssize_t count;
    while ((count = read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) bytes.append(buffer, count);
    }
    const int error = errno;
    close(file);
    errno = error;
    if (count < 0) return std::nullopt;
    return bytes;
}

// What keeping the replaced file did to the backup's name, so that a replacement that fails can undo it.
struct KeptBackup {
    bool made = false;  // `backup` is now the replaced file
    bool wasFree = false;  // no file had the backup's name
    std::string older;  // the file that was `backup` before, linked here until the replacement has succeeded
};

// Puts the file `target`, which is `old`, under the name `backup` too. Returns 0, or the error number that says why
// not; the backup's name is then as it was. A file system without hard links gets a copy with the old file's owner,
// group and mode. A link under the backup's name is replaced itself, never the file that it names: in a folder that
// others may write, it could name any file.
int KeepReplaced(const std::string& target, const FileAccess& old, const std::string& backup, KeptBackup& kept) {
    struct stat found;
    const bool replaces = lstat(backup.c_str(), &found) == 0;
    if (replaces && !S_ISLNK(found.st_mode)) {
        if (SameFile(found, old.state)) return 0;
        if (S_ISDIR(found.st_mode)) return EISDIR;
        if (!S_ISREG(found.st_mode)) return EPERM;
        if (IsReadOnlyFor(backup, found)) return EACCES;
    }
    // Refused before anything is linked: a second name of another user's file could not be taken away either.
    if (replaces && IsHeldInSharedFolder(backup)) return EPERM;
    // The older backup keeps a second name until the new file has taken the target's place, so that a replacement
    // that fails after all can put it back. Where no hard link can be made, it cannot be kept so.
    kept.wasFree = !replaces;
    if (replaces) {
        kept.older = UnderNewDraftName(backup + ".older",
                                       [&](const std::string& name) { return link(backup.c_str(), name.c_str()) == 0; });
    }
    const auto failed = [&](int error) {
        if (!kept.older.empty()) unlink(kept.older.c_str());
        kept.older.clear();
        return error;
    };
    // A link cannot take the place of a file, so it takes a draft's name first.
    const auto linkTo = [&](const std::string& name) { return link(target.c_str(), name.c_str()) == 0; };
    const std::string name = replaces ? UnderNewDraftName(backup, linkTo) : linkTo(backup) ? backup : std::string();
    if (!name.empty()) {
        if (!replaces || rename(name.c_str(), backup.c_str()) == 0) {
            kept.made = true;
            return 0;
        }
        const int error = errno;
        unlink(name.c_str());
        return failed(error);
    }
    // The old file is read whole while the new one is held as well; only such file systems pay for that.
    const auto bytes = ReadAll(target);
    if (!bytes) return failed(errno);
    Replacement copy;
    copy.like = &old;
    if (!ReplaceFileContents(backup, *bytes, copy)) return failed(errno);
    kept.made = true;
    return 0;
}

// Puts the backup's name back as it was before KeepReplaced, as far as it can be: an older backup that had no second
// name is gone already, and the replaced file stays in its place rather than nothing.
void Restore(const std::string& backup, const KeptBackup& kept) {
    const int error = errno;
    if (!kept.older.empty()) {
        rename(kept.older.c_str(), backup.c_str());
    } else if (kept.made && kept.wasFree) {
        unlink(backup.c_str());
    }
    errno = error;
}

// Removes the older backup's second name; returns why it could not, or 0.
int Release(const KeptBackup& kept) {
    if (kept.older.empty() || unlink(kept.older.c_str()) == 0 || errno == ENOENT) return 0;
    return errno;
}

}  // namespace

bool IsReadOnlyFor(const std::string& path, const struct stat& state) {
    return !(state.st_mode & S_IWUSR) || MayNotWriteAsUser(path);
}

// The administrator may replace anybody's files there.
bool IsHeldInSharedFolder(const std::string& path) {
    struct stat file, folder;
    return geteuid() != 0 && lstat(path.c_str(), &file) == 0 && file.st_uid != geteuid() &&
           stat(FolderOf(path).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && folder.st_uid != geteuid();
}

bool IsLinkOfAnotherInSharedFolder(const std::string& path) {
    struct stat link, folder;
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid != geteuid() &&
           stat(FolderOf(path).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) &&
           link.st_uid != folder.st_uid;
}

bool ReplaceFileContents(const std::string& target, std::string_view bytes, Draft draft) {
    Replacement how;
    how.draft = draft;
    return ReplaceFileContents(target, bytes, how);
}

bool ReplaceFileContents(const std::string& target, std::string_view bytes, Replacement& how) {
    return ReplaceFileContents(target, WholeContents(bytes), how);
}

bool ReplaceFileContents(const std::string& target, const FileContents& contents, Replacement& how) {
    how.backupError = 0;
    how.given = {};
    how.syncError = 0;
    how.leftOver.clear();
    how.leftOverError = 0;
    how.otherNames = 0;
    const std::optional<FileAccess> old = ReadAccess(target);
    const bool replaces = old.has_value();
    // The new file takes this name alone: the old one's other names go on naming it.
    struct stat atBackup;
    const bool backupIsOld = replaces && !how.backup.empty() && lstat(how.backup.c_str(), &atBackup) == 0 &&
                             SameFile(atBackup, old->state);
    const int otherNames = replaces ? static_cast<int>(old->state.st_nlink) - 1 - backupIsOld : 0;
    const FileAccess* model = how.like ? how.like : replaces ? &*old : nullptr;
    const std::string folder = FolderOf(target);
    std::string named;
    // Private until it has the model's access.
    const mode_t mode = model ? 0600 : 0666;

    int file = how.draft == Draft::kUnnamed ? open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    const bool unnamed = file >= 0;
    if (!unnamed) {
        if (how.draft == Draft::kUnnamed && !LacksUnnamedFiles(errno)) return false;
        named = UnderNewDraftName(target, [&](const std::string& name) {
            file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            return file >= 0;
        });
        if (named.empty()) return false;
    }
    bool isNamed = !unnamed;
    const auto fail = [&] {
        const int error = errno;
        if (file >= 0) close(file);
        if (isNamed) unlink(named.c_str());
        errno = error;
        return false;
    };

    if (model) how.given = GiveAccess(file, *model, how.ownerWrites);
    int writeError = 0;
    const auto write = [&](std::string_view piece) { return WriteAll(file, piece) || (writeError = errno, false); };
    bool written = false;
    try {
        written = contents(write);
    } catch (...) {
        fail();  // the draft goes, and the caller hears of what went wrong in making the contents
        throw;
    }
    if (!written) {
        errno = writeError != 0 ? writeError : EIO;
        return fail();
    }
    if (!Sync(file)) return fail();
    // The old file is kept only now that the new one is whole: a save that fails leaves the old backup.
    const bool keeps = replaces && !how.backup.empty();
    KeptBackup kept;
    const auto undo = [&] {
        Restore(how.backup, kept);
        return fail();
    };
    if (keeps) {
        how.backupError = KeepReplaced(target, *old, how.backup, kept);
        if (how.backupError != 0 && how.backupRequired) {
            errno = how.backupError;
            return fail();
        }
    }
    const auto release = [&] {
        if ((how.leftOverError = Release(kept)) != 0) how.leftOver = kept.older;
    };
    // A new file is linked under its own name at once; one that replaces another needs a name to rename.
    bool placed = false;
    if (unnamed) {
        placed = !replaces && Link(file, target);
        if (!placed) {
            named = UnderNewDraftName(target, [&](const std::string& name) { return Link(file, name); });
            if (named.empty()) {
                // Without /proc and the right to link by descriptor, a named draft still serves; the backup is made
                // already.
                close(file);
                how.draft = Draft::kNamed;
                Replacement rest = how;
                rest.backup.clear();
                const bool replaced = ReplaceFileContents(target, contents, rest);
                how.given = rest.given;
                how.syncError = rest.syncError;
                if (replaced) {
                    release();
                } else {
                    Restore(how.backup, kept);
                }
                return replaced;
            }
            isNamed = true;
        }
    }
    close(file);  // after fsync, closing can report nothing that matters
    file = -1;
    if (!placed && rename(named.c_str(), target.c_str()) != 0) return undo();
    how.otherNames = otherNames;
    release();
    how.syncError = SyncFolder(folder);
    RemoveStaleDrafts(target);
    if (keeps) {
        const int backupSynced = FolderOf(how.backup) != folder ? SyncFolder(FolderOf(how.backup)) : 0;
        if (how.syncError == 0) how.syncError = backupSynced;
        RemoveStaleDrafts(how.backup);
        RemoveStaleDrafts(how.backup + ".older");
    }
    return true;
}

}  // namespace os
