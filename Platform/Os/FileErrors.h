// Why a file could not be written, in the words a user is told. The reason comes from the system's own error number
// (errno), which the file calls of Files.h and Spreadsheet.h keep for the thread that made them.
#pragma once

#include <string>
#include <string_view>

namespace os {

// The system's error number with which the last write, copy, move, deletion or new folder of this thread ended.
// Meaningful right after a call that failed; other calls between leave it alone.
int LastFileError();

// A sentence in Russian that says why `path` could not be written: no such folder, no right to write, a read-only
// disk, no room on the disk, and so on. Looks at the file only to tell a read-only file from a closed folder.
std::wstring WriteErrorText(std::wstring_view path, int error = LastFileError());

// The same for a file that could not be read, with the error number that ReadFile (Files.h) left: no such file, no
// right to read it, a folder or no file at all (a channel, socket or device, and where a link leads), a file too
// large, with its size.
std::wstring ReadErrorText(std::wstring_view path, int error);

}  // namespace os
