// What a plug-in module knows of itself.
#pragma once

#include <string>

namespace os {

struct ModuleInfo {
    std::wstring path;     // as the product sees it: "C:\Quorin\App\qnTabulonx64.grx"
    std::wstring version;  // "1.0.0.0"
};

}  // namespace os

// The module whose code is calling. The build gives every module its own definition; the platform has none.
__attribute__((visibility("hidden"))) os::ModuleInfo& ThisModule();

// Marks a function that others find by name. Only the names listed in cmake/ModuleExports.map can be exported.
#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
