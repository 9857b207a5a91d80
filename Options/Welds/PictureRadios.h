// The radio buttons of the weld dialogs, which show a picture in place of a caption.
#pragma once

#include "Platform/Windows/DialogTemplate.h"

class CCoolButton;
class CWnd;

namespace options {

struct PictureRadio {
    int control;
    int picture;
    const wchar_t* tip;

    ui::Element Element() const;
    // Lets `button` take over the dialog's control and show the picture.
    void Attach(CCoolButton& button, CWnd& dialog) const;
};

}  // namespace options
