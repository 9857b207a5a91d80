// The bitmap resources of the controls: the pictures compiled into the modules (PictureResources.h), split into
// images and masks and made into image lists. A null module stands for the resource module; a module that lacks the
// picture hands the search on to the resource module, the calling module and the other loaded ones.
//
// An animated cursor is a GIF picture whose frames follow each other; any other picture gives a still cursor.
//
//     CCoolImageList* arrows = CreateCoolImageListFromResource(nullptr, kArrows, 16, kCornerColor);
#pragma once

#include <optional>

#include "Platform/Os/ThisModule.h"
#include "Platform/Windows/Graphics/Cursor.h"
#include "Platform/Windows/Graphics/ImageList.h"
#include "Shared/Controls/Bitmaps.h"

struct CCoolImageList;

// Empty when no module has the picture.
CBitmap LoadBitmapResource(const os::ModuleInfo* module, int id);
// Both empty when no module has the picture.
SplitImage SplitBitmapResource(const os::ModuleInfo* module, int id, COLORREF maskColor, UINT flags = 0);
// CLR_NONE when no module has the picture.
COLORREF GetBitmapCornerColour(const os::ModuleInfo* module, int id);

// The images of a strip `imageWidth` wide, 0 for one image as wide as the strip, cut out by the mask colour and
// `flags` as SplitBitmap does. Nothing, or null, for an empty strip or a width that is not positive. A strip that is
// no whole number of images wide leaves the rest out.
std::optional<CImageList> CreateImageListFromBitmap(const CBitmap& strip, int imageWidth, COLORREF maskColor,
                                                    UINT flags = 0);
CCoolImageList* CreateCoolImageListFromBitmap(const CBitmap& strip, int imageWidth, COLORREF maskColor, UINT flags = 0);
// The same from a picture; also nothing, or null, when no module has it.
std::optional<CImageList> CreateImageListFromResource(const os::ModuleInfo* module, int id, int imageWidth,
                                                      COLORREF maskColor, UINT flags = 0);
CCoolImageList* CreateCoolImageListFromResource(const os::ModuleInfo* module, int id, int imageWidth,
                                                COLORREF maskColor, UINT flags = 0);

// A cursor of 32 by 32 pixels that clicks at its top left corner; null when no module has the picture.
HCURSOR LoadAnimatedCursor(const os::ModuleInfo* module, int id);
