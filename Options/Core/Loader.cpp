#include "Options/Core/Loader.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/HtmlHelp.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace options {

std::wstring ProductFolder() {
    return CDrawEntity::GetParentFolder(CDrawEntity::GetModuleFolder());
}

void Quorin_LoadQuorin(bool loadModules) {
    LogInfo("Quorin_LoadQuorin");
    gcutPrint(L"\nЗагрузка Quorin++ ...");
    const std::wstring folder = CDrawEntity::GetModuleFolder();
    SystemUtil::LoadFiles(folder, loadModules);
    SystemUtil::LoadFiles(os::JoinPath(folder, L"Addons"), loadModules);
}

void help_qn() {
    constexpr std::wstring_view kHelpFile = L"Quorin++.chm";
    const std::wstring folder = CDrawEntity::GetModuleFolder();
    // Earlier releases kept the file in the product folder.
    if (EqualsNoCase(CDrawEntity::SplitFileName(folder), L"App"))
        os::DeleteFile(os::JoinPath(ProductFolder(), kHelpFile));
    HtmlHelp(os::JoinPath(folder, kHelpFile));
}

}  // namespace options
