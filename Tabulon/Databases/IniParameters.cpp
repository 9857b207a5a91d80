#include "Tabulon/Databases/IniParameters.h"

#include <algorithm>

#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

std::vector<std::wstring> ReadItems(std::wstring_view iniPath, std::wstring_view section) {
    return CDrawEntity::LoadStringList(section, L"Item", {}, {}, iniPath);
}

IniParameter ReadParameter(std::wstring_view iniPath, const std::wstring& alias, const std::wstring& name) {
    std::wstring section = alias + L"$" + name;
    if (ReadItems(iniPath, section).empty()) section = name;
    const auto read = [&](std::wstring_view key) { return CDrawEntity::ReadIniString(section, key, {}, iniPath); };

    IniParameter parameter{.name = name, .caption = read(L"Caption"), .separator = read(L"Separator")};
    for (const std::wstring& item : ReadItems(iniPath, section)) {
        parameter.values.push_back({Before(item, L"$"), Contains(item, L"$") ? After(item, L"$") : item});
    }
    parameter.multiSelect = !parameter.values.empty() && !read(L"MSelect").empty();
    if (parameter.separator.empty()) parameter.separator = L" ";
    return parameter;
}

bool ContinuesChoice(const IniParameter& parameter, std::wstring_view piece) {
    return parameter.multiSelect &&
           std::ranges::any_of(parameter.values, [&](const ParameterValue& value) { return value.stored == piece; });
}

}  // namespace

IniElement IniElement::Read(std::wstring_view iniPath, std::wstring_view section) {
    const auto read = [&](std::wstring_view key, std::wstring_view usual = {}) {
        return CDrawEntity::ReadIniString(section, key, usual, iniPath);
    };
    IniElement element{read(L"Caption"), read(L"Separator"), read(L"Template")};
    for (const std::wstring& name : ReadItems(iniPath, section)) {
        element.parameters.push_back(ReadParameter(iniPath, read(L"Alias", section), name));
    }
    return element;
}

std::vector<std::wstring> IniElement::ParseCurrentText(std::wstring_view text) const {
    std::vector<std::wstring> values;
    wchar_t lastSeparator = 0;
    for (int end; values.size() + 1 < parameters.size() && (end = FindOneOf(text, separators)) >= 0;) {
        const std::wstring piece = Left(text, end);
        if (!values.empty() && !values.back().empty() && ContinuesChoice(parameters[values.size() - 1], piece)) {
            values.back() += lastSeparator + piece;
        } else {
            values.push_back(piece);
        }
        lastSeparator = text[end];
        text.remove_prefix(end + 1);
    }
    values.emplace_back(text);
    values.resize(parameters.size());
    return values;
}

std::wstring IniElement::BuildResultText(const std::vector<std::wstring>& values) const {
    std::wstring text = textTemplate;
    for (size_t i = 0; i < parameters.size(); ++i) {
        text = Replace(text, L"[" + parameters[i].name + L"]", values[i]);
        text = Replace(text, Format(L"[Item%d]", i + 1), values[i]);
    }
    return text;
}

}  // namespace tabulon
