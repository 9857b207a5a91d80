// Inside the OS layer: who may use a file, by native path, and how a new file that takes its place keeps that.
//
// A file's access is its owner, group and mode, its access list where that names more users or groups than the mode
// does, and its extended attributes. A new file that takes an old one's place gets them all, so that nobody gains or
// loses access by a save. Where this user may not give the new file the old owner or group, its access list names
// them with the rights they had; where its disk holds no access lists, the new file is open to fewer users, never to
// more. A list that the new file got from its folder's default list is taken away: it would open a file to users whom
// the old one kept out.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace os {

struct FileAccess {
    struct stat state {};
    std::string acl;  // the access list as the system keeps it; empty where the mode says it all
    std::vector<std::pair<std::string, std::string>> attributes;  // the extended attributes but the system's own
};

// Nothing where the file is not there; errno says why.
std::optional<FileAccess> ReadAccess(const std::string& path);

// What a new file could not be given of its model's access.
struct GivenAccess {
    bool narrowed = false;        // the access list could not be set: the mode alone opens the file, to fewer users
    bool attributesLost = false;  // an extended attribute of the user's own could not be set
    // The file went to a group new to it, whose members could do more as others before than the group may now: more
    // would open it to a named group that had less.
    bool groupNarrowed = false;
};

// Gives the new file `file`, which is still private, the model's access. `ownerWrites`: its owner may change it,
// whatever the model's mode says.
GivenAccess GiveAccess(int file, const FileAccess& model, bool ownerWrites);

}  // namespace os
