// The entry point of the specification module: what is set up when it is loaded, and taken down when it goes.
#include "Platform/Database/Database.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/ModuleSupport.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Cables/CableCommands.h"
#include "Tabulon/Cables/CableRecalc.h"
#include "Tabulon/Core/CommandTable.h"
#include "Tabulon/Core/DatabaseReactor.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Core/EditorReactor.h"
#include "Tabulon/Core/MessageFilter.h"
#include "Tabulon/Core/PropertyAdmin.h"
#include "Tabulon/Core/ScalePane.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Items/ItemCommands.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/Sheets/TakeOffSheetSource.h"

namespace tabulon {
namespace {

std::unique_ptr<qnDatabaseReactor> gDatabaseReactor;
// Both hooks last as long as these objects hold them; UnloadApplication assigns empty ones to let
// go.
LoopHook gMessageFilter;
LoopHook gObjectMenu;

// Without a text as first argument no string is returned.
void GetAbsPathLisp(const LispArguments& arguments) {
    if (const auto path = LispTextArgument(arguments, 0)) gcedRetStr(SystemUtil::MakePathAbsoluteFromDrawing(*path));
}

// Serves both registration and dispatch in gcrxEntryPoint, so a new function needs just a row
// here.
constexpr LispFunction LispFunctionTable[] = {{L"GETABSPATH_QN", GetAbsPathLisp}};

void InitApplication() {
    LogInfo("InitApplication");
    // Precedes the message filter, which consults this setting at a double click.
    ReadDblClickSetting();
    LogInfo("InitApplication", L"AddCommands");
    AddCommands();
    LogInfo("InitApplication", L"acedRegisterFilterWinMsg");
    gMessageFilter = AddMessageFilter(QuorinMessageFilter);
    StartDocDataManager();
    LogInfo("InitApplication", L"Create qnPosEntityReactor");
    // The two object reactors exist before the editor and database reactors, which pass events to
    // them. qnDatabaseReactor uses gPosEntityReactor without a test for null, and qnEditorReactor
    // registers itself in its constructor.
    gPosEntityReactor = std::make_unique<qnPosEntityReactor>();
    LogInfo("InitApplication", L"Create qnIzdEntityReactor");
    gIzdEntityReactor = std::make_unique<qnEntityReactor>();
    LogInfo("InitApplication", L"Create qnEditorReactor");
    gEditorReactor = std::make_unique<qnEditorReactor>();
    if (gcdbWorkingDatabase()) qnEditorReactor::AddQuorinReactors();
    LogInfo("InitApplication", L"Create qnDatabaseReactor");
    gDatabaseReactor = std::make_unique<qnDatabaseReactor>();
    StartItems();
    // Until these are set, the editor reactor simply skips the corresponding work.
    gUpkeepLinks.updateSpecifications = &CDialogMain::DoUpdateSpecification;
    gUpkeepLinks.recalcCables = RecalcElData;
    InstallTakeOffSheets();
    gObjectMenu = AddObjectMenuItems(ObjectMenuItems);
    AddScalePane();
    LogInfo("InitApplication", L"EndInit");
}

// The windows go first, while the drawing data and the reactors they may use still exist.
void UnloadApplication() {
    CloseTakeOff();
    CloseRowEditor();
    CloseCableLists();
    gUpkeepLinks.recalcCables = {};
    RemoveScalePane();
    gMessageFilter = {};
    gObjectMenu = {};
    // The sources of events go before the object reactors they call; the other way round, a late
    // event could reach a null gPosEntityReactor.
    gEditorReactor.reset();
    gDatabaseReactor.reset();
    gIzdEntityReactor.reset();
    gPosEntityReactor.reset();
    StopDocDataManager();
    RemoveCommands();
}

}  // namespace
}  // namespace tabulon

// Messages without a case are ignored, and the result is 0 for all of them.
int gcrxEntryPoint(AppMessage message) {
    using namespace tabulon;
    switch (message) {
        case kInitAppMsg:
            LogDebug("gcrxEntryPoint");
            // Encloses the life of the module: set up before InitApplication, taken down after
            // UnloadApplication.
            PropertyAdmin::initialize();
            InitApplication();
            break;
        case kUnloadAppMsg:
            UnloadApplication();
            PropertyAdmin::uninitialize();
            break;
        case kLoadDwgMsg: funcload(LispFunctionTable); break;
        case kInvkSubrMsg: dofun(LispFunctionTable); break;
    }
    return 0;
}
