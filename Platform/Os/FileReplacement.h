// Inside the OS layer: how a file is replaced whole, by native path.
//
// The new contents go into a file of their own in the target's folder, which takes the target's place only once it is
// whole and on the disk, and the folder is synced after the rename, so that neither a killed process nor a power cut
// leaves a half-written file under the target's name. Linux writes that file unnamed (O_TMPFILE): a process killed
// half-way leaves nothing behind, and the file gets a name only for the moment between linking it into the folder and
// renaming it over the target. A file system without unnamed files gets a named draft instead. A draft's name,
// "NAME.<pid>.<random letters>.new", tells which process made it and cannot be foreseen, so that no other user can
// take it first; a name that is taken all the same is not used. Each replacement removes the drafts of its target
// that processes which are gone left behind.
//
// The new file takes the old one's access (see FileAccess.h): it is open to nobody who could not use the old one,
// and where its access list cannot be kept, the replacement says so. The file that is replaced can be kept under
// another name: once the new file is whole and on the disk it is linked there, so that keeping it costs no room on the
// disk, and only a file system without hard links gets a copy. A replacement also says when the disk did not sync the
// folder after the rename, and when the older backup's second name could not be removed.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Os/FileAccess.h"
#include "Platform/Os/FileContents.h"

namespace os {

enum class Draft {
    kUnnamed,  // where the file system allows it, else named
    kNamed,
};

struct Replacement {
    Draft draft = Draft::kUnnamed;
    // The file whose access the new one takes; by default the one it replaces. A new file without either gets the
    // usual access, and its folder's default list where it has one.
    const FileAccess* like = nullptr;
    bool ownerWrites = false;  // the new file's owner may change it, whatever the model's mode says
    // Where the replaced file is kept; a file there is replaced, unless this user may not write it, and a link there
    // is replaced itself, never the file it names. Empty: nowhere.
    std::string backup;
    bool backupRequired = false;  // without the backup, the target stays as it was
    int backupError = 0;          // set on return: why the replaced file was not kept, or 0
    // Set on return from a replacement that succeeded: what it could not do.
    GivenAccess given;
    int syncError = 0;        // the folder was not synced: after a power cut the target may be the old file again
    std::string leftOver;     // the older backup's second name, which could not be removed
    int leftOverError = 0;
    int otherNames = 0;       // hard links of the replaced file but the backup, which go on naming the old file
};

// On failure the target and the backup are as they were, nothing is left behind, and errno tells why. The contents
// go into the draft as they are made.
[[nodiscard]] bool ReplaceFileContents(const std::string& target, const FileContents& contents, Replacement& how);
[[nodiscard]] bool ReplaceFileContents(const std::string& target, std::string_view bytes, Replacement& how);
[[nodiscard]] bool ReplaceFileContents(const std::string& target, std::string_view bytes,
                                       Draft draft = Draft::kUnnamed);

// Whether this user may not change the file, though the system may let the folder's owner replace it: no write
// permission for this user, or no write bit for the owner, the read-only mark that the product's files know.
bool IsReadOnlyFor(const std::string& path, const struct stat& state);

// Whether the file lies in a folder where each user may replace only his own files, and is another user's: the
// system then refuses to replace it though its mode lets this user write it.
bool IsHeldInSharedFolder(const std::string& path);

// Whether the path is a link that another user put in a folder where anybody may make files and each may replace only
// his own, as the temporary folder: it may name any file, and be made to name another between the open and the save,
// so it is not followed by a write, not even the administrator's. The folder's owner's links are followed.
bool IsLinkOfAnotherInSharedFolder(const std::string& path);

}  // namespace os
