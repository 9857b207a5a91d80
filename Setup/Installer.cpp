// The installer module. Loading it is installing: it puts the product folder on the host's support path and loads the
// product's menu. It keeps nothing afterwards, and undoes nothing when it is unloaded.
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Installation.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace setup {
namespace {

constexpr std::wstring_view kMenuFile = L"QUORIN++GRX.CUIX";
constexpr std::wstring_view kRestartMessage =
    L"\nУтилиты Quorin++ были переустановлены. Перезапустите пожалуйста программу.";

// Nothing when the folder is listed already.
std::optional<std::wstring> JoinSupportPath(const std::wstring& supportPath, const std::wstring& folder) {
    if (ContainsNoCase(L';' + supportPath + L';', L';' + folder + L';')) return std::nullopt;
    return supportPath + L';' + folder;
}

bool AddToSupportPath(const std::wstring& folder) {
    const auto supportPath = gcedGetEnv(kSupportPathName);
    const auto extended = supportPath ? JoinSupportPath(*supportPath, folder) : std::nullopt;
    if (extended) gcedSetEnv(kSupportPathName, *extended);
    return extended.has_value();
}

void RunInstallation(const std::wstring& ownFolder) {
    gcutPrint(L"\nУстановка утилит Quorin++....");
    const std::wstring folder = ReadInstallFolder(ownFolder).value_or(ownFolder);
    const bool pathChanged = AddToSupportPath(folder);
    CDrawEntity::GetLocalAppDataFolder();  // creates it

    if (gcedIsMenuGroupLoaded(kMenuGroup)) {
        gcutPrint(L"\nГруппа меню Quorin++ уже загружена.");
        if (pathChanged) gcutPrint(kRestartMessage);
        return;
    }
    gcutPrint(L"\nЗагрузка меню Quorin++....");
    SendMenuLoadCommand(os::JoinPath(folder, kMenuFile));
    gcutPrint(kRestartMessage);
}

void InitSetupApplication() {
    RunInstallation(CDrawEntity::GetModuleFolder());
}

}  // namespace
}  // namespace setup

int gcrxEntryPoint(AppMessage message) {
    if (message == kInitAppMsg) setup::InitSetupApplication();
    return 0;
}
