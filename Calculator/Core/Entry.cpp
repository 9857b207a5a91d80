// The entry point of the calculator module, and what it listens to while it is loaded.
#include "Calculator/Core/CommandTable.h"
#include "Calculator/Updatable/FieldProcessor.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/Reactors.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace calculator {
namespace {

// Brings the updatable texts up to date before a command that should see fresh values.
class qnEditorReactor : public GcEditorReactor {
public:
    qnEditorReactor() { gcedEditor().addReactor(this); }

    void commandWillStart(const std::wstring& command) override {
        if (!curDoc() || !CDrawEntity::CheckIsUpdateFields(command)) return;
        CFieldProcessor(command == L"UF" ? FieldSelection::kAskUser : FieldSelection::kWholeDrawing).UpdateFields();
    }
};

std::unique_ptr<qnEditorReactor> g_reactor;

void InitApplication() {
    AddCommands();
    LogInfo("InitApplication", L"Create qnEditorReactor");
    g_reactor = std::make_unique<qnEditorReactor>();
}

void UnloadApplication() {
    RemoveCommands();
    g_reactor.reset();
}

}  // namespace
}  // namespace calculator

int gcrxEntryPoint(AppMessage message) {
    if (message == kInitAppMsg) calculator::InitApplication();
    if (message == kUnloadAppMsg) calculator::UnloadApplication();
    return 0;
}
