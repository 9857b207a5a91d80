/*
 * Sets up the process-wide parts of the editor for one session and takes them down in a fixed
 * order. The constructor installs the idle work and the handlers through which lower layers
 * report. `Stop` ends what needs living drawings and modules, and the destructor calls it before
 * clearing the remaining shared state.
 */
#include "Platform/Editor/RunningEditor.h"

#include "Platform/Database/Reactors.h"
#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Commands.h"
#include "Platform/Editor/Internal/Dispatcher.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/FedCommand.h"
#include "Platform/Editor/Internal/HostSettings.h"
#include "Platform/Editor/Internal/InputQueue.h"
#include "Platform/Editor/Internal/LoadedModules.h"
#include "Platform/Editor/Internal/MainFrame.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Os/Fonts.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Registry.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"

using namespace editor;

namespace {

bool DoIdleWork() {
    if (TheDispatcher().Step()) return true;
    // Reached only when the dispatcher had no step to take, so changes made over a run of steps
    // are published together after it.
    for (GcApDocument* document : gcDocManager().documents()) document->state().changes.Publish();
    return false;
}

void ReportReactorFailure(const char* what) {
    gcedReportFailure(Format(L"Внутренняя ошибка в реакторе: %s", what));
    // A failure in a reactor also fails the command that is running; one in a window handler is
    // only reported.
    FailActiveCommand();
}

void ReportHandlerFailure(const std::string& what) {
    gcedReportFailure(Format(L"Внутренняя ошибка в обработчике окна: %s", what));
}

// While the drawings are still there, for a dialog stores its settings in them as it closes.
void CloseDialogs(const CWnd& frame) {
    // The handles are gathered first, because destroying windows while walking the list of them
    // would change it underfoot.
    std::vector<HWND> windows;
    for (const CWnd* window : TopLevelWindows())
        if (window != &frame) windows.push_back(window->GetSafeHwnd());
    for (const HWND window : windows)
        if (window) RunGuarded([&] { window.Get()->DestroyWindow(); });
}

}  // namespace

RunningEditor::RunningEditor() : frame_(std::make_unique<MainFrame>()), idleWork_(AddIdleHandler(DoIdleWork)) {
    LoadHostSettings();
    SetReactorFailureHandler(ReportReactorFailure);
    SetExceptionReporter(ReportHandlerFailure);
    os::SetRegistryFailureHandler([](std::wstring_view message) { MessageBox(message, MB_OK | MB_ICONWARNING); });
    os::SetFontNoticeHandler([](std::wstring_view message) { PrintLine(message); });
    SetDefaultFileFolder([] {
        const GcApDocument* document = curDoc();
        // With no drawing, or one not yet named, there is no folder to offer and the text is
        // empty.
        return document && document->isNamed() ? os::ParentFolder(document->fileName()) : std::wstring();
    });
}

void RunningEditor::RunQueuedText() {
    // Runs the steps on the spot until none is left, without the publishing that idle work does.
    while (TheDispatcher().Step()) {
    }
}

void RunningEditor::Stop() {
    // The flag is set before the work, so a repeated call, such as the destructor's after an
    // explicit Stop, does nothing.
    if (std::exchange(stopped_, true)) return;
    idleWork_ = {};
    FedCommand::CancelSuspended();
    CloseDialogs(*frame_);
    gcDocManager().discardAllDocuments();
    // Modules are stopped after the drawings are discarded, so they are still running while the
    // documents go.
    StopAllModules();
}

RunningEditor::~RunningEditor() {
    Stop();
    gcedRegCmds().clear();
    SetLispHooks({}, {});
    TheDispatcher() = {};
    UserInputQueue().Clear();
    SetInteractive(false);
    frame_.reset();
    ResetWindows();
    // Commands, LISP hooks and windows can refer to code in a module, so they are gone before the
    // modules are released.
    ReleaseAllModules();
    // The failure handlers are removed only now, so that failures during the steps above still
    // have somewhere to go.
    SetReactorFailureHandler({});
    SetExceptionReporter({});
    os::SetRegistryFailureHandler({});
    os::SetFontNoticeHandler({});
    SetDefaultFileFolder({});
}
