#include "Tests/Support/StoredSettings.h"

#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

std::wstring StoredInDrawing(std::wstring_view key) {
    if (const auto text = CDrawEntity::ReadDictString(key)) return L"1 " + *text;
    if (const auto number = CDrawEntity::ReadDictInt(key)) return L"90 " + std::to_wstring(*number);
    if (const auto real = CDrawEntity::ReadDictDouble(key)) return L"40 " + SystemUtil::DoubleToText(*real);
    return L"none";
}
