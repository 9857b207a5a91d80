/*
 * Calls the function behind each command table in turn and registers every command it lists in the
 * group HOST, under the same global and local name.
 */
#include "Platform/Editor/Commands/HostCommands.h"

#include "Platform/Editor/Commands/CommandTable.h"

void RegisterHostCommands() {
    using namespace commands;
    for (const auto table : {FileCommands, ViewCommands, SettingCommands, LayerCommands, DrawCommands, HatchCommands,
                             AnnotationCommands, EditCommands, InsertCommands, BlockEditCommands, CleanupCommands}) {
        for (const Command& command : table()) {
            gcedRegCmds().addCommand(L"HOST", command.name, command.name, command.flags, command.body);
        }
    }
}
