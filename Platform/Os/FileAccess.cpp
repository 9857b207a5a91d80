#include "Platform/Os/FileAccess.h"

#include <endian.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace os {
namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

struct AclEntry {
    uint16_t tag = 0;
    uint16_t rights = 0;
    uint32_t id = ACL_UNDEFINED_ID;
};

std::optional<std::string> Attribute(const std::string& path, const char* name) {
    std::string value;
    for (;;) {
        const ssize_t size = getxattr(path.c_str(), name, nullptr, 0);
        if (size < 0) return std::nullopt;
        value.resize(size);
        const ssize_t read = getxattr(path.c_str(), name, value.data(), value.size());
        if (read >= 0) {
            value.resize(read);
            return value;
        }
        if (errno != ERANGE) return std::nullopt;  // it grew in between
    }
}

std::vector<std::string> AttributeNames(const std::string& path) {
    std::string names;
    for (;;) {
        const ssize_t size = listxattr(path.c_str(), nullptr, 0);
        if (size <= 0) return {};
        names.resize(size);
        const ssize_t read = listxattr(path.c_str(), names.data(), names.size());
        if (read >= 0) {
            names.resize(read);
            break;
        }
        if (errno != ERANGE) return {};
    }
    std::vector<std::string> list;
    for (size_t at = 0; at < names.size();) {
        const size_t end = names.find('\0', at);
        list.push_back(names.substr(at, end - at));
        at = end == std::string::npos ? names.size() : end + 1;
    }
    return list;
}

std::optional<std::vector<AclEntry>> ParseAcl(const std::string& bytes) {
    posix_acl_xattr_header header;
    if (bytes.size() < sizeof header || (bytes.size() - sizeof header) % sizeof(posix_acl_xattr_entry) != 0)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (le32toh(header.a_version) != POSIX_ACL_XATTR_VERSION) return std::nullopt;
    std::vector<AclEntry> entries;
    for (size_t at = sizeof header; at < bytes.size(); at += sizeof(posix_acl_xattr_entry)) {
        posix_acl_xattr_entry entry;
        std::memcpy(&entry, bytes.data() + at, sizeof entry);
        entries.push_back({le16toh(entry.e_tag), le16toh(entry.e_perm), le32toh(entry.e_id)});
    }
    return entries;
}

