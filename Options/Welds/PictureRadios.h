// The radio buttons of the weld dialogs, which show a picture in place of a caption.
#pragma once

#include "Platform/Windows/DialogTemplate.h"

class CWnd;

namespace options {

struct PictureRadio {
    int control;
    int picture;
    const wchar_t* tip;

    ui::Element Element() const;
    void ShowPicture(CWnd& dialog) const;
};

}  // namespace options
