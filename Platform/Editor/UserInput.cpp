/*
 * Connects the host's windows with the prompts: it reports what is being asked for, and turns
 * typed lines, clicks and keys into entries of the input queue or messages to the drawing view.
 * Mouse points arrive in world coordinates and are queued in UCS ones.
 */
#include "Platform/Editor/UserInput.h"

#include "Platform/Editor/Display.h"
#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Dispatcher.h"
#include "Platform/Editor/Internal/Grips.h"
#include "Platform/Editor/Internal/InputQueue.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Internal/Preselection.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Wnd.h"

using namespace editor;

namespace {

// Input that comes while nothing is expected is dropped, so that it does not answer a later prompt
// by accident.
void PushMouse(Input input) {
    if (CurrentlyExpectedInput() == ExpectedInput::kNothing) return;
    input.point = gcedTrans(input.point, kWcs, kUcs);
    input.opposite = gcedTrans(input.opposite, kWcs, kUcs);
    UserInputQueue().Push(std::move(input));
}

void DeliverToView(UINT message, WPARAM wParam) {
    DeliverMessage({gcedGetDrawingView()->GetSafeHwnd(), message, wParam});
}

}  // namespace

// A listening prompt comes first; without one, an idle dispatcher means that a command can be
// given.
ExpectedInput CurrentlyExpectedInput() {
    if (IsPromptListening()) return WaitingPrompt()->expected;
    return Dispatcher::IsIdle() ? ExpectedInput::kCommand : ExpectedInput::kNothing;
}

std::wstring CurrentPrompt() {
    if (UserInputQueue().HasUnfinishedLisp()) return L"(_> ";
    // Prompts start with a line break for the command line, as "\nПервый угол: " does; shown alone
    // they do without it.
    if (const PromptRequest* request = WaitingPrompt()) return TrimLeft(request->prompt, L"\n");
    return std::wstring(Dispatcher::IsIdle() ? kCommandPrompt : L"");
}

std::wstring LastTypedCommand() {
    const auto& recent = TheDispatcher().RecentCommands();
    return recent.empty() ? L"" : recent.front();
}

std::vector<std::wstring> RecentCommands() {
    return {TheDispatcher().RecentCommands().begin(), TheDispatcher().RecentCommands().end()};
}

std::vector<std::wstring> CurrentKeywords() {
    const PromptRequest* request = WaitingPrompt();
    // Only the words ahead of the underscore: "Рамка Все _Window ALl" gives "Рамка" and "Все".
    return request ? Tokenize(Before(request->keywords, L"_"), L" ") : std::vector<std::wstring>();
}

void TypeLine(std::wstring_view text) {
    // Lisp is taken when no prompt is listening, or when the one that is reads single tokens.
    const bool takesLisp = !IsPromptListening() || WaitingPrompt()->textMode == TextMode::kToken;
    UserInputQueue().PushLine(text, takesLisp);
    NotifyObservers(&EditorObserver::OnPromptChanged);
}

void PressEscape() {
    DeliverToView(WM_KEYDOWN, VK_ESCAPE);
    // The key comes up when the command that it cancels has ended.
    gcedGetDrawingView()->PostMessage(WM_KEYUP, VK_ESCAPE);
}

void MoveCursor(const GcGePoint3d& point) {
    // Moves are queued only for a prompt that wants a point; otherwise the position is just
    // remembered.
    if (CurrentlyExpectedInput() == ExpectedInput::kPoint) {
        PushMouse({.kind = Input::kMove, .point = point});
    } else {
        RememberCursor(gcedTrans(point, kWcs, kUcs));
    }
}

void ClickAt(const GcGePoint3d& point, const ClickOptions& options) {
    PushMouse({.kind = Input::kClick, .point = point, .click = options});
}

void DoubleClickAt(const GcGePoint3d& point) {
    // Done before the message goes out, so that whoever handles the double click finds the entity
    // pre-selected. At other prompts the selection is left alone.
    if (CurrentlyExpectedInput() == ExpectedInput::kCommand) Preselect({gcedEntityAt(gcedTrans(point, kWcs, kUcs))});
    DeliverToView(WM_LBUTTONDBLCLK, GetMouseFlags());
}

void SelectByBox(const GcGePoint3d& from, const GcGePoint3d& to) {
    PushMouse({.kind = Input::kBox, .point = from, .opposite = to});
}

bool DragGrip(const GcGePoint3d& from, const GcGePoint3d& to) {
    if (CurrentlyExpectedInput() != ExpectedInput::kCommand) return false;
    const GcGePoint3d point = gcedTrans(from, kWcs, kUcs);
    // Grips of the present pre-selection win. Otherwise the drawing is searched from its last
    // entity back, and the first with a grip at the point is pre-selected alone.
    if (!GripAt(gcedSSGetFirst(), point)) {
        const SelectionSet all = gcdbEntitiesAfter({});
        const auto holder = std::find_if(all.rbegin(), all.rend(), [&](auto id) { return GripAt({id}, point); });
        if (holder == all.rend()) return false;
        Preselect({*holder});
    }
    // The first click takes the grip and the second sets it down. Both get the world points, since
    // PushMouse converts them; passing the converted point would convert it twice.
    ClickAt(from);
    ClickAt(to);
    return true;
}
