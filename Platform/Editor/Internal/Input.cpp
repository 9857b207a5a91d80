/*
 * Turns a value fed by a command into the Input that prompts read, and gives the text that echoes
 * it. From visits the variant, and overload resolution picks the InputOf for the type held, so
 * each alternative of CommandInput needs an overload that accepts it.
 */
#include "Platform/Editor/Internal/Input.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"

namespace editor {

namespace {

Input InputOf(const std::wstring& text) {
    if (text == kEnterInput) return {Input::kEnter};
    if (text == kPauseInput) return {Input::kPause};
    if (text == kCancelInput) return {Input::kCancel};
    return {Input::kText, text};
}

Input InputOf(int number) {
    return {Input::kText, std::to_wstring(number)};
}

Input InputOf(double number) {
    const std::wstring brief = Format(L"%.15g", number);
    // Fifteen digits keep 0.1 as "0.1". A number that does not read back equal, such as 0.1 + 0.2,
    // gets seventeen, which are enough to restore a double.
    return {Input::kText, ToDouble(brief) == number ? brief : Format(L"%.17g", number)};
}

Input InputOf(const GcGePoint3d& point) {
    return {.kind = Input::kPoint, .point = point};
}

Input InputOf(GcDbObjectId entity) {
    return {.kind = Input::kEntities, .entities = {entity}};
}

Input InputOf(const PickedEntity& pick) {
    return {.kind = Input::kEntities, .point = pick.point, .entities = {pick.id}};
}

Input InputOf(const SelectionSet& entities) {
    return {.kind = Input::kEntities, .entities = entities};
}

}  // namespace

Input Input::From(const CommandInput& value) {
    return std::visit([](const auto& held) { return InputOf(held); }, value);
}

std::wstring Input::Shown() const {
    if (kind == kCancel) return L"*Прервано*";
    if (kind == kPoint) return Format(L"%.10g,%.10g", point.x, point.y);
    return text;
}

}  // namespace editor
