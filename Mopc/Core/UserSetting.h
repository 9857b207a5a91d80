// A whole number that lives in the user's settings file alone, whatever the drawing or the administrator say.
#pragma once

#include "Platform/Os/Numbers.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {

struct UserSetting {
    std::wstring_view section;
    std::wstring_view key;
    int usual = 0;

    int Get() const { return ToInt(CDrawEntity::ReadSettingsFile(section, key, std::to_wstring(usual))); }
    void Set(int value) const { CDrawEntity::WriteUserIni(section, key, std::to_wstring(value)); }
};

}  // namespace mopc
