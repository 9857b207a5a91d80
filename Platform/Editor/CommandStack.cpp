/*
 * Keeps the registered commands in one vector, in the order of registration, and finds them by
 * name. Names are reduced to a bare upper-case form both when stored and when looked up, so they
 * can be compared directly. Groups and modules are stored as given and compared without regard to
 * case.
 */
#include "Platform/Editor/CommandStack.h"

#include <algorithm>

#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Text.h"

namespace {

// A typed "'_line" becomes "LINE".
std::wstring BareName(std::wstring_view name) {
    return ToUpper(TrimLeft(name, L"'_."));
}

}  // namespace

bool GcEdCommandStack::addCommand(std::wstring_view group, std::wstring_view globalName, std::wstring_view localName,
                                  int flags, std::function<void()> body) {
    const std::wstring global = BareName(globalName);
    const bool taken = std::ranges::any_of(commands_, [&](const GcEdCommand& command) {
        return command.globalName == global && EqualsNoCase(command.group, group);
    });
    // A name made of prefixes alone, such as "_", is empty by now, and lookup could never find it.
    if (taken || global.empty() || !body) return false;
    commands_.push_back({std::wstring(group), global, BareName(localName), flags, std::move(body), CalledModuleName()});
    return true;
}

void GcEdCommandStack::removeGroup(std::wstring_view group) {
    std::erase_if(commands_, [&](const GcEdCommand& command) { return EqualsNoCase(command.group, group); });
}

void GcEdCommandStack::removeCommandsOfModule(std::wstring_view module) {
    std::erase_if(commands_, [&](const GcEdCommand& command) { return EqualsNoCase(command.module, module); });
}

// The result points into the vector, so it must not be kept across a later registration or
// removal.
const GcEdCommand* GcEdCommandStack::lookup(std::wstring_view name) const {
    const std::wstring bare = BareName(name);
    if (bare.empty()) return nullptr;
    // Searched from the back because two groups may hold the same global name, and local names may
    // repeat even within a group.
    const auto found = std::find_if(commands_.rbegin(), commands_.rend(), [&](const GcEdCommand& command) {
        return command.globalName == bare || command.localName == bare;
    });
    return found == commands_.rend() ? nullptr : &*found;
}

GcEdCommandStack& gcedRegCmds() {
    static GcEdCommandStack stack;
    return stack;
}
