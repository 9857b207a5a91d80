// What the host remembers from one run to the next: environment values, among them the support path "ACAD" (folders
// separated by ";"), and the menu groups that are loaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::optional<std::wstring> gcedGetEnv(std::wstring_view name);
void gcedSetEnv(std::wstring_view name, std::wstring_view value);

// The full path of a file, looked for as named, beside the current drawing and along the support path.
std::optional<std::wstring> gcedFindFile(std::wstring_view name);

struct MenuGroup {
    std::wstring name;
    std::wstring file;
};

std::vector<MenuGroup> LoadedMenuGroups();
bool gcedIsMenuGroupLoaded(std::wstring_view name);
void AddMenuGroup(const MenuGroup& group);  // replaces a group of the same name
bool RemoveMenuGroup(std::wstring_view name);

// A menu file is an INI file that names its group in [Menu] Group. Loads it and gives the group's name; nothing when
// the file names no group.
std::optional<std::wstring> LoadMenuFile(const std::wstring& path);
