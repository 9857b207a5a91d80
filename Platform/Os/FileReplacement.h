// Inside the OS layer: how a file is replaced whole, by native path.
//
// The new contents go into a file of their own in the target's folder, which takes the target's place only once it is
// whole and on the disk, and the folder is synced after the rename, so that neither a killed process nor a power cut
// leaves a half-written file under the target's name. Linux writes that file unnamed (O_TMPFILE): a process killed
// half-way leaves nothing behind, and the file gets a name only for the moment between linking it into the folder and
// renaming it over the target. A file system without unnamed files gets a named draft "NAME.<pid>.new" instead. Each
// replacement removes the drafts of its target that processes which are gone left behind.
#pragma once

#include <string>
#include <string_view>

namespace os {

enum class Draft {
    kUnnamed,  // where the file system allows it, else named
    kNamed,
};

// The target's mode is kept, a new file gets the usual one. On failure the target is as it was, nothing is left
// behind, and errno tells why.
[[nodiscard]] bool ReplaceFileContents(const std::string& target, std::string_view bytes,
                                       Draft draft = Draft::kUnnamed);

}  // namespace os
