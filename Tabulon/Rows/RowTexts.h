// The texts of a specification row around the row editor: quantities, the spec layer, fitting the name and the length
// of a new row block into their columns, and carrying a row's quantity or mass over to the construction it stands for.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Database/ObjectId.h"

class GcDbText;

namespace tabulon {

// Forms whose rows are laid out by the form itself, so their texts are not fitted.
bool IsFixedForm(int form);

// "2|3" is a quantity of two columns: their sum, times the factor.
double SumBarredQuantity(std::wstring_view quantity, double factor);

// False for "*ТЕКУЩИЙ*" and the like, which leave new rows on the current layer; otherwise the layer is made when it
// is missing.
bool EnsureSpecLayer(std::wstring_view layer);

// Narrows the name and the length of a new row together when they do not fit between the start of the name and the
// end of the length. `lengthInName`: the length is part of the name and takes no room of its own.
void AttRedrawName(GcDbObjectId nameId, GcDbObjectId lengthId, bool lengthInName);

// A fitted text that is shorter than its box, with that width factor, is centred in the box instead of being
// stretched.
void FitRowText(GcDbText& text, double widthFactor);

// A row that names a construction (or else a group) in brackets sets its quantity.
void PropagateKonstrQuantity(std::wstring_view nameTemplate, std::wstring_view quantity);

// The mass of a construction as its rows show it; written into the text when there is one, which is narrowed to the
// width of the mass column.
std::wstring SetMassKonstr(GcDbObjectId textId, double mass, double specScale);

// An item of the drawing keeps the mass text that it shows in a text of the drawing. False when there is no such item
// or its text was already that.
bool SetKonstrMassText(std::wstring_view key, std::wstring_view text);

}  // namespace tabulon
