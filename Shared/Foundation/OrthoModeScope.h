// Holds the orthogonal mode of the drawing on or off while a symbol is placed.
#pragma once

#include "Shared/Foundation/DrawEntity.h"

class OrthoModeScope {
public:
    explicit OrthoModeScope(bool on) {
        CDrawEntity::GetSysVarInt(kVariable, previous_);
        CDrawEntity::SetSysVarInt(kVariable, on ? 1 : 0);
    }
    ~OrthoModeScope() { CDrawEntity::SetSysVarInt(kVariable, previous_); }
    OrthoModeScope(const OrthoModeScope&) = delete;
    OrthoModeScope& operator=(const OrthoModeScope&) = delete;

private:
    static constexpr std::wstring_view kVariable = L"ORTHOMODE";
    int previous_ = 0;
};
