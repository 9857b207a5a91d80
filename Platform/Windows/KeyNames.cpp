/*
 * Turns the written name of a key into a key code, the character it types and the modifiers held
 * with it. ParseKeyPress strips one modifier prefix at a time by calling itself on the rest, and
 * ParsePlainKey resolves what remains against the table, then as a single character, then as F1 to
 * F12. An unknown name comes back empty through every level.
 */
#include "Platform/Windows/KeyNames.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace {

struct NamedKey {
    std::wstring_view name;
    UINT key;
    wchar_t character = 0;
};

constexpr NamedKey kModifiers[] = {{L"Ctrl+", VK_CONTROL}, {L"Shift+", VK_SHIFT}, {L"Alt+", VK_MENU}};

constexpr NamedKey kKeys[] = {
    {L"Esc", VK_ESCAPE},
    {L"Enter", VK_RETURN, L'\r'},
    {L"Tab", VK_TAB},
    {L"Space", VK_SPACE, L' '},
    {L"Backspace", VK_BACK},
    {L"Delete", VK_DELETE},
    {L"Del", VK_DELETE},
    {L"Insert", VK_INSERT},
    {L"Home", VK_HOME},
    {L"End", VK_END},
    {L"PageUp", VK_PRIOR},
    {L"PageDown", VK_NEXT},
    {L"Left", VK_LEFT},
    {L"Up", VK_UP},
    {L"Right", VK_RIGHT},
    {L"Down", VK_DOWN},
    {L"Menu", VK_APPS},
    {L"Num+", VK_ADD, L'+'},
    {L"Num-", VK_SUBTRACT, L'-'},
};

std::optional<KeyPress> ParsePlainKey(std::wstring_view name) {
    for (const NamedKey& known : kKeys) {
        if (EqualsNoCase(name, known.name)) return KeyPress{known.key, known.character};
    }
    // A character without a key code here, such as "ж", gets key 0 and is carried by `character`
    // alone.
    if (name.size() == 1) {
        const wchar_t upper = ToUpper(name[0]);
        const bool hasCode = IsDigit(upper) || (upper >= L'A' && upper <= L'Z');
        return KeyPress{hasCode ? static_cast<UINT>(upper) : 0, name[0]};
    }
    const auto number = StartsWithNoCase(name, L"F") ? ParseInteger(name.substr(1)) : std::nullopt;
    // "F5" gives VK_F1 + 4; "F0" and "F13" are refused.
    if (!number || *number < 1 || *number > VK_F12 - VK_F1 + 1) return std::nullopt;
    return KeyPress{VK_F1 + static_cast<UINT>(*number) - 1};
}

}  // namespace

std::optional<KeyPress> ParseKeyPress(std::wstring_view name) {
    for (const NamedKey& modifier : kModifiers) {
        if (!StartsWithNoCase(name, modifier.name)) continue;
        std::optional<KeyPress> press = ParseKeyPress(name.substr(modifier.name.size()));
        if (press) {
            // Added on the way back, so the innermost comes first: "Ctrl+Shift+A" lists VK_SHIFT,
            // then VK_CONTROL.
            press->modifiers.push_back(modifier.key);
            press->character = modifier.key == VK_SHIFT ? ToUpper(press->character) : 0;
        }
        return press;
    }
    return ParsePlainKey(name);
}
