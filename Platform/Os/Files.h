// Files and folders by product path (see Home.h). Failures are results, never exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Os/FileContents.h"

namespace os {

struct FileInfo {
    std::wstring name;  // as the product sees it: a ".dxf" file is listed as ".dwg"
    std::wstring path;
    bool isFolder = false;
    bool isLink = false;
    bool isReadOnly = false;  // this user may not change it (a shipped file never is: the user's copy is written)
    int64_t size = 0;
    int64_t writeTime = 0;  // milliseconds since 1970; see Clock.h
};

std::optional<FileInfo> GetFileInfo(std::wstring_view path);
bool FileExists(std::wstring_view path);  // false for a folder
// The label of the disk that holds the place, as the desktop names the disk; empty for a disk without one.
std::wstring VolumeLabel(std::wstring_view path);
bool FolderExists(std::wstring_view path);
// The files and folders that match the mask, ordered by name without case.
std::vector<FileInfo> ListFolder(std::wstring_view folder, std::wstring_view mask = L"*");
// The same without the folders.
std::vector<FileInfo> ListFiles(std::wstring_view folder, std::wstring_view mask = L"*");

// Reads a plain file whole. Anything else is refused, a link followed: a folder (errno EISDIR), and a channel, socket
// or device (ENODEV), which might keep the read waiting for ever or never end it; so is a file larger than this process
// can hold (EFBIG), and one that memory cannot be found for (ENOMEM). FileErrors.h says why in words.
std::optional<std::string> ReadFile(std::wstring_view path);
// The largest file that ReadFile takes: the most memory this process may have, the machine's or less where a limit is
// set for the process.
int64_t LargestReadableFile();
// Writes a new file and renames it over the old one once it is on the disk (see FileReplacement.h). The old one stays
// whole on any failure, and nothing else is left behind. The folder must exist. A file that this user may not change
// is not replaced, even where the folder would let it. The new file keeps the old one's owner, group, mode, access
// list and extended attributes as far as this user may set them, and is never open to more users than the old one.
[[nodiscard]] bool WriteFile(std::wstring_view path, std::string_view bytes);

// Where WriteFile keeps the file that it replaces. It is linked there once the new file is whole and on the disk, so
// that it needs no room on the disk and a write that fails or is refused leaves both names as they were; a file
// system without hard links gets a copy instead.
struct KeepReplaced {
    std::wstring path;       // a file there is replaced, unless this user may not change it
    bool required = false;   // else the write goes on without it
    int error = 0;           // set by WriteFile: why the file was not kept, 0 when it was or when there was none
};
[[nodiscard]] bool WriteFile(std::wstring_view path, std::string_view bytes, KeepReplaced& previous);
// The same with contents made as they are written.
[[nodiscard]] bool WriteFile(std::wstring_view path, const FileContents& contents);
[[nodiscard]] bool WriteFile(std::wstring_view path, const FileContents& contents, KeepReplaced& previous);

// What the last WriteFile or CopyFile of this thread could not do as it should, though the new file is there, whole.
struct WriteCaveats {
    // The old file's access list could not be given to the new one (its disk holds none): the mode alone opens it, to
    // fewer users than the old one.
    bool narrowed = false;
    bool attributesLost = false;  // an extended attribute that the user set could not be kept
    bool groupNarrowed = false;   // the new file's group, new to it, may do less than its members could before
    int syncError = 0;            // the disk did not sync the folder: after a power cut the old file may be back
    std::wstring leftOver;        // the older backup's second name, which could not be removed, as messages show it
    int leftOverError = 0;
    int otherNames = 0;           // hard links of the old file, which go on naming it
};
const WriteCaveats& LastWriteCaveats();

bool CreateFolder(std::wstring_view path);  // with its parents; true when it exists afterwards
// Keeps the write time, and the access as WriteFile keeps it, with the right to change the copy.
bool CopyFile(std::wstring_view from, std::wstring_view to, bool overwrite = true);
bool MoveFile(std::wstring_view from, std::wstring_view to);
// Shipped files cannot be deleted. A link is removed, never what it points to.
bool DeleteFile(std::wstring_view path);
bool DeleteEmptyFolder(std::wstring_view path);
bool SetWriteTime(std::wstring_view path, int64_t time);

// Tells a copy of a file's content when to read the file again: on the first question, at once after this process has
// changed any file, and else when the file's size or time differ, which it looks up at most every few hundredths of a
// second. So a file that another program changes is read again a moment later.
class FileWatch {
public:
    bool HasChanged(std::wstring_view path);

private:
    struct State {
        bool exists = false;
        int64_t size = 0;
        int64_t writeTime = 0;
        bool operator==(const State&) const = default;
    };

    bool known_ = false;
    State state_;
    uint64_t changeCount_ = 0;
    int64_t trustedUntil_ = 0;
};

// A path in the temporary folder that no file has yet.
std::wstring UniqueTempPath(std::wstring_view prefix, std::wstring_view extension);

}  // namespace os
