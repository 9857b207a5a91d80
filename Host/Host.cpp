#include "Host/Host.h"

#include "Platform/Editor/Commands/HostCommands.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Lisp/Lisp.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Qt/Toolkit.h"

namespace {

// The main module loads the others. The installer puts the product on the support path and loads its menu.
void LoadProduct() {
    for (const std::wstring& path :
         {os::JoinPath(os::kModuleFolder, L"Quorinx64.grx"), os::JoinPath(os::kProductFolder, L"SetupQuorinx64.grx")})
        if (os::FileExists(path)) gcrxLoadModule(path);
}

}  // namespace

Host::Host() {
    InstallPictureDecoder();
    RegisterHostCommands();
    InstallLisp();
}

Host::~Host() {
    editor_.Stop();
    UninstallLisp();
}

void Host::StartWith(const std::vector<std::wstring>& drawings) {
    // Modules expect a drawing as they start, and have to see the later ones being opened.
    auto next = drawings.begin();
    while (!curDoc() && next != drawings.end()) gcDocManager().openDocument(*next++);
    if (!curDoc()) gcDocManager().newDocument();
    LoadProduct();
    while (next != drawings.end()) gcDocManager().openDocument(*next++);
}
