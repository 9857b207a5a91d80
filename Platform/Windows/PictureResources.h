// The pictures compiled into a module. The build embeds every SVG or GIF file that lies in a folder "Pictures"
// anywhere below the module or Shared, under the number its name starts with: "274-RowIcons.svg" is picture 274.
// AVI clips lie there too (AnimateCtrl.h).
// An SVG has the size in pixels that its width and height state, and is transparent where nothing is drawn.
#pragma once

#include <initializer_list>
#include <string_view>

#include "Platform/Os/ThisModule.h"
#include "Platform/Windows/Graphics/Bitmap.h"

// Empty when the module has no such picture. It is decoded once, so asking again costs nothing.
CBitmap LoadPicture(int id, const os::ModuleInfo& module = ThisModule());

// The file as it is, for a control that decodes it itself.
std::string_view PictureFileData(int id, const os::ModuleInfo& module = ThisModule());

// The module that has picture `id`: the first of `preferred` that has it (null entries are passed over), else the
// module that registered pictures first among those that have it. Null when no loaded module has it.
const os::ModuleInfo* FindPictureModule(int id, std::initializer_list<const os::ModuleInfo*> preferred);

// The resource module: whose pictures the calling module looks at first when it is not told which module to ask.
// Each module has its own, and it starts as the module itself; setting null goes back to that.
[[gnu::visibility("hidden")]] inline const os::ModuleInfo*& ResourceModuleSlot() {
    static const os::ModuleInfo* module = nullptr;
    return module;
}
[[gnu::visibility("hidden")]] inline const os::ModuleInfo& GetResourceModule() {
    const os::ModuleInfo* module = ResourceModuleSlot();
    return module ? *module : ThisModule();
}
// Gives the former one.
[[gnu::visibility("hidden")]] inline const os::ModuleInfo& SetResourceModule(const os::ModuleInfo* module) {
    const os::ModuleInfo& former = GetResourceModule();
    ResourceModuleSlot() = module;
    return former;
}

// The module to take picture `id` from: `module` when it has the picture, else the resource module, the calling
// module and then any loaded one; null `module` starts at the resource module. Null when none has it.
[[gnu::visibility("hidden")]] inline const os::ModuleInfo* FindPictureModule(int id, const os::ModuleInfo* module) {
    return FindPictureModule(id, {module, &GetResourceModule(), &ThisModule()});
}

// Makes a picture known for as long as it lives. The build defines one for each file.
class PictureResource {
public:
    PictureResource(int id, std::string_view data, const os::ModuleInfo& module = ThisModule());
    ~PictureResource();
    PictureResource(const PictureResource&) = delete;
    PictureResource& operator=(const PictureResource&) = delete;

private:
    int id_;
    const os::ModuleInfo* module_;
};
