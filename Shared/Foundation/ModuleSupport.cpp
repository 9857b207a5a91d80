/*
 * Registers a module's commands and Lisp functions with the editor, and helps with menus and file
 * versions. Commands share one group, so RemoveCommands drops them together. funcload gives each
 * Lisp function its table index as its code, and dofun uses that code as an index again, so both
 * must get the same table in the same order.
 */
#include "Shared/Foundation/ModuleSupport.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Modules.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

constexpr std::wstring_view kCommandGroup = L"Quorin";

}  // namespace

void AddCommand(std::wstring_view name, std::function<void()> handler, int flags) {
    gcedRegCmds().addCommand(kCommandGroup, Format(L"_%s", name), name, flags | kCmdNoDocument, std::move(handler));
}

void AddDrawingCommand(std::wstring_view name, std::function<void()> handler, int flags) {
    // The guard owns the handler, which must live as long as the command does.
    const auto guarded = [handler = std::move(handler)] {
        if (CDrawEntity::CheckDocumentOpen()) handler();
    };
    AddCommand(name, guarded, flags);
}

void RemoveCommands() {
    gcedRegCmds().removeGroup(kCommandGroup);
}

bool funcload(std::span<const LispFunction> table) {
    for (size_t code = 0; code < table.size(); ++code) {
        // Stops at the first refusal; functions defined before it stay defined.
        if (!gcedDefun(table[code].name, static_cast<int>(code))) return false;
    }
    return true;
}

void dofun(std::span<const LispFunction> table) {
    const int code = gcedGetFunCode();
    if (code < 0 || code >= std::ssize(table)) return gcdbFail(L"Received nonexistent function code.");
    table[code].body(gcedGetArgs());
}

void SendMenuLoadCommand(std::wstring_view menuFile) {
    // Forward slashes are used because a backslash starts an escape in a Lisp string.
    const std::wstring path = QuoteLispString(Replace(menuFile, L"\\", L"/"));
    // (princ) keeps the value of the expression off the command line.
    gcDocManager().sendStringToExecute(curDoc(), Format(L"(progn (command \"_.menuload\" %s) (princ)) ", path));
}

std::optional<FileVersion> GetFileVersionText(std::wstring_view modulePath) {
    const std::wstring version = os::Module::Load(modulePath).Info().version;
    if (version.empty()) return std::nullopt;
    // The language is a fixed text and is not read from the module.
    return FileVersion{version, L"Русский (Россия)"};
}
