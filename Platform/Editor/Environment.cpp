#include "Platform/Editor/Environment.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Registry.h"
#include "Platform/Os/Text.h"

namespace {

constexpr std::wstring_view kEnvironmentKey = L"Software\\QuorinHost\\Environment";
constexpr std::wstring_view kMenusKey = L"Software\\QuorinHost\\Menus";
constexpr std::wstring_view kSupportPath = L"ACAD";
constexpr std::wstring_view kDefaultSupportPath = L"C:\\Users\\User\\Support";

// The groups are one registry value, "name|file|name|file": no path can hold the bar.
constexpr std::wstring_view kMenuGroupsValue = L"Groups";

void StoreMenuGroups(const std::vector<MenuGroup>& groups) {
    std::vector<std::wstring> fields;
    for (const MenuGroup& group : groups) fields.insert(fields.end(), {RemoveChars(group.name, L"|"), group.file});
    os::WriteRegistry(kMenusKey, kMenuGroupsValue, Join(fields, L"|"));
    editor::NotifyObservers(&EditorObserver::OnMenuGroupsChanged);
}

std::vector<MenuGroup> MenuGroupsWithout(std::wstring_view name) {
    std::vector<MenuGroup> groups = LoadedMenuGroups();
    std::erase_if(groups, [&](const MenuGroup& group) { return EqualsNoCase(group.name, name); });
    return groups;
}

}  // namespace

std::optional<std::wstring> gcedGetEnv(std::wstring_view name) {
    auto value = os::ReadRegistry(kEnvironmentKey, name);
    if (!value && EqualsNoCase(name, kSupportPath)) value = kDefaultSupportPath;
    return value;
}

void gcedSetEnv(std::wstring_view name, std::wstring_view value) {
    os::WriteRegistry(kEnvironmentKey, name, value);
}

std::optional<std::wstring> gcedFindFile(std::wstring_view name) {
    if (name.empty()) return std::nullopt;
    if (os::FileExists(name)) return os::FullPath(name);
    if (!os::IsRelativePath(name)) return std::nullopt;

    std::vector<std::wstring> folders = Tokenize(*gcedGetEnv(kSupportPath), L";");
    if (curDoc() && curDoc()->isNamed()) folders.insert(folders.begin(), os::ParentFolder(curDoc()->fileName()));
    for (const std::wstring& folder : folders)
        if (const std::wstring path = os::JoinPath(folder, name); os::FileExists(path)) return os::FullPath(path);
    return std::nullopt;
}

std::vector<MenuGroup> LoadedMenuGroups() {
    const auto fields = Split(os::ReadRegistry(kMenusKey, kMenuGroupsValue).value_or(L""), L'|');
    std::vector<MenuGroup> groups;
    for (size_t i = 0; i + 1 < fields.size(); i += 2) groups.push_back({fields[i], fields[i + 1]});
    return groups;
}

bool gcedIsMenuGroupLoaded(std::wstring_view name) {
    return std::ranges::any_of(LoadedMenuGroups(), [&](const auto& group) { return EqualsNoCase(group.name, name); });
}

void AddMenuGroup(const MenuGroup& group) {
    std::vector<MenuGroup> groups = MenuGroupsWithout(group.name);
    groups.push_back(group);
    StoreMenuGroups(groups);
}

bool RemoveMenuGroup(std::wstring_view name) {
    if (!gcedIsMenuGroupLoaded(name)) return false;
    StoreMenuGroups(MenuGroupsWithout(name));
    return true;
}

std::optional<std::wstring> LoadMenuFile(const std::wstring& path) {
    const std::wstring group = os::ReadIni(path, L"Menu", L"Group").value_or(L"");
    if (group.empty()) return std::nullopt;
    AddMenuGroup({group, path});
    return group;
}
