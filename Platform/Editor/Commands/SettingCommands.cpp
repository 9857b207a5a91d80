// System variables, menus and modules.
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Commands/HostCommands.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace commands {
namespace {

// Brings answers of different types to the one type that a variable takes. An answer without a
// value, after Enter or Esc, becomes nothing.
template <class T>
std::optional<SysVarValue> Given(const Answer<T>& answer) {
    return answer ? std::optional<SysVarValue>(*answer) : std::nullopt;
}

// Each asks for a value of its own type; nothing leaves the variable alone.
std::optional<SysVarValue> AskValue(const std::wstring& question, int current) {
    return Given(gcedGetInt(Format(L"%s <%d>: ", question, current)));
}

std::optional<SysVarValue> AskValue(const std::wstring& question, double current) {
    // Fifteen digits show the value nearly in full; plain %g would show 1234567.5 as 1.23457e+06.
    return Given(gcedGetReal(Format(L"%s <%.15g>: ", question, current)));
}

std::optional<SysVarValue> AskValue(const std::wstring& question, const GcGePoint3d& current) {
    return Given(gcedGetPoint(Format(L"%s <%g,%g,%g>: ", question, current.x, current.y, current.z)));
}

std::optional<SysVarValue> AskValue(const std::wstring& question, const std::wstring& current) {
    const auto text = AskText(question, current);
    // An answer equal to the current text counts as none, so accepting the default does not set
    // the variable again.
    return text && *text != current ? std::optional<SysVarValue>(*text) : std::nullopt;
}

void SetVariable() {
    const auto name = gcedGetString(L"\nИмя переменной: ");
    if (name && !name->empty()) ChangeVariable(*name);
}

void LoadMenu() {
    const auto name = gcedGetFileName(L"Загрузить меню", FileUse::kOpen, L"Меню (*.cuix)|*.cuix||");
    if (!name) return;
    // The chosen name is resolved through the search for files first, so the loader gets a found
    // path. The messages tell a file that was not found from one that is no menu.
    const auto path = gcedFindFile(*name);
    if (!path) return gcutPrint(L"\nФайл меню не найден: " + os::ShownPath(*name));
    const auto group = LoadMenuFile(*path);
    if (!group) return gcutPrint(L"\nФайл не является файлом меню: " + os::ShownPath(*path));
    gcutPrint(L"\nЗагружена группа меню " + *group + L'.');
}

void UnloadMenu() {
    const auto group = gcedGetString(L"\nИмя выгружаемой группы меню: ");
    if (!group || group->empty()) return;
    const bool removed = RemoveMenuGroup(*group);
    // Both texts take the group name as their only argument, so either may be chosen as the
    // format.
    gcutPrint(Format(removed ? L"\nГруппа меню %s выгружена." : L"\nГруппа меню %s не загружена.", *group));
}

// How a user installs the product again, after the menu was unloaded: by loading the installer module.
void LoadApplication() {
    const auto name = gcedGetFileName(L"Загрузить приложение", FileUse::kOpen, L"Модули (*.grx)|*.grx||");
    if (!name || name->empty()) return;
    // Only the file name is compared, so x.grx from another folder counts as loaded too.
    if (gcrxModuleIsLoaded(os::FileName(*name)))
        return gcutPrint(L"\nМодуль " + os::FileName(*name) + L" уже загружен.");
    gcrxLoadModule(*name);  // a failure is reported by the loader
}

}  // namespace

// Reads the variable first, both to learn whether it exists and to get its type. An unknown name
// and a refused value are reported; a cancelled question changes nothing and stays silent.
void ChangeVariable(const std::wstring& name) {
    const auto current = gcedGetVar(name);
    if (!current) return gcedReportFailure(L"Неизвестная переменная: " + name);

    const std::wstring question = L"\nНовое значение " + ToUpper(name);
    // The type of the stored value selects the AskValue overload, so a whole number is asked for
    // as a whole number and a point as a point. A type added to the variant must be accepted by
    // one of the overloads, or this does not compile.
    const auto value = std::visit([&](const auto& old) { return AskValue(question, old); }, *current);
    if (value && !gcedSetVar(name, *value)) gcedReportFailure(L"Переменной нельзя дать это значение: " + name);
}

// SETVAR is transparent, so it can be run while another command waits for input.
CommandTable SettingCommands() {
    return {
        {L"SETVAR", SetVariable, kCmdTransparent},
        {L"MENULOAD", LoadMenu, kCmdNoDocument},
        {L"MENUUNLOAD", UnloadMenu, kCmdNoDocument},
        {L"APPLOAD", LoadApplication, kCmdNoDocument},
    };
}

}  // namespace commands
