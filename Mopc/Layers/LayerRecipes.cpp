#include "Mopc/Layers/LayerRecipes.h"

#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {

std::vector<std::wstring> ReadLayerList(std::wstring_view prefix, std::wstring_view set) {
    constexpr int kMostEntries = 999;
    const std::wstring path = os::JoinPath(CDrawEntity::GetModuleFolder(), L"LTOOL.ini");
    std::vector<std::wstring> list;
    for (int number = 1; number <= kMostEntries; ++number) {
        const std::wstring key = std::wstring(prefix) + std::to_wstring(number);
        std::wstring value = os::ReadIni(path, set, key).value_or(L"");
        if (value.empty()) value = os::ReadIni(path, L"GENERAL", key).value_or(L"");
        if (value.empty()) break;
        list.push_back(value);
    }
    return list;
}

std::wstring AssembleLayerName(std::vector<std::wstring> parts, std::wstring_view base) {
    std::erase(parts, L"");
    const std::wstring head = Join(parts, L"_");
    const std::wstring tail = TrimRight(base);
    return head + (head.empty() || tail.empty() ? L"" : L"-") + tail;
}

LayerRecipes::LayerRecipes(std::wstring_view set)
    : bases(ReadLayerList(L"Osnova", set)),
      colors(ReadLayerList(L"Color", set)),
      lineWeights(ReadLayerList(L"WLine", set)),
      linetypes(ReadLayerList(L"LType", set)) {}

}  // namespace mopc
