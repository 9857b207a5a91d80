/*
 * Walks the visible controls of a dialog and writes a line for each layout fault: a control that
 * leaves the client area, a caption that needs more room than it has, or two controls that
 * intersect where neither may hold the other. Child dialogs are checked by recursion, each against
 * its own client area. Captions are measured with the font of their control, so the verdict
 * depends on the fonts at hand. A separate function saves a picture of a window when the
 * environment asks for it.
 */
#include "Tests/Support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/TextFormat.h"
#include "Platform/Windows/Wnd.h"

namespace {

// What the widgets need beside the text.
constexpr int kButtonMargins = 6;
constexpr int kCheckMarkWidth = 18;
constexpr int kGroupMargins = 12;

bool IsGroupFrame(const CWnd& control) {
    // The button type is a number in the low bits, not a set of flags, so it is masked out and
    // compared as a whole.
    return control.Kind() == WindowKind::Button && (control.GetStyle() & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Holds(const CRect& outer, const CRect& inner) {
    // The union grows beyond outer as soon as inner reaches past one of its edges; edges that just
    // touch still count as held.
    return (outer | inner) == outer;
}

std::wstring NameOf(const CWnd& control) {
    const bool hasCaption = control.Kind() == WindowKind::Static || control.Kind() == WindowKind::Button;
    return std::to_wstring(control.GetDlgCtrlID()) + (hasCaption ? L" \"" + control.GetWindowText() + L"\"" : L"");
}

bool TextFits(const CWnd& control, unsigned format, int margins) {
    const CSize room{control.GetClientRect().Width() - margins, control.GetClientRect().Height()};
    // The margins narrow the width only: a client area 50 wide leaves 44 for a push button's
    // caption. With DT_WORDBREAK that width is where lines wrap, so the height usually decides.
    const CSize needed = MeasureText(control.GetFont(), control.GetWindowText(), format, room.cx);
    return needed.cx <= room.cx && needed.cy <= room.cy;
}

bool CaptionFits(const CWnd& control) {
    if (control.GetWindowText().empty()) return true;
    if (control.Kind() == WindowKind::Static) {
        return TextFits(
            control,
            (control.HasStyle(SS_WORDWRAP) ? DT_WORDBREAK : 0u) | (control.HasStyle(SS_NOPREFIX) ? DT_NOPREFIX : 0u),
            0);
    }
    if (control.Kind() != WindowKind::Button) return true;
    if (IsGroupFrame(control)) return TextFits(control, DT_SINGLELINE, kGroupMargins);
    const UINT type = control.GetStyle() & BS_TYPEMASK;
    const bool hasMark =
        type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_OWNERDRAW && !control.HasStyle(BS_PUSHLIKE);
    return TextFits(control, control.HasStyle(BS_MULTILINE) ? DT_WORDBREAK : 0u,
                    hasMark ? kCheckMarkWidth : kButtonMargins);
}

// A group frame may hold other controls, and a tab control its pages.
bool MayHold(const CWnd& outer, const CWnd& inner) {
    return (IsGroupFrame(outer) || inner.Kind() == WindowKind::Dialog) &&
           Holds(outer.GetRectInParent(), inner.GetRectInParent());
}

bool Overlap(const CWnd& a, const CWnd& b) {
    return !(a.GetRectInParent() & b.GetRectInParent()).IsRectEmpty() && !MayHold(a, b) && !MayHold(b, a);
}

}  // namespace

std::wstring FindLayoutFaults(const CWnd& dialog) {
    std::vector<CWnd*> controls = dialog.GetChildren();
    // Hidden controls go first, so that one sharing its place with a shown control is not
    // reported.
    std::erase_if(controls, [](const CWnd* control) { return !control->HasStyle(WS_VISIBLE); });

    std::wstring faults;
    // A child dialog reached by the recursion has a parent and skips this check.
    if (!dialog.GetParent() && dialog.GetWindowRect().Width() < TitleBarWidth(dialog.GetWindowText()))
        faults += L"the title bar is too small for \"" + dialog.GetWindowText() + L"\"\n";
    for (size_t i = 0; i < controls.size(); ++i) {
        const CWnd& control = *controls[i];
        if (!Holds(dialog.GetClientRect(), control.GetRectInParent())) faults += NameOf(control) + L" sticks out\n";
        if (!CaptionFits(control)) faults += NameOf(control) + L" is too small for its caption\n";
        // Starting behind the current control compares each pair once.
        for (size_t other = i + 1; other < controls.size(); ++other) {
            if (Overlap(control, *controls[other]))
                faults += NameOf(control) + L" overlaps " + NameOf(*controls[other]) + L"\n";
        }
        if (control.Kind() == WindowKind::Dialog) faults += FindLayoutFaults(control);
    }
    return faults;
}

void SaveForReview(CWnd& window, const std::wstring& name) {
    const char* variable = std::getenv("QUORIN_PICTURES");
    if (!variable) return;
    const std::wstring folder = FromUtf8(variable);
    EXPECT_TRUE(os::CreateFolder(folder) && SaveWindowPicture(window, folder + L"/" + name + L".png"));
}
