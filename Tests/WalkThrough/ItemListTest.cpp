// The list of the item editor, under the real mouse: a name too long for the list is shown whole while the mouse is
// on it, and a click there chooses it.
#include <gmock/gmock.h>

#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Desktop.h"
#include "Tests/WalkThrough/WalkThrough.h"

namespace {

using ItemList = WalkThrough;

constexpr int kFile = 260, kName = 258, kNames = 264;
const std::wstring kItemFile = L"C:\\Users\\User\\Documents\\items.qor";
const std::wstring kLongName = L"Балка перекрытия Б-1 с опорными столиками и рёбрами жёсткости";

// The rectangle is in the list's client coordinates, the ones MoveMouse takes together with the
// control. The list has to be open, so the steps call this only after ExpectWindowWith(kNames).
CRect ItemRect(int index) {
    CRect rect;
    WalkThrough::Control(kNames)->SendMessage(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// The tip is known by its extended style, WS_EX_TRANSPARENT, and by being visible. Null means that
// no such window is up.
const CWnd* ShownTip() {
    for (const CWnd* window : TopLevelWindows()) {
        if ((window->GetExStyle() & WS_EX_TRANSPARENT) && window->IsWindowVisible()) return window;
    }
    return nullptr;
}

TEST_P(ItemList, ALongNameIsShownWholeUnderTheMouseAndChosenThroughItsTip) {
    // Three items of six lines, each closed by a slash. The long name is the second, so the steps
    // below look for it at index 1.
    ASSERT_TRUE(os::WriteTextFile(kItemFile, L"К-1\n/A-III\nГОСТ 5781-82\n%%c10\n1.5\n/\n" + kLongName +
                                                 L"\n/A-III\nГОСТ 5781-82\n%%c12\n2\n/\nа-2\n/A-I\n\n%%c6\n0.2\n/\n"));
    Command("REDKGI_QN");
    ExpectWindowWith(kNames);
    Fill(kFile, kItemFile);
    Then([] { MoveMouse(*Control(kNames), Control(kNames)->GetClientRect().CenterPoint(), "click 1"); });
    Expect([] { return Control(kNames)->SendMessage(LB_GETCOUNT) == 3; });
    // The pointer rests on the last row first, so that it comes to the long name from another row.
    Then([] { MoveMouse(*Control(kNames), ItemRect(2).CenterPoint(), ""); });
    Then([] { MoveMouse(*Control(kNames), ItemRect(1).CenterPoint(), ""); });
    Expect([] { return ShownTip() != nullptr; });
    Checkpoint("tip");
    // The tip came up under the mouse, and stays.
    Xdo("sleep 0.3");
    // Wider than the row means that the name no longer has to fit the list.
    Expect([] { return ShownTip() != nullptr && ShownTip()->GetWindowRect().Width() > ItemRect(1).Width(); });
    // The pointer has not moved, so this click lands where the tip is shown.
    Xdo("click 1");
    Expect([] { return Control(kNames)->SendMessage(LB_GETCURSEL) == 1 && Control(kName)->GetWindowText() == kLongName; });
    Then([] { MoveMouse(*Control(kNames), ItemRect(2).CenterPoint(), ""); });
    Expect([] { return ShownTip() == nullptr; });
    Checkpoint("chosen");
    Key("Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(ItemList);

}  // namespace
