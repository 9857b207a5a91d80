/*
 * Loads modules, passes them messages through their entry points and takes them out again. Loading
 * adds the list entry first, because SendModuleMessage finds its target there, and undoes it if
 * initialisation throws. Messages run module code that may load or unload others, so names are
 * copied and looked up again rather than iterators kept across a call.
 */
#include "Platform/Editor/Internal/LoadedModules.h"

#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Modules.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace editor {

namespace {

struct LoadedModule {
    std::wstring name;
    os::Module library;
    decltype(gcrxEntryPoint)* entryPoint;
    // Set only after kInitAppMsg has succeeded, so that a drawing announced during initialisation
    // does not reach a module that is not ready.
    bool started = false;
};

std::vector<LoadedModule> g_modules;  // in the order of loading
std::wstring g_calledModule;

// Modules are told apart by file name without regard to case: a\tool.dll and b\TOOL.dll count as
// the same one.
auto FindModule(std::wstring_view name) {
    const std::wstring fileName = os::FileName(name);
    return std::ranges::find_if(g_modules, [&](const auto& module) { return EqualsNoCase(module.name, fileName); });
}

std::vector<std::wstring> StartedModuleNames() {
    std::vector<std::wstring> names;
    for (const LoadedModule& module : g_modules)
        if (module.started) names.push_back(module.name);
    return names;
}

}  // namespace

void AnnounceDrawingToModules() {
    // The name is inserted before the message goes out, so a nested announcement does not send it
    // twice.
    for (const std::wstring& name : StartedModuleNames())
        if (curDoc() && curDoc()->state().announcedTo.insert(name).second) SendModuleMessage(name, kLoadDwgMsg);
}

void StopAllModules() {
    const std::vector<std::wstring> names = StartedModuleNames();
    // The last loaded stops first, since it may rely on those loaded before it.
    for (auto name = names.rbegin(); name != names.rend(); ++name) SendModuleMessage(*name, kUnloadAppMsg);
}

void ReleaseAllModules() {
    while (!g_modules.empty()) g_modules.pop_back();
}

}  // namespace editor

using namespace editor;

bool gcrxLoadModule(std::wstring_view path) {
    if (gcrxModuleIsLoaded(path)) return true;
    const std::wstring name = os::FileName(path);
    os::Module library = os::Module::Load(path);
    auto* entryPoint = library ? library.Export<decltype(gcrxEntryPoint)>("gcrxEntryPoint") : nullptr;
    if (!entryPoint) {
        PrintLine(Format(L"Модуль %s не загружен. %s", name, library ? L"В нем нет точки входа." : library.Error()));
        return false;
    }
    g_modules.push_back({name, std::move(library), entryPoint});
    if (!SendModuleMessage(name, kInitAppMsg)) {
        gcrxUnloadModule(name);
        return false;
    }
    // Searched for anew, because the module's own initialisation may have changed the list.
    if (const auto module = FindModule(name); module != g_modules.end()) module->started = true;
    AnnounceDrawingToModules();
    return true;
}

bool gcrxUnloadModule(std::wstring_view name) {
    if (!gcrxModuleIsLoaded(name)) return false;
    // The stored spelling, copied because the entry is erased below. The sets in announcedTo
    // compare exactly, so the caller's spelling might not match.
    const std::wstring knownName = FindModule(name)->name;
    SendModuleMessage(knownName, kUnloadAppMsg);
    // Commands go before the entry and its library, while the module's code is still there.
    gcedRegCmds().removeCommandsOfModule(knownName);
    for (GcApDocument* document : gcDocManager().documents()) document->state().announcedTo.erase(knownName);
    std::erase_if(g_modules, [&](const LoadedModule& module) { return module.name == knownName; });
    return true;
}

bool gcrxModuleIsLoaded(std::wstring_view name) {
    return FindModule(name) != g_modules.end();
}

std::wstring CalledModuleName() {
    return g_calledModule;
}

bool SendModuleMessage(std::wstring_view name, AppMessage message) {
    if (!gcrxModuleIsLoaded(name)) return false;
    const LoadedModule module = *FindModule(name);  // the list may grow during the call
    // Calls nest: when module A loads B, the name is B during B's initialisation and A again
    // afterwards. TryRun catches what the module throws, so the restoring line below is still
    // reached.
    std::wstring caller = std::exchange(g_calledModule, module.name);
    const bool sound = TryRun(L"модуле " + module.name, [&] { module.entryPoint(message); });
    g_calledModule = std::move(caller);
    return sound;
}
