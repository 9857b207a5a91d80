/*
 * Turns an entry of a drawing's dictionary into text such as "40 2.5" and back, with the number
 * before the space choosing the type.
 */
#include "Tests/Support/StoredSettings.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

std::wstring StoredInDrawing(std::wstring_view key, std::wstring_view dictionary) {
    if (const auto text = CDrawEntity::ReadDictString(key, dictionary)) return L"1 " + *text;
    if (const auto number = CDrawEntity::ReadDictInt(key, dictionary)) return L"90 " + std::to_wstring(*number);
    if (const auto real = CDrawEntity::ReadDictDouble(key, dictionary)) return L"40 " + SystemUtil::DoubleToText(*real);
    return L"none";
}

void StoreInDrawing(std::wstring_view key, std::wstring_view entry, std::wstring_view dictionary) {
    const std::wstring_view kind = entry.substr(0, entry.find(L' '));
    // The entry must contain a space: "90 2" splits into "90" and "2", while a bare "90" makes
    // substr throw out_of_range.
    const std::wstring_view text = entry.substr(kind.size() + 1);
    if (kind == L"90") {
        CDrawEntity::WriteDictInt(ToInt(text), key, dictionary);
    } else if (kind == L"40") {
        CDrawEntity::WriteDictDouble(ToDouble(text), key, dictionary);
    } else {
        // A kind other than 90 and 40 is written as a string.
        CDrawEntity::WriteDictString(text, key, dictionary);
    }
}
