/*
 * Reads and switches the keyboard layouts of an X server through XKB, over a connection of its own
 * that stays open as long as the backend object. The layouts come from the name of the server's
 * symbols map, which is parsed into one language per group. A layout's place in that list is its
 * group number counted from 0, and Active and Activate use the same number.
 */
#include "Platform/Qt/XkbKeyboard.h"

// Xlib's macros (None, Bool, Status ...) clash with Qt's names, so this file includes no Qt.
#include <X11/XKBlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Editor/KeyboardLayout.h"

namespace {

// By the names of the layouts in xkeyboard-config.
HKL LanguageOf(std::string_view layout, int place) {
    constexpr std::pair<std::string_view, HKL> kLanguages[] = {
        {"us", kLayoutEnglish}, {"ru", kLayoutRussian}, {"ua", kLayoutUkrainian},
        {"gb", 0x809},          {"de", 0x407},          {"fr", 0x40C},
        {"by", 0x423},          {"kz", 0x43F}};
    for (const auto& [name, language] : kLanguages)
        if (name == layout) return language;
    // An unlisted layout gets a value made from its place, so two unknown ones in different groups
    // remain distinct.
    return static_cast<HKL>(kLayoutOther + place);
}

// The map's symbols read "pc+us+ru:2+inet(evdev)": the first layout, then the others with their group number.
std::vector<HKL> LayoutsOf(std::string_view symbols) {
    // For "pc+us+ru:2+inet(evdev)", "pc" is skipped without counting as the first layout, "us"
    // takes group 1, "ru:2" takes group 2, and "inet" gets group 0 and is dropped. The result is
    // English, Russian. A group that is passed over stays in the list as 0, so that later places
    // still match their groups.
    std::vector<HKL> layouts;
    bool hasFirst = false;
    for (size_t start = 0; start <= symbols.size();) {
        const size_t end = std::min(symbols.find('+', start), symbols.size());
        std::string_view token = symbols.substr(start, end - start);
        start = end + 1;
        const size_t colon = token.find(':');
        const int group =
            colon == token.npos ? (hasFirst ? 0 : 1) : std::atoi(std::string(token.substr(colon + 1)).c_str());
        // A variant in brackets is cut off as well: "us(intl):2" becomes "us".
        token = token.substr(0, std::min(token.find('('), colon));
        if (group < 1 || group > XkbNumKbdGroups || token.empty() || token.starts_with("pc")) continue;
        hasFirst = true;
        if (layouts.size() < static_cast<size_t>(group)) layouts.resize(group, 0);
        layouts[group - 1] = LanguageOf(token, group - 1);
    }
    return layouts;
}

class XkbGroups : public KeyboardBackend {
public:
    XkbGroups() {
        int major = XkbMajorVersion;
        int minor = XkbMinorVersion;
        int reason = 0;
        // A null name means the display in the DISPLAY variable. On failure display_ stays null,
        // which each method checks for.
        display_ = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
    }
    ~XkbGroups() override {
        if (display_) XCloseDisplay(display_);
    }

    std::vector<HKL> Layouts() override {
        if (!display_) return {};
        XkbDescPtr keyboard = XkbAllocKeyboard();
        std::vector<HKL> layouts;
        if (keyboard && XkbGetNames(display_, XkbSymbolsNameMask, keyboard) == Success && keyboard->names &&
            keyboard->names->symbols) {
            char* symbols = XGetAtomName(display_, keyboard->names->symbols);
            if (symbols) layouts = LayoutsOf(symbols);
            XFree(symbols);
        }
        if (keyboard) XkbFreeKeyboard(keyboard, 0, True);
        return layouts;
    }

    int Active() override {
        XkbStateRec state{};
        if (!display_ || XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return -1;
        // The locked group is the one that lasts; the effective group would also include a shift
        // held down for the moment.
        return state.locked_group;
    }

    bool Activate(int place) override {
        if (!display_ || !XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(place))) return false;
        // XkbLockGroup only queues a request, so its result does not tell whether the group
        // changed. XSync waits for the server to handle it, and the state is then read back.
        XSync(display_, False);
        return Active() == place;
    }

    std::wstring Obstacle() override {
        // Under Wayland the X server is a guest whose keyboard follows the compositor's, not the other way round.
        const char* session = std::getenv("XDG_SESSION_TYPE");
        // Either variable is enough. This comes before the check of display_, because an X
        // connection can open under Wayland too.
        if (std::getenv("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0))
            return L"на рабочем столе Wayland её выбирает сам рабочий стол";
        if (!display_) return L"у X-сервера нет расширения XKB";
        return {};
    }

private:
    Display* display_ = nullptr;
};

}  // namespace

void InstallXkbKeyboard() {
    // Static, so the pointer handed over stays valid after this function returns, and a second
    // call passes the same object.
    static XkbGroups keyboard;
    SetKeyboardBackend(&keyboard);
}
