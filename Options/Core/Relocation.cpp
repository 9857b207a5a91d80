#include "Options/Core/Relocation.h"

#include "Options/Core/Loader.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/Installation.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace options {
namespace {

// Posted to the main window, so that the installer is loaded outside the command that unloaded the menu.
constexpr int kMenuUnloadedCommand = 6300;

void RemoveSupportFolder(const std::wstring& supportPath, const std::wstring& folder) {
    std::vector<std::wstring> entries = Split(supportPath, L';');
    const auto isFolder = [&](const std::wstring& entry) { return EqualsNoCase(RemoveTrailingSlash(entry), folder); };
    // The host takes a path that begins with a separator for one with an empty first folder.
    if (std::erase_if(entries, isFolder) > 0) gcedSetEnv(kSupportPathName, TrimLeft(Join(entries, L";"), L";"));
}

}  // namespace

void uninstall_qn() {
    if (const auto supportPath = gcedGetEnv(kSupportPathName)) RemoveSupportFolder(*supportPath, ProductFolder());
    if (gcedIsMenuGroupLoaded(kMenuGroup))
        gcDocManager().sendStringToExecute(curDoc(),
                                           L"(command \"_.menuunload\" \"" + std::wstring(kMenuGroup) + L"\") ");
    gcutPrint(L"\nУтилиты Quorin++ деинсталлированы. Папку с Quorin++ удалите вручную.");
}

void Relocation::CheckIsQuorinMoved() {
    LogDebug("CheckIsQuorinMoved");
    const auto folder = ReadInstallFolder(ProductFolder());
    // A product that was copied with its "Setup.ini" has arrived: installing it again at every start would only move
    // its entry to the end of the support path and reload the menu.
    if (!folder || EqualsNoCase(os::CanonicalPath(*folder), os::CanonicalPath(ProductFolder()))) return;
    LogDebug("CheckIsQuorinMoved", *folder);
    const std::wstring installer = os::JoinPath(*folder, SystemUtil::MakeSiblingModuleName(L"SetupQuorin"));
    if (!os::FileExists(installer)) return;

    uninstall_qn();
    if (!gcedIsMenuGroupLoaded(kMenuGroup)) {
        SystemUtil::LoadARX(installer);
        return;
    }
    movedSetupPath_ = installer;
    filter_ = AddMessageFilter([this](const MSG& message) { return QuorinMovedCommandFilter(message); });
}

void Relocation::OnCommandEnded(const std::wstring& command) const {
    if (!movedSetupPath_.empty() && command == L"MENUUNLOAD") gcedGetGcadFrame()->PostCommand(kMenuUnloadedCommand);
}

bool Relocation::QuorinMovedCommandFilter(const MSG& message) {
    if (message.message != WM_COMMAND || message.wParam != kMenuUnloadedCommand) return false;
    LogDebug("QuorinMovedCommandFilter");
    SystemUtil::LoadARX(std::exchange(movedSetupPath_, {}));
    filter_ = {};
    return true;
}

}  // namespace options
