// Holds the orthogonal mode of the drawing on or off while a symbol is placed.
#pragma once

#include "Platform/Editor/SystemVariables.h"

class OrthoModeScope {
public:
    explicit OrthoModeScope(bool on) { gcedSetVar(kVariable, on ? 1 : 0); }
    ~OrthoModeScope() { gcedSetVar(kVariable, previous_); }
    OrthoModeScope(const OrthoModeScope&) = delete;
    OrthoModeScope& operator=(const OrthoModeScope&) = delete;

private:
    static constexpr std::wstring_view kVariable = L"ORTHOMODE";
    int previous_ = gcedGetVarInt(kVariable);
};
