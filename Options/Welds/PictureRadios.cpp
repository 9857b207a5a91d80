/*
 * Describes a push-like radio button for a dialog template and, once the control exists, gives it
 * a picture and a tooltip.
 */
#include "Options/Welds/PictureRadios.h"

#include "Shared/Controls/CoolButton.h"

namespace options {

ui::Element PictureRadio::Element() const {
    return ui::Radio(control).Style(BS_PUSHLIKE | BS_FLAT).ExStyle(WS_EX_DLGMODALFRAME).Size(96, 44);
}

void PictureRadio::Attach(CCoolButton& button, CWnd& dialog) const {
    button.SubclassDlgItem(control, dialog);
    button.LoadBitmap(picture);
    button.SetTooltipText(tip);
}

}  // namespace options
