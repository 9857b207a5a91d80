#include "Options/Welds/PictureRadios.h"

#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/PictureResources.h"

namespace options {

ui::Element PictureRadio::Element() const {
    return ui::Radio(control).Style(BS_PUSHLIKE).Size(96, 44).Tip(tip);
}

void PictureRadio::ShowPicture(CWnd& dialog) const {
    dialog.Item<CButton>(control).SetBitmap(LoadPicture(picture));
}

}  // namespace options
