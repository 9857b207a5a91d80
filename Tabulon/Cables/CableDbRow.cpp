/*
 * Fills a cable's values from the "$"-separated items of its row, by position.
 */
#include "Tabulon/Cables/CableDbRow.h"

#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {

void ParseCableDbRow(std::wstring_view text, CableDbValues& cable) {
    const std::vector<std::wstring> items = SystemUtil::SplitText(text, L'$');
    // Gives null past the last item, so "3$120" sets firstNumber to 3 and crossSection to 120 and
    // leaves the other three fields alone.
    const auto item = [&items](size_t index) { return index < items.size() ? &items[index] : nullptr; };
    if (const auto* value = item(0)) cable.firstNumber = SystemUtil::TextToDouble(*value);
    if (const auto* value = item(1)) cable.crossSection = SystemUtil::TextToDouble(*value);
    if (const auto* value = item(2)) cable.thirdNumber = SystemUtil::TextToDouble(*value);
    if (const auto* value = item(3)) cable.r1 = *value;
    if (const auto* value = item(4)) cable.x1 = *value;
}

}  // namespace tabulon
