// The entry point of the main module: what is set up when it is loaded, and taken down when it goes.
#include "Options/Core/CommandTable.h"
#include "Options/Core/Loader.h"
#include "Options/Core/LogSetup.h"
#include "Options/Core/Relocation.h"
#include "Options/Core/SplashScreen.h"
#include "Options/DocBar/DocBar.h"
#include "Options/Levels/DatabaseReactor.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace options {
namespace {

constexpr LispFunction LispFunctionTable[] = {{L"LOADQUORIN", [](const LispArguments&) { Quorin_LoadQuorin(false); }}};

// Tells the parts of the module where commands begin and end.
class qnEditorReactor : public GcEditorReactor {
public:
    qnEditorReactor(qnDatabaseReactor& levels, const Relocation& relocation)
        : levels_(levels), relocation_(relocation) {
        gcedEditor().addReactor(this);
    }

private:
    void commandWillStart(const std::wstring&) override { levels_.ClearChangedMarks(); }
    void commandCancelled(const std::wstring&) override { levels_.ModifyLevelsFromCashe(); }
    void commandEnded(const std::wstring& command) override {
        levels_.ModifyLevelsFromCashe();
        relocation_.OnCommandEnded(command);
    }

    qnDatabaseReactor& levels_;
    const Relocation& relocation_;
};

// All that the module keeps in the host between its commands. Each part takes itself out again.
struct Application {
    CSplashScreen splash{gcedGetGcadFrame()};
    Relocation relocation;
    std::optional<qnDatabaseReactor> databaseReactor;
    std::optional<qnEditorReactor> editorReactor;
};

std::optional<Application> application;

void InitApplication() {
    SetUpLog();
    LogDebug("InitApplication");
    application.emplace();
    LogDebug("InitApplication", L"AddCommands");
    AddCommands();
    Quorin_LoadQuorin(true);

    LogDebug("InitApplication", L"Create DatabaseReactor");
    application->databaseReactor.emplace();
    LogDebug("InitApplication", L"Create DatabaseReactor done");
    LogDebug("InitApplication", L"Create EditorReactor");
    application->editorReactor.emplace(*application->databaseReactor, application->relocation);
    LogDebug("InitApplication", L"Create EditorReactor done");
    LogDebug("InitApplication", L"TryShowDocBar");
    TryShowDocBar();
    application->relocation.CheckIsQuorinMoved();
}

void UnloadApplication() {
    RemoveDocBar();
    application.reset();
    RemoveCommands();
}

}  // namespace
}  // namespace options

int gcrxEntryPoint(AppMessage message) {
    using namespace options;
    switch (message) {
        case kInitAppMsg: InitApplication(); break;
        case kUnloadAppMsg: UnloadApplication(); break;
        case kLoadDwgMsg: funcload(LispFunctionTable); break;
        case kInvkSubrMsg: dofun(LispFunctionTable); break;
    }
    return 0;
}
