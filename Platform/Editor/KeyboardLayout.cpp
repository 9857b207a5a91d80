/*
 * Reads and switches the layout through the one installed backend, translating between language
 * numbers and places in the backend's list. Without a backend both calls give 0 and print nothing.
 */
#include "Platform/Editor/KeyboardLayout.h"

#include <algorithm>

#include "Platform/Editor/CommandLine.h"

namespace {

KeyboardBackend* keyboard = nullptr;
// Shared by all the reasons: once one is printed, the others stay silent too, until a backend is
// set again.
bool toldWhy = false;

void TellOnce(const std::wstring& why) {
    if (toldWhy) return;
    toldWhy = true;
    gcutPrint(L"\nРаскладку клавиатуры переключить нельзя: " + why + L".");
}

}  // namespace

HKL GetKeyboardLayout() {
    if (!keyboard) return 0;
    const std::vector<HKL> layouts = keyboard->Layouts();
    const int active = keyboard->Active();
    // A place outside the list, such as -1, counts as not known.
    return active >= 0 && active < static_cast<int>(layouts.size()) ? layouts[active] : 0;
}

HKL ActivateKeyboardLayout(HKL layout) {
    if (!keyboard || layout == 0) return 0;
    if (const std::wstring obstacle = keyboard->Obstacle(); !obstacle.empty()) {
        TellOnce(obstacle);
        return 0;
    }
    const std::vector<HKL> layouts = keyboard->Layouts();
    const auto place = std::ranges::find(layouts, layout);
    if (layouts.size() < 2) {
        TellOnce(L"у клавиатуры одна раскладка");
        return 0;
    }
    if (place == layouts.end()) {
        TellOnce(layout == kLayoutUkrainian ? L"у клавиатуры нет украинской раскладки"
                 : layout == kLayoutRussian ? L"у клавиатуры нет русской раскладки"
                                            : L"у клавиатуры нет латинской раскладки");
        return 0;
    }
    // Must be read before the switch, which changes the answer.
    const HKL previous = GetKeyboardLayout();
    if (!keyboard->Activate(static_cast<int>(place - layouts.begin()))) return 0;
    // When the previous layout is not known, the new one stands in for it, since 0 would mean
    // failure.
    return previous ? previous : layout;
}

void SetKeyboardBackend(KeyboardBackend* backend) {
    keyboard = backend;
    toldWhy = false;
}
