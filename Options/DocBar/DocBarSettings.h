// The settings of the document bar. They name a command to run and files to delete, so they come from the
// administrator's and the user's files only, and never from a drawing.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Editor/Docking.h"

class SettingsExchange;

namespace options {

struct DocBarSettings {
    void ExchangeSettings(const SettingsExchange& settings);

    DockEdge Edge() const;
    // What the tab of a drawing with this file name says.
    std::wstring TabTitle(std::wstring_view fileName) const;

    int position = 0;  // top, bottom, left, right
    std::wstring doubleClickCommand = L"_.OPEN";
    bool shortenTitles = false;
    int keptAtStart = 5;
    int keptAtEnd = 0;
    int versionsKept = 10;
    bool versionsInFolder = false;  // or else beside the drawing
    std::wstring versionFolder = L"D:\\Quorin\\Versions";
};

DocBarSettings StoredDocBarSettings();

// Whether the bar is shown at the start.
void ExchangeDocBarWanted(const SettingsExchange& settings, bool& wanted);

}  // namespace options