std::string ListBytes(const std::vector<AclEntry>& entries) {
    const posix_acl_xattr_header header{htole32(POSIX_ACL_XATTR_VERSION)};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (const AclEntry& entry : entries) {
        const posix_acl_xattr_entry stored{htole16(entry.tag), htole16(entry.rights), htole32(entry.id)};
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return bytes;
}

bool IsNamed(const AclEntry& entry) {
    return entry.tag == ACL_USER || entry.tag == ACL_GROUP;
}

bool IsInGroup(gid_t group) {
    if (getegid() == group) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(count);
    return std::ranges::find(groups.begin(), groups.begin() + getgroups(count, groups.data()), group) != groups.end();
}

// The mode of a file that should have been `old`'s owner's and group's but is `now`'s: each class of users of the new
// file gets only what every user who may now fall into it had before. The old owner may now be in the group or among
// the others, the old group's members among the others, and this user, now the owner, was in the group or among them.
mode_t KeptMode(const struct stat& old, const struct stat& now) {
    const bool sameOwner = now.st_uid == old.st_uid;
    const bool sameGroup = now.st_gid == old.st_gid;
    if (sameOwner && sameGroup) return old.st_mode & 07777;
    const mode_t owner = old.st_mode >> 6 & 7, group = old.st_mode >> 3 & 7, other = old.st_mode & 7;
    const mode_t formerOwner = sameOwner ? 7 : owner;
    const mode_t formerGroup = sameGroup ? 7 : group;
    const mode_t newOwner = sameOwner ? owner : IsInGroup(old.st_gid) ? group : other;
    const mode_t newGroup = group & formerOwner & (sameGroup ? 7 : other);
    const mode_t newOther = other & formerOwner & formerGroup;
    return newOwner << 6 | newGroup << 3 | newOther;
}

// The rights of a list's classes of users, what each of the named users and groups has at least, and what each of the
// named groups has at least.
struct Classes {
    uint16_t owner = 0, group = 0, mask = 7, other = 0, named = 7, namedGroups = 7;
};

Classes ClassesOf(const std::vector<AclEntry>& list) {
    Classes classes;
    for (const AclEntry& entry : list) {
        if (entry.tag == ACL_USER_OBJ) classes.owner = entry.rights;
        if (entry.tag == ACL_GROUP_OBJ) classes.group = entry.rights;
        if (entry.tag == ACL_MASK) classes.mask = entry.rights;
        if (entry.tag == ACL_OTHER) classes.other = entry.rights;
        if (IsNamed(entry)) classes.named &= entry.rights;
        if (entry.tag == ACL_GROUP) classes.namedGroups &= entry.rights;
    }
    return classes;
}

// The list itself where the new file has the old one's owner and group. Otherwise the old owner and the old group
// keep their rights as named entries, and each named entry keeps what the old mask let it have, so that the new mask,
// which must let all of them through, opens nothing more. This user, now the owner, keeps what it had: its own named
// entry, else the groups it is in, else the others' rights. Members of this user's group, which is new to the file,
// may have been among the others or in a named group: they get only what every such user had before. A named user is
// not among them, whatever groups it is in: the system looks at its own entry before any group's.
std::vector<AclEntry> KeptList(std::vector<AclEntry> list, const struct stat& old, const struct stat& now) {
    const bool sameOwner = now.st_uid == old.st_uid;
    const bool sameGroup = now.st_gid == old.st_gid;
    if (sameOwner && sameGroup) return list;
    const auto [owner, group, mask, other, named, least] = ClassesOf(list);
    uint16_t before = other, groups = 0;
    bool own = false, inGroups = false;
    for (const AclEntry& entry : list) {
        if (entry.tag == ACL_USER && entry.id == now.st_uid) {
            before = entry.rights & mask;
            own = true;
        }
        if ((entry.tag == ACL_GROUP_OBJ && IsInGroup(old.st_gid)) || (entry.tag == ACL_GROUP && IsInGroup(entry.id))) {
            groups |= entry.rights;
            inGroups = true;
        }
    }
    if (!own && inGroups) before = groups & mask;
    const auto entryOf = [&](uint16_t tag, uint32_t id) -> AclEntry& {
        const auto found = std::ranges::find_if(list, [&](const AclEntry& e) { return e.tag == tag && e.id == id; });
        return found != list.end() ? *found : list.emplace_back(AclEntry{tag, 0, id});
    };
    for (AclEntry& entry : list) {
        if (IsNamed(entry)) entry.rights &= mask;
    }
    if (!sameOwner) entryOf(ACL_USER, old.st_uid).rights = owner;
    // A group without rights needs no entry of its own where the others have none either.
    if (!sameGroup && ((group & mask) != 0 || other != 0)) entryOf(ACL_GROUP, old.st_gid).rights |= group & mask;
    if (!sameOwner)
        std::erase_if(list, [&](const AclEntry& entry) { return entry.tag == ACL_USER && entry.id == now.st_uid; });
    uint16_t newMask = 0;
    for (AclEntry& entry : list) {
        if (entry.tag == ACL_USER_OBJ) entry.rights = sameOwner ? owner : before;
        if (entry.tag == ACL_GROUP_OBJ) entry.rights = sameGroup ? group & mask : group & other & least & mask;
        if (IsNamed(entry) || entry.tag == ACL_GROUP_OBJ) newMask |= entry.rights;
    }
    if (std::ranges::none_of(list, [](const AclEntry& entry) { return entry.tag == ACL_MASK; }))
        list.push_back({ACL_MASK, 0});
    for (AclEntry& entry : list) {
        if (entry.tag == ACL_MASK) entry.rights = newMask;
    }
    // The system wants the entries in the order of their tags and ids.
    std::ranges::sort(list, [](const AclEntry& one, const AclEntry& other) {
        return std::pair(one.tag, one.id) < std::pair(other.tag, other.id);
    });
    return list;
}

// A mode alone, as the list that it stands for.
std::vector<AclEntry> ListOfMode(mode_t mode) {
    return {{ACL_USER_OBJ, static_cast<uint16_t>(mode >> 6 & 7)},
            {ACL_GROUP_OBJ, static_cast<uint16_t>(mode >> 3 & 7)},
            {ACL_OTHER, static_cast<uint16_t>(mode & 7)}};
}

// The mode that a file without its list gets: the named users and groups fall into the group or among the others.
mode_t ModeWithout(const std::vector<AclEntry>& list) {
    const auto [owner, group, mask, other, named, namedGroups] = ClassesOf(list);
    return owner << 6 | (group & mask & named) << 3 | (other & named & mask);
}

}  // namespace

