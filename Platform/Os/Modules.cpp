/*
 * Wraps the system loader: Load opens a module and writes its path into the info that the module
 * exports, where Info later reads it.
 */
#include "Platform/Os/Modules.h"

#include <dlfcn.h>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"

namespace os {
namespace {

constexpr const char* kInfoExport = "gcrxModuleInfo";

}  // namespace

Module Module::Load(std::wstring_view path) {
    const std::wstring fullPath = FullPath(ParentFolder(path).empty() ? JoinPath(kModuleFolder, path) : path);
    Module module;
    void* handle = dlopen(NativePath(fullPath).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        module.error_ = FromUtf8(dlerror());
        return module;
    }
    // Copies of a Module share this handle, and the last one calls dlclose.
    module.handle_.reset(handle, dlclose);
    if (const auto info = module.Export<ModuleInfo*()>(kInfoExport)) {
        // The caller may have spelt the name in another case.
        const std::wstring name = FileName(FromUtf8(NativePath(fullPath)));
        info()->path = JoinPath(ParentFolder(fullPath), name);
    }
    return module;
}

ModuleInfo Module::Info() const {
    const auto info = Export<ModuleInfo*()>(kInfoExport);
    return info ? *info() : ModuleInfo{};
}

void* Module::Symbol(const char* name) const {
    // The check matters: on Linux a null handle is RTLD_DEFAULT, with which dlsym searches the
    // libraries already loaded.
    return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

}  // namespace os
