// Loading a module's file and finding its exports. Starting it as a plug-in is the editor's business.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Os/ThisModule.h"

namespace os {

// One use of a loaded module. The module leaves the process, statics and all, with its last use.
class Module {
public:
    Module() = default;
    // A name without a folder is looked for in the module folder. Test the result: it is empty on failure.
    static Module Load(std::wstring_view path);

    explicit operator bool() const { return handle_ != nullptr; }
    // Why Load failed, in the system loader's words.
    const std::wstring& Error() const { return error_; }
    // Empty texts when the module is not loaded.
    ModuleInfo Info() const;

    // Null when there is no such export.
    template <class Function>
    Function* Export(const char* name) const {
        return reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    std::shared_ptr<void> handle_;
    std::wstring error_;
};

}  // namespace os
