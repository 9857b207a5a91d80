#include "Platform/Windows/PictureResources.h"

#include <map>

#include "Platform/Windows/Graphics/PictureDecoder.h"

namespace {

struct Picture {
    std::string_view data;
    CBitmap decoded;
};

std::map<std::pair<const os::ModuleInfo*, int>, Picture>& Pictures() {
    static std::map<std::pair<const os::ModuleInfo*, int>, Picture> pictures;
    return pictures;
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

PictureResource::PictureResource(int id, std::string_view data, const os::ModuleInfo& module)
    : id_(id), module_(&module) {
    Pictures()[{module_, id_}] = {data, {}};
}

PictureResource::~PictureResource() {
    Pictures().erase({module_, id_});
}
