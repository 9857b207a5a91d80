/*
 * Translates Qt's key events into the window layer's key codes and passes on which modifiers and
 * mouse buttons are down. A KeyStroke first settles the Latin key and then looks up the VK_ code
 * for it, so shortcuts do not depend on the layout, while the typed text is kept as it came.
 */
#include "Platform/Qt/Keys.h"

#include "Platform/Windows/Desktop.h"

namespace view {
namespace {

// Ctrl+C must work in the Russian layout too, so other alphabets go by the place of the key (X11 key codes).
int LatinKey(const QKeyEvent& event) {
    // Codes below the first bound are plain ASCII, and those from Key_Escape on are keys without a
    // character; only the letters between them go by place.
    if (event.key() < Qt::Key_nobreakspace || event.key() >= Qt::Key_Escape) return event.key();
    constexpr std::pair<quint32, std::string_view> kRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const auto& [first, letters] : kRows) {
        // The subtraction is unsigned: a code below the row's first wraps to a huge number and
        // fails the same test. Code 54 is 2 in the last row, a C.
        if (event.nativeScanCode() - first < letters.size()) return letters[event.nativeScanCode() - first];
    }
    return event.key();
}

UINT VirtualKey(int key, Qt::KeyboardModifiers modifiers) {
    // Qt and the VK_ codes both use the ASCII value for digits and capital letters.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
    if (modifiers.testFlag(Qt::KeypadModifier) && key == Qt::Key_Plus) return VK_ADD;
    if (modifiers.testFlag(Qt::KeypadModifier) && key == Qt::Key_Minus) return VK_SUBTRACT;

    // Qt reports Shift+Tab as a key of its own, Key_Backtab; Shift itself is known from the
    // modifiers.
    static const std::map<int, UINT> kNamed{
        {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
        {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
        {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Menu, VK_APPS}};
    const auto found = kNamed.find(key);
    return found == kNamed.end() ? 0 : found->second;
}

}  // namespace

// key is worked out from qtKey, so qtKey must stay declared before it in the struct.
KeyStroke::KeyStroke(const QKeyEvent& event)
    : qtKey(LatinKey(event)),
      key(VirtualKey(qtKey, event.modifiers())),
      modifiers(event.modifiers()),
      text(event.text()) {}

wchar_t KeyStroke::Character() const {
    if (text.isEmpty() || !text.front().isPrint() || modifiers & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    return text.front().unicode();
}

// Keys that are not in the flags are set as released, so a release that went unseen is made good
// by the next event.
void SetModifierKeys(Qt::KeyboardModifiers modifiers) {
    SetKeyDown(VK_SHIFT, modifiers.testFlag(Qt::ShiftModifier));
    SetKeyDown(VK_CONTROL, modifiers.testFlag(Qt::ControlModifier));
    SetKeyDown(VK_MENU, modifiers.testFlag(Qt::AltModifier));
}

void SetMouseButtons(Qt::MouseButtons buttons) {
    SetKeyDown(VK_LBUTTON, buttons.testFlag(Qt::LeftButton));
    SetKeyDown(VK_RBUTTON, buttons.testFlag(Qt::RightButton));
    SetKeyDown(VK_MBUTTON, buttons.testFlag(Qt::MiddleButton));
}

}  // namespace view
