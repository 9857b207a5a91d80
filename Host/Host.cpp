#include "Host/Host.h"

#include "Platform/Editor/Commands/HostCommands.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/Preview.h"
#include "Platform/Lisp/Lisp.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Qt/Toolkit.h"

namespace {

// The installer puts the product on the support path and loads its menu. The host remembers both, so it runs once in a
// home; after that only the user, or a move of the product, runs it again.
void InstallOnce() {
    constexpr std::wstring_view kInstalled = L"QuorinInstalled";
    if (gcedGetEnv(kInstalled) || !gcrxLoadModule(os::JoinPath(os::kProductFolder, L"SetupQuorinx64.grx"))) return;
    gcedSetEnv(kInstalled, L"1");
}

// The main module loads the others.
void LoadProduct() {
    gcrxLoadModule(L"Quorinx64.grx");
    InstallOnce();
}

}  // namespace

Host::Host() {
    InstallPictureDecoder();
    SetBlockPainter(TakeBlockPicture);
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
