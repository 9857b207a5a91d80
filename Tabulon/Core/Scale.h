// The drawing scale 1:N, kept as N in the settings of the drawing. Marks, texts and tables are sized by it.
#pragma once

#include <string>
#include <vector>

class GcApDocument;

namespace tabulon {

// With `applyLinked`, and the user's consent in the settings, also sets DIMSCALE and CELTSCALE and rescales the
// pre-selected objects. With `activated`, the scale is only being applied again: an unchanged drawing stays unchanged.
void setscale_qn(double scale, bool applyLinked, GcApDocument* activated = nullptr);

// The scales that the user chooses from.
std::vector<std::wstring> LoadScaleList();

void scale_qn();     // choose from the list
void scaleset_qn();  // bring objects to the drawing scale
void scaleget_qn();  // take the scale of an object

}  // namespace tabulon
