/*
 * Builds the two-level phrase menu, in which the command id alone tells the list and the index of
 * a phrase.
 */
#include "Tabulon/Positions/Dialog/PhraseMenu.h"

namespace tabulon {
namespace {

constexpr wchar_t kAddLine[] = L"<Добавить строку>";
constexpr int kDrawingOffset = 200;

}  // namespace

CMenu ShowDictionaryMenu(int base, const std::vector<std::wstring>& userPhrases,
                         const std::vector<std::wstring>& drawingPhrases) {
    CMenu menu;
    menu.AppendMenu({base - 1, kAddLine});
    // With base 1001 the phrases start at 1001 and the drawing's at 1201. The user's list may hold
    // at most 199 phrases, since base + 199 is the drawing's add entry.
    for (size_t i = 0; i < userPhrases.size(); ++i) menu.AppendMenu({base + static_cast<int>(i), userPhrases[i]});
    CMenu drawing;
    drawing.AppendMenu({base + kDrawingOffset - 1, kAddLine});
    for (size_t i = 0; i < drawingPhrases.size(); ++i)
        drawing.AppendMenu({base + kDrawingOffset + static_cast<int>(i), drawingPhrases[i]});
    menu.AppendMenu(MenuItem::Popup(L"Из словаря файла", drawing));
    return menu;
}

}  // namespace tabulon
