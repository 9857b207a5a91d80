// A class handed around as a value, so that code which does not know it can make its objects:
//
//     tabs.AddTabView(L"Свойства", &RuntimeClassOf<CPropertiesView>());
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Platform/Windows/Wnd.h"

struct CRuntimeClass {
    std::string_view name;
    // Null for a class that cannot be made without arguments.
    std::unique_ptr<CCmdTarget> (*create)() = nullptr;
    bool isWindow = false;  // derives from CWnd

    std::unique_ptr<CCmdTarget> CreateObject() const { return create ? create() : nullptr; }
};

template <class Class>
requires std::is_base_of_v<CCmdTarget, Class>
const CRuntimeClass& RuntimeClassOf() {
    static const CRuntimeClass info{typeid(Class).name(),
                                    [] {
                                        if constexpr (std::is_default_constructible_v<Class>) {
                                            return +[]() -> std::unique_ptr<CCmdTarget> {
                                                return std::make_unique<Class>();
                                            };
                                        } else {
                                            return static_cast<std::unique_ptr<CCmdTarget> (*)()>(nullptr);
                                        }
                                    }(),
                                    std::is_base_of_v<CWnd, Class>};
    return info;
}
