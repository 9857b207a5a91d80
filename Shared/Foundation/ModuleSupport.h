// What the entry points of all modules have in common: commands, LISP functions, the menu and version texts.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Editor/CommandStack.h"
#include "Platform/Lisp/NativeFunctions.h"

// Registers the command in the group "Quorin", globally as "_NAME".
void AddCommand(std::wstring_view name, std::function<void()> handler, int flags = kCmdUsePickSet);
// The same for a command that needs a drawing: with none open it only says so.
void AddDrawingCommand(std::wstring_view name, std::function<void()> handler, int flags = kCmdUsePickSet);
// Removes the whole group, the commands of the other modules too.
void RemoveCommands();

struct LispFunction {
    std::wstring_view name;
    // Sets its result with gcedRetInt and its kin.
    void (*body)(const LispArguments& arguments);
};

// The answers to "a drawing was loaded" and "a LISP function is called". A function's index is its code.
bool funcload(std::span<const LispFunction> table);
void dofun(std::span<const LispFunction> table);

// Queues the loading of a menu file.
void SendMenuLoadCommand(std::wstring_view menuFile);

struct FileVersion {
    std::wstring version;
    std::wstring language;
};

// Nothing when the file is missing or is no module.
std::optional<FileVersion> GetFileVersionText(std::wstring_view modulePath);
