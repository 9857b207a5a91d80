// The entry point of the main module: what is set up when it is loaded, and taken down when it goes.
#include "Options/Core/CommandTable.h"
#include "Options/Core/Loader.h"
#include "Options/Core/LogSetup.h"
#include "Options/Core/Relocation.h"
#include "Options/Core/SplashScreen.h"
#include "Options/DocBar/DocBar.h"
#include "Options/Levels/DatabaseReactor.h"
#include "Platform/Database/Database.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace options {
namespace {

constexpr LispFunction LispFunctionTable[] = {{L"LOADQUORIN", [](const LispArguments&) { Quorin_LoadQuorin(false); }}};

// Tells the parts of the module where commands begin and end. It is made before the level marks' reactor.
class qnEditorReactor : public GcEditorReactor {
public:
    qnEditorReactor(std::optional<qnDatabaseReactor>& levels, const Relocation& relocation)
        : levels_(levels), relocation_(relocation) {
        gcedEditor().addReactor(this);
    }

private:
    void commandWillStart(const std::wstring&) override {
        if (levels_) levels_->ClearChangedMarks();
    }
    void commandCancelled(const std::wstring&) override {
        if (levels_) levels_->ModifyLevelsFromCashe();
    }
    void commandEnded(const std::wstring& command) override {
        if (levels_) levels_->ModifyLevelsFromCashe();
        relocation_.OnCommandEnded(command);
    }

    std::optional<qnDatabaseReactor>& levels_;
    const Relocation& relocation_;
};

// All that the module keeps in the host between its commands. Each part takes itself out again, the level marks'
// reactor before the editor reactor.
struct Application {
    CSplashScreen splash{gcedGetGcadFrame()};
    Relocation relocation;
    std::optional<qnEditorReactor> editorReactor;
    std::optional<qnDatabaseReactor> databaseReactor;
};

std::optional<Application> application;

void InitApplication() {
    SetUpLog();
    LogDebug("InitApplication");
    application.emplace();
    LogDebug("InitApplication", L"AddCommands");
    AddCommands();
    Quorin_LoadQuorin(true);

    LogDebug("InitApplication", L"Create EditorReactor");
    application->editorReactor.emplace(application->databaseReactor, application->relocation);
    LogDebug("InitApplication", L"Create EditorReactor done");
    LogDebug("InitApplication", L"Create DatabaseReactor");
    application->databaseReactor.emplace();
    LogDebug("InitApplication", L"Create DatabaseReactor done");
    if (gcdbWorkingDatabase()) {
        LogDebug("InitApplication", L"Add DatabaseReactor");
        application->databaseReactor->WatchOpenDrawings();
        LogDebug("InitApplication", L"Add DatabaseReactor done");
    }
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
