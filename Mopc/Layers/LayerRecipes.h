// The lists of "LTOOL.ini", from which the names and properties of new layers are put together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mopc {

// The values of the keys `prefix` + 1, 2, ... An entry that the set lacks is the general one.
std::vector<std::wstring> ReadLayerList(std::wstring_view prefix, std::wstring_view set = L"GENERAL");

// The parts that are not empty: "КЖ_Плиты_П1-Оси".
std::wstring AssembleLayerName(std::vector<std::wstring> parts, std::wstring_view base);

struct LayerRecipes {
    LayerRecipes() = default;
    explicit LayerRecipes(std::wstring_view set);

    // With several base names the properties belong to those, else to the elements of the set.
    bool HasSeveralBases() const { return bases.size() > 1; }

    std::vector<std::wstring> bases;
    std::vector<std::wstring> colors;
    std::vector<std::wstring> lineWeights;
    std::vector<std::wstring> linetypes;
};

}  // namespace mopc