std::optional<FileAccess> ReadAccess(const std::string& path) {
    FileAccess access;
    if (stat(path.c_str(), &access.state) != 0) return std::nullopt;
    const int error = errno;
    // A list of the owner, the group and the others alone is the mode itself.
    if (auto list = Attribute(path, kAccessList)) {
        const auto entries = ParseAcl(*list);
        if (entries && std::ranges::any_of(*entries, IsNamed)) access.acl = std::move(*list);
    }
    for (const std::string& name : AttributeNames(path)) {
        if (name.starts_with("system.")) continue;
        if (auto value = Attribute(path, name.c_str())) access.attributes.emplace_back(name, std::move(*value));
    }
    errno = error;
    return access;
}

GivenAccess GiveAccess(int file, const FileAccess& model, bool ownerWrites) {
    GivenAccess given;
    // While the file is still this user's: the system and the administrator keep attributes of their own, which this
    // user may not set and which are no loss to the user.
    for (const auto& [name, value] : model.attributes) {
        if (fsetxattr(file, name.c_str(), value.data(), value.size(), 0) != 0 && name.starts_with("user."))
            given.attributesLost = true;
    }
    if (fchown(file, model.state.st_uid, model.state.st_gid) != 0)
        (void)!fchown(file, -1, model.state.st_gid);
    struct stat now;
    if (fstat(file, &now) != 0) return given;
    const auto list = ParseAcl(model.acl);
    const bool sameOwners = now.st_uid == model.state.st_uid && now.st_gid == model.state.st_gid;
    // A file whose mode said it all keeps the old owner and group by a list where this user may not keep them as such.
    if (list || !sameOwners) {
        std::vector<AclEntry> kept = KeptList(list ? *list : ListOfMode(model.state.st_mode), model.state, now);
        if (ownerWrites) {
            for (AclEntry& entry : kept) {
                if (entry.tag == ACL_USER_OBJ) entry.rights |= ACL_WRITE;
            }
        }
        const std::string bytes = ListBytes(kept);
        if (fsetxattr(file, kAccessList, bytes.data(), bytes.size(), 0) == 0) {
            // Members of the new group who were among the others before now have the group's rights alone.
            const uint16_t others = ClassesOf(list ? *list : ListOfMode(model.state.st_mode)).other;
            given.groupNarrowed = now.st_gid != model.state.st_gid && (others & ~ClassesOf(kept).group) != 0;
            return given;
        }
        // Without a list, the mode alone narrows what a list would have kept; a file that had none loses nothing
        // that the user set.
        given.narrowed = list.has_value();
        fremovexattr(file, kAccessList);
        fchmod(file, list ? ModeWithout(kept) : KeptMode(model.state, now) | (ownerWrites ? S_IWUSR : 0));
        return given;
    }
    // What the folder's default list gave the new file goes: it would open the file to users whom the old kept out.
    fremovexattr(file, kAccessList);
    fchmod(file, KeptMode(model.state, now) | (ownerWrites ? S_IWUSR : 0));
    return given;
}

}  // namespace os
