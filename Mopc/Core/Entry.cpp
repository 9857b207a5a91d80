// The entry point of the add-ons module: what is set up when it is loaded, and taken down when it goes.
#include "Mopc/Core/CommandTable.h"
#include "Mopc/Core/DoubleClick.h"
#include "Mopc/Core/Reactors.h"
#include "Mopc/Layers/KindLayerReactor.h"
#include "Mopc/Tools/Keys.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Foundation/ModuleSupport.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

// All that the module keeps in the host between its commands. Each part takes itself out again.
struct Application {
    qnDatabaseReactor databaseReactor;
    qnEditorReactor editorReactor{databaseReactor};
    KindLayerReactor kindLayers;
    LoopHook filter = AddMessageFilter(AddonsMessageFilter);
};

std::optional<Application> application;

void InitAddonsApplication() {
    LoadExcludedCommands();
    AddCommands();
    application.emplace();
}

void UnloadAddonsApplication() {
    application.reset();
    RemoveCommands();
}

// An office may keep a program of its own in the product folder, for every drawing to load.
void LoadDocumentLisp() {
    const std::wstring path =
        os::JoinPath(CDrawEntity::GetParentFolder(CDrawEntity::GetModuleFolder()), L"qn_doc_load.lsp");
    if (os::FileExists(path)) SystemUtil::LoadLSP(path);
}

}  // namespace
}  // namespace mopc

int gcrxEntryPoint(AppMessage message) {
    using namespace mopc;
    switch (message) {
        case kInitAppMsg: InitAddonsApplication(); break;
        case kUnloadAppMsg: UnloadAddonsApplication(); break;
        case kLoadDwgMsg: LoadDocumentLisp(); break;
        case kInvkSubrMsg: break;
    }
    return 0;
}
