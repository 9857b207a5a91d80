// Dialog templates by number. Each module has its own, and numbers repeat between modules. A template is
// registered by defining it as a constant, usually beside the dialog that uses it:
//
//     const DialogTemplate kTemplate{234, L"Отметка", Column{...}};
//
// Whoever names a template by number gets that of the module the calling code is linked into.
#pragma once

#include <map>
#include <vector>

class DialogTemplate;

class Resources {
public:
    Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    const DialogTemplate* FindDialog(int id) const;
    // Every template, also those that repeat a number by mistake.
    const std::multimap<int, const DialogTemplate*>& Dialogs() const { return dialogs_; }

    // The resources of all loaded modules and of the program itself.
    static const std::vector<const Resources*>& All();

private:
    friend class DialogTemplate;

    std::multimap<int, const DialogTemplate*> dialogs_;
};

// Hidden, so that every shared object has its own copy of the function and of the object in it.
[[gnu::visibility("hidden")]] inline Resources& ModuleResources() {
    static Resources resources;
    return resources;
}
