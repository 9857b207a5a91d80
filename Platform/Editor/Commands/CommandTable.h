// The host's commands by topic, and what most of them need.
//
// Each is an ordinary function that blocks at its prompts. The editor gives it the lock and the undo step, and
// suspends it at a prompt when another command feeds it.
#pragma once

#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Selection.h"

namespace commands {

struct Command {
    const wchar_t* name;
    void (*body)();
    int flags = kCmdModal;
};

using CommandTable = std::vector<Command>;

CommandTable FileCommands();
CommandTable ViewCommands();
CommandTable SettingCommands();
CommandTable LayerCommands();
CommandTable DrawCommands();
CommandTable HatchCommands();
CommandTable AnnotationCommands();
CommandTable EditCommands();
CommandTable InsertCommands();
CommandTable BlockEditCommands();
CommandTable CleanupCommands();

inline constexpr const wchar_t* kDrawingFilter = L"Чертежи (*.dxf)|*.dwg||";

inline GcDbDatabase& Drawing() {
    return *gcdbWorkingDatabase();
}

// Adds an entity that was built in the UCS to the current space.
GcDbObjectId AddFromUcs(std::unique_ptr<GcDbEntity> entity);

// Entities that the command is going to change: none on locked layers. Empty when the user gave up.
SelectionSet SelectForEditing(const ValueList& filter = {});

// These add the default and a colon to the question. Enter takes the default; Esc gives nothing.
std::optional<bool> AskYesNo(std::wstring_view question, bool byDefault);
std::optional<double> AskLength(std::wstring_view question, double byDefault,
                                const std::optional<GcGePoint3d>& base = {});  // above zero
std::optional<double> AskAngle(std::wstring_view question, double byDefault,
                               const std::optional<GcGePoint3d>& base = {});
std::optional<std::wstring> AskText(std::wstring_view question, const std::wstring& byDefault);

template <class T>
std::optional<T> ValueOrDefault(const Answer<T>& answer, const T& byDefault) {
    if (answer.status == RTNONE) return byDefault;
    return answer ? std::optional(*answer) : std::nullopt;
}

}  // namespace commands
