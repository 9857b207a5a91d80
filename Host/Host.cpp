#include "Host/Host.h"

#include "Platform/Editor/Commands/HostCommands.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/Preview.h"
#include "Platform/Lisp/Lisp.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Qt/Toolkit.h"

namespace {

// A fresh home is a machine into which the product has been installed and the host started again: the product folder
// is on the support path and the product's menu is loaded. Nothing asks for a restart, as the host reads the support
// path afresh at each look-up. The installer module itself runs when the product has moved (the main module loads it).
void InstallOnce() {
    constexpr std::wstring_view kInstalled = L"QuorinInstalled";
    constexpr std::wstring_view kSupportPath = L"ACAD";
    if (gcedGetEnv(kInstalled)) return;
    const std::wstring folder(os::kProductFolder);
    const std::wstring supportPath = gcedGetEnv(kSupportPath).value_or(L"");
    if (!ContainsNoCase(L';' + supportPath + L';', L';' + folder + L';'))
        gcedSetEnv(kSupportPath, supportPath + L';' + folder);
    LoadMenuFile(os::JoinPath(folder, L"QUORIN++GRX.CUIX"));
    gcedSetEnv(kInstalled, L"1");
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
    InstallOnce();
    // Modules expect a drawing as they start, and have to see the later ones being opened.
    auto next = drawings.begin();
    while (!curDoc() && next != drawings.end()) gcDocManager().openDocument(*next++);
    if (!curDoc()) gcDocManager().newDocument();
    // The menu's program finds no product in the first drawing and leaves it to the main module, which loads its
    // LISP files there as it starts; in later drawings the program loads them.
    editor_.RunQueuedText();
    gcrxLoadModule(L"Quorinx64.grx");  // the main module loads the others
    while (next != drawings.end()) gcDocManager().openDocument(*next++);
}
