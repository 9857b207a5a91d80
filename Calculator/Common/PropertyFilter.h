// Restricts a count to the entities of one layer, linetype, colour or lineweight.
#pragma once

#include <optional>
#include <string>

namespace calculator {

// What is not given is no condition.
struct PropertyFilter {
    std::optional<std::wstring> layer;
    std::optional<std::wstring> linetype;
    std::optional<int> color;
    std::optional<int> lineWeight;
};

}  // namespace calculator
