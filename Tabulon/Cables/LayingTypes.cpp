#include "Tabulon/Cables/LayingTypes.h"

#include <algorithm>

#include "Platform/Os/Numbers.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kElectrical = L"Electrical";

}  // namespace

std::optional<LayingTypes> ParseLayingTypes(std::wstring_view text) {
    LayingTypes types;
    for (const std::wstring& record : SystemUtil::SplitText(text, L'$')) {
        const std::vector<std::wstring> fields = SystemUtil::SplitText(record, L';');
        if (fields.size() < 4) return std::nullopt;
        // Stored by a program that read them with the C library: blanks before a number are skipped, a comma ends it.
        types.push_back({.number = ToInt(fields[0]),
                         .name = fields[1],
                         .fillLimit = ToDouble(fields[2]),
                         .factor = ToDouble(fields[3]),
                         .addTotal = fields.size() > 4 ? ToDouble(fields[4]) : 0});
    }
    return types;
}

std::optional<LayingTypes> ReadLayingTypes(std::wstring_view text) {
    const std::wstring stored =
        text.empty() ? CDrawEntity::GetSettingString(kElectrical, L"ElSect_TypeData", kDefaultLayingTypes)
                     : std::wstring(text);
    std::optional<LayingTypes> types = ParseLayingTypes(stored);
    if (!types) return std::nullopt;
    const int decimals =
        std::clamp(CDrawEntity::GetSettingInt(kElectrical, L"ElCable_Round", 0), 0, kMostLengthDecimals);
    const bool square = CDrawEntity::GetSettingInt(kElectrical, L"ElCable_Square", 1) != 0;
    const bool round05 = CDrawEntity::GetSettingInt(kElectrical, L"ElCable_Round05", 0) != 0;
    for (ElSectType& type : *types) {
        type.lengthDecimals = decimals;
        type.squareFill = square;
        type.roundTo05 = round05;
    }
    return types;
}

int FindLayingTypeIndex(const LayingTypes& types, int number) {
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i].number == number) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tabulon
