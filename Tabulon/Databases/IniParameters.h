// The parameters of an element as the INI file of its base describes them, and the text that is made of their values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// Written "shown$stored", or as one text that serves for both.
struct ParameterValue {
    std::wstring shown;
    std::wstring stored;
};

struct IniParameter {
    std::wstring name;
    std::vector<ParameterValue> values{};  // none: the value is typed
    bool multiSelect = false;
    std::wstring caption{};    // of the dialog for choosing several values
    std::wstring separator{};  // between those
};

struct IniElement {
    static IniElement Read(std::wstring_view iniPath, std::wstring_view section);

    // One value for each parameter. The last takes all that is left.
    std::vector<std::wstring> ParseCurrentText(std::wstring_view text) const;
    std::wstring BuildResultText(const std::vector<std::wstring>& values) const;

    std::wstring caption;
    std::wstring separators;
    std::wstring textTemplate;
    std::vector<IniParameter> parameters{};
};

}  // namespace tabulon
