// The pictures compiled into a module. The build embeds every SVG or GIF file that lies in a folder "Pictures"
// anywhere below the module or Shared, under the number its name starts with: "274-RowIcons.svg" is picture 274.
// An SVG has the size in pixels that its width and height state, and is transparent where nothing is drawn.
#pragma once

#include <string_view>

#include "Platform/Os/ThisModule.h"
#include "Platform/Windows/Graphics/Bitmap.h"

// Empty when the module has no such picture. It is decoded once, so asking again costs nothing.
CBitmap LoadPicture(int id, const os::ModuleInfo& module = ThisModule());

// The file as it is, for a control that decodes it itself.
std::string_view PictureFileData(int id, const os::ModuleInfo& module = ThisModule());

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
