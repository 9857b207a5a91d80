/*
 * Keeps the pictures that modules embed in one registry, keyed by module and number.
 * PictureResource objects fill it when they are constructed and empty it when they are destroyed.
 * A second list holds the modules in order of registration, which the lookup across modules falls
 * back on. Decoding waits until a picture is first loaded, and the bitmap then stays in the
 * registry entry.
 */
#include "Platform/Windows/PictureResources.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "Platform/Windows/Graphics/PictureDecoder.h"

namespace {

struct Picture {
    std::string_view data;
    CBitmap decoded;
};

// Built on first use, so it exists whichever static PictureResource is constructed first, and
// outlives them all.
std::map<std::pair<const os::ModuleInfo*, int>, Picture>& Pictures() {
    static std::map<std::pair<const os::ModuleInfo*, int>, Picture> pictures;
    return pictures;
}

// The modules that have pictures, in the order they registered their first.
std::vector<const os::ModuleInfo*>& PictureModules() {
    static std::vector<const os::ModuleInfo*> modules;
    return modules;
}

Picture* FindPicture(int id, const os::ModuleInfo& module) {
    const auto found = Pictures().find({&module, id});
    return found == Pictures().end() ? nullptr : &found->second;
}

}  // namespace

CBitmap LoadPicture(int id, const os::ModuleInfo& module) {
    Picture* picture = FindPicture(id, module);
    if (!picture) return {};
    if (picture->decoded.IsEmpty()) picture->decoded = DecodePicture(picture->data);
    return picture->decoded;
}

std::string_view PictureFileData(int id, const os::ModuleInfo& module) {
    const Picture* picture = FindPicture(id, module);
    return picture ? picture->data : std::string_view();
}

const os::ModuleInfo* FindPictureModule(int id, std::initializer_list<const os::ModuleInfo*> preferred) {
    for (const os::ModuleInfo* module : preferred) {
        if (module && FindPicture(id, *module)) return module;
    }
    for (const os::ModuleInfo* module : PictureModules()) {
        if (FindPicture(id, *module)) return module;
    }
    return nullptr;
}

PictureResource::PictureResource(int id, std::string_view data, const os::ModuleInfo& module)
    : id_(id), module_(&module) {
    // A number registered again for the same module replaces the entry, along with its decoded
    // bitmap.
    Pictures()[{module_, id_}] = {data, {}};
    if (std::ranges::find(PictureModules(), module_) == PictureModules().end()) PictureModules().push_back(module_);
}

PictureResource::~PictureResource() {
    Pictures().erase({module_, id_});
    // Keys sort by module, then number, so this lands on the module's lowest remaining picture, or
    // past it if none is left.
    const auto next = Pictures().lower_bound({module_, std::numeric_limits<int>::min()});
    if (next == Pictures().end() || next->first.first != module_) std::erase(PictureModules(), module_);
}
