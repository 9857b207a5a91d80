// Keyboard layouts, named as the product names them: by language, 0x409 US English, 0x419 Russian, 0x422 Ukrainian.
//
// The desktop's keyboard has layouts of its own (on X11, the groups of its XKB map); the product can only choose among
// them. Where the desktop offers none to choose, the command line says so once and every switch is refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using HKL = std::uint16_t;  // the language of a layout; 0 is none

inline constexpr HKL kLayoutEnglish = 0x409;
inline constexpr HKL kLayoutRussian = 0x419;
inline constexpr HKL kLayoutUkrainian = 0x422;
inline constexpr HKL kLayoutOther = 0xF000;

// The layout in use, or 0 when it is not known.
HKL GetKeyboardLayout();
// Makes `layout` the active one. Returns the one that was active, or 0 when `layout` cannot be activated.
HKL ActivateKeyboardLayout(HKL layout);

class KeyboardBackend {
public:
    virtual ~KeyboardBackend() = default;
    // One entry per layout of the desktop, in its order. A layout of a language without a name here is 0xF000 plus
    // its place.
    virtual std::vector<HKL> Layouts() = 0;
    // The place of the active one among them.
    virtual int Active() = 0;
    virtual bool Activate(int place) = 0;
    // Why nothing can be switched, or empty when the layouts can be.
    virtual std::wstring Obstacle() { return {}; }
};

// Null, as it is without a display: no keyboard, and nothing to say about it.
void SetKeyboardBackend(KeyboardBackend* backend);
