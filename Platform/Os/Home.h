// The Windows machine that the product sees, laid over one native folder: the home. Its sub-folder "C" is drive C:
// (other letters likewise) and Z: is the real root. The shipped files show through, read-only, under C:\Quorin. The
// documents folder is the user's own: $XDG_DOCUMENTS_DIR, else the one that the desktop lists, else ~/Documents.
// Native paths are UTF-8 std::string; product paths are std::wstring.
#pragma once

#include <string>
#include <string_view>

namespace os {

inline constexpr std::wstring_view kProductFolder = L"C:\\Quorin";
inline constexpr std::wstring_view kModuleFolder = L"C:\\Quorin\\App";
inline constexpr std::wstring_view kWindowsFolder = L"C:\\Windows";
inline constexpr std::wstring_view kDocumentsFolder = L"C:\\Users\\User\\Documents";
inline constexpr std::wstring_view kLocalAppDataFolder = L"C:\\Users\\User\\AppData\\Local";
inline constexpr std::wstring_view kTempFolder = L"C:\\Users\\User\\AppData\\Local\\Temp";

// Switches to another home, creates its standard folders and forgets all that was cached. Until it is called, the
// home is $XDG_DATA_HOME/quorin.
void SetHome(const std::string& nativeFolder);
const std::string& Home();

enum class Access { kRead, kWrite };

// Where a path lies on the real machine. Takes Windows, POSIX and relative paths and matches names without case.
// For reading, a file of the user's wins over a shipped one, and "plan.dwg" is "plan.dxf" when that exists. For
// writing, the result is never a shipped file, and ".dwg" always lands as ".dxf".
std::string NativePath(std::wstring_view path, Access access = Access::kRead);

// The one name a message gives a file or folder: where it lies on the user's own system, as NativePath finds it, so
// "Z:\work\plan.dwg" is "/work/plan.dxf" and a file of C: lies in the home or among the shipped files. Unlike
// NativePath it changes nothing on the disk. A bare name, with no folder, is no place yet (a drawing never saved, a
// file looked for along a search path) and comes back as it was given, as does what cannot be mapped.
std::wstring ShownPath(std::wstring_view path, Access access = Access::kRead);

// Where the shipped files of a place under C:\Quorin lie on the user's system, whatever the user keeps there of their
// own: for C:\Quorin itself, the folder the product was installed in. Empty for a place elsewhere.
std::wstring ShippedPath(std::wstring_view path);

// The absolute, canonical Windows form in which the product sees any path: "plan.dxf" in the folder /work becomes
// "Z:\work\plan.dwg", and a file in the home gets its drive letter.
std::wstring FullPath(std::wstring_view path);

// Whether two paths name the same place.
bool SamePath(std::wstring_view a, std::wstring_view b);

}  // namespace os
