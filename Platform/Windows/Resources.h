// Dialog templates by number. Each module has its own, and numbers repeat between modules. A template is
// registered by defining it as a constant, usually beside the dialog that uses it:
//
//     const DialogTemplate kTemplate{234, L"Отметка", Column{...}};
//
// Whoever names a template by number gets that of the module the calling code is linked into. The string table is
// kept the same way:
//
//     const StringResource kAddHint{301, L"Добавить строку"};
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class DialogTemplate;

class Resources {
public:
    Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    const DialogTemplate* FindDialog(int id) const;
    // Null when the table has no such string.
    const std::wstring* FindString(int id) const;
    // Every template, also those that repeat a number by mistake.
    const std::multimap<int, const DialogTemplate*>& Dialogs() const { return dialogs_; }

    // The resources of all loaded modules and of the program itself.
    static const std::vector<const Resources*>& All();

private:
    friend class DialogTemplate;
    friend class StringResource;

    std::multimap<int, const DialogTemplate*> dialogs_;
    std::map<int, const std::wstring*> strings_;
};

// Hidden, so that every shared object has its own copy of the function and of the object in it.
[[gnu::visibility("hidden")]] inline Resources& ModuleResources() {
    static Resources resources;
    return resources;
}

// One string of the module's table, for as long as the constant lives.
class StringResource {
public:
    StringResource(int id, std::wstring_view text, Resources& resources = ModuleResources());
    StringResource(const StringResource&) = delete;
    StringResource& operator=(const StringResource&) = delete;
    ~StringResource();

private:
    int id_;
    std::wstring text_;
    Resources& resources_;
};

// The string of the calling module's table; empty when there is none.
[[gnu::visibility("hidden")]] inline std::wstring LoadStringResource(int id) {
    const std::wstring* text = ModuleResources().FindString(id);
    return text ? *text : std::wstring();
}
