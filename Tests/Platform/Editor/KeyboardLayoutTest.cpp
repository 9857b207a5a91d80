/*
 * Checks layout switching against a fake desktop keyboard. The fixture installs FakeKeyboard as
 * the backend and defines the command RUSSIAN, which asks for the Russian layout and keeps what
 * ActivateKeyboardLayout returns. The tests compare that value, the fake's active place and the
 * printed message.
 */
#include "Platform/Editor/KeyboardLayout.h"
#include "Tests/Support/HostTest.h"

namespace {

// A desktop keyboard with the layouts it is given.
struct FakeKeyboard : KeyboardBackend {
    std::vector<HKL> Layouts() override { return layouts; }
    int Active() override { return active; }
    bool Activate(int place) override {
        active = place;
        return true;
    }
    std::wstring Obstacle() override { return obstacle; }

    std::vector<HKL> layouts;
    // A place in layouts, counted from 0, not a layout handle.
    int active = 0;
    std::wstring obstacle;
};

struct KeyboardLayout : HostTest {
    KeyboardLayout() {
        SetKeyboardBackend(&keyboard);
        DefineCommand(L"RUSSIAN", [this] { previous = ActivateKeyboardLayout(kLayoutRussian); });
    }
    // The backend is a pointer to a member of this fixture, so it is withdrawn before the member
    // is destroyed.
    ~KeyboardLayout() override { SetKeyboardBackend(nullptr); }

    FakeKeyboard keyboard;
    HKL previous = 0;
};

TEST_F(KeyboardLayout, SwitchesAmongTheDesktopsLayoutsAndGivesTheOldOneBack) {
    keyboard.layouts = {kLayoutEnglish, kLayoutUkrainian, kLayoutRussian};
    EXPECT_THAT(Run(L"RUSSIAN"), Not(HasSubstr(L"Раскладку")));
    EXPECT_EQ(keyboard.active, 2);
    EXPECT_EQ(previous, kLayoutEnglish);
    // Each call returns the layout it replaces: first English, now Russian, while the active place
    // goes from 2 back to 0.
    EXPECT_EQ(ActivateKeyboardLayout(previous), kLayoutRussian);
    EXPECT_EQ(keyboard.active, 0);
}

// What cannot be switched is said once, and nothing is switched then.
TEST_F(KeyboardLayout, SaysOnceWhyTheLayoutCannotBeSwitched) {
    const struct {
        std::vector<HKL> layouts;
        std::wstring obstacle;
        std::wstring message;
    } cases[] = {
        {{kLayoutEnglish}, L"", L"Раскладку клавиатуры переключить нельзя: у клавиатуры одна раскладка."},
        {{kLayoutEnglish, kLayoutUkrainian}, L"", L"у клавиатуры нет русской раскладки."},
        {{kLayoutEnglish, kLayoutRussian},
         L"на рабочем столе Wayland её выбирает сам рабочий стол",
         L"на рабочем столе Wayland её выбирает сам рабочий стол."},
    };
    for (const auto& [layouts, obstacle, message] : cases) {
        // Installing the backend again starts the case afresh: the second run within a case is
        // silent, yet the next case must speak again.
        SetKeyboardBackend(&keyboard);
        keyboard.layouts = layouts;
        keyboard.obstacle = obstacle;
        EXPECT_THAT(Run(L"RUSSIAN"), HasSubstr(message));
        EXPECT_THAT(Run(L"RUSSIAN"), Not(HasSubstr(L"Раскладку")));
        // A failed switch returns 0 and leaves the active place alone, even in the last case,
        // where a Russian layout exists but the obstacle forbids it.
        EXPECT_EQ(previous, 0);
        EXPECT_EQ(keyboard.active, 0);
    }
}

}  // namespace
