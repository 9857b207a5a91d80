// The entry point of the calculator module, and what it listens to while it is loaded.
#include "Calculator/Core/CommandTable.h"
#include "Calculator/Properties/DialogAnchor.h"
#include "Calculator/Updatable/FieldProcessor.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/Reactors.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace calculator {
namespace {

// Brings the updatable texts up to date before a command that should see fresh values, and closes the anchor manager
// before its list can go stale.
class qnEditorReactor : public GcEditorReactor, public GcApDocManagerReactor {
public:
    qnEditorReactor() {
        gcedEditor().addReactor(this);
        gcDocManager().addReactor(this);
    }

    void documentToBeActivated(GcApDocument*) override { CloseAnchorManager(); }
    void documentToBeDestroyed(GcApDocument*) override { CloseAnchorManager(); }

    void commandWillStart(const std::wstring& command) override {
        CloseAnchorManager();
        if (!curDoc() || !CDrawEntity::CheckIsUpdateFields(command)) return;
        CFieldProcessor(command == L"UF" ? FieldSelection::kAskUser : FieldSelection::kWholeDrawing).UpdateFields();
    }
};

// Ctrl and a double click on an object open its anchor, or else its calculation property.
bool CalculatorMessageFilter(const MSG& message) {
    if (message.message != WM_LBUTTONDBLCLK || message.hwnd != gcedGetDrawingView()->GetSafeHwnd()) return false;
    if (!IsKeyDown(VK_CONTROL) || CDrawEntity::GetCmdActive() != 0) return false;
    const GcDbObject* object = Peek(CDrawEntity::GetPickfirstEntity());
    if (!object) return false;
    gcDocManager().sendStringToExecute(curDoc(), object->hasXData(kAnchorApp) ? L"ANC_QN " : L"CP_QN ");
    return true;
}

std::unique_ptr<qnEditorReactor> g_reactor;
LoopHook g_messageFilter;

void InitApplication() {
    AddCommands();
    if (CDrawEntity::GetSettingInt(L"Settings", L"CPDbl") != 0)
        g_messageFilter = AddMessageFilter(CalculatorMessageFilter);
    LogInfo("InitApplication", L"Create qnEditorReactor");
    g_reactor = std::make_unique<qnEditorReactor>();
}

void UnloadApplication() {
    g_messageFilter = {};
    ReleaseAnchorManager();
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
