/*
 * Gives the commands their common ways of adding an entity, selecting and asking. The questions
 * show their default in angle brackets and fold the outcome into an optional, so a caller needs
 * only one test to tell a usable answer from a cancelled prompt.
 */
#include "Platform/Editor/Commands/CommandTable.h"

#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Format.h"

namespace commands {

GcDbObjectId AddFromUcs(std::unique_ptr<GcDbEntity> entity) {
    // Converted first, since the entity is given away in the next line and the pointer is empty
    // after that.
    entity->transformBy(gcedGetCurrentUCS());
    return Drawing().appendToCurrentSpace(std::move(entity)).id();
}

SelectionSet SelectForEditing(const ValueList& filter) {
    const auto selection = gcedSSGet(filter, {.skipLockedLayers = true});
    return selection ? *selection : SelectionSet();
}

std::optional<bool> AskYesNo(std::wstring_view question, bool byDefault) {
    const auto answer = gcedGetKword(Format(L"%s [Да/Нет] <%s>: ", question, byDefault ? L"Да" : L"Нет"),
                                     {.keywords = L"Да Нет _Yes No"});
    if (answer.status == RTNONE) return byDefault;
    // Compared with the word after the underscore, which also stands for the local answer.
    return answer ? std::optional(*answer == L"Yes") : std::nullopt;
}

std::optional<double> AskLength(std::wstring_view question, double byDefault, const std::optional<GcGePoint3d>& base) {
    const PromptOptions positive{.allowZero = false, .allowNegative = false};
    return ValueOrDefault(gcedGetDist(Format(L"%s <%g>: ", question, byDefault), base, positive), byDefault);
}

std::optional<double> AskAngle(std::wstring_view question, double byDefault, const std::optional<GcGePoint3d>& base) {
    // The default is in radians but shown in degrees: kHalfPi appears as <90>.
    return ValueOrDefault(gcedGetAngle(Format(L"%s <%g>: ", question, ToDegrees(byDefault)), base), byDefault);
}

std::optional<std::wstring> AskText(std::wstring_view question, const std::wstring& byDefault) {
    const std::wstring hint = byDefault.empty() ? L"" : L" <" + byDefault + L'>';
    const auto answer = gcedGetString(Format(L"%s%s: ", question, hint), true);
    if (!answer) return std::nullopt;
    // Empty input means the default, so an empty text can be returned only when the default is
    // empty itself.
    return answer->empty() ? byDefault : *answer;
}

}  // namespace commands
