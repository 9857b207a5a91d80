// Inside the OS layer: both native places of a product path, and a count that tells caches when to look again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace os {

struct NativePlaces {
    std::string own;      // in the home, or anywhere under Z:; need not exist
    std::string shipped;  // empty outside the product folder; need not exist
};

// Maps the names as they are, without turning ".dwg" into ".dxf".
NativePlaces MapPath(std::wstring_view path);

// Makes the home's copy of a folder that so far exists only among the shipped files.
void MirrorShippedFolder(std::wstring_view folder);

// Grows whenever this process changes a file or switches homes.
uint64_t FileChangeCount();
void NoteFileChange();

// Keeps errno as the thread's LastFileError (FileErrors.h); called as a file call of Files.h ends.
void NoteFileError();
struct FileErrorNote {
    ~FileErrorNote() { NoteFileError(); }
};

}  // namespace os
