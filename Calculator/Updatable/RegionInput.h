// Asking the user where an updatable text counts.
#pragma once

#include "Calculator/Updatable/QuorinField.h"

namespace calculator {

// Asks for the frame or the objects, as the scope says. When the user cancels, the former ones stay.
void TakeRegion(FieldRegion& region);

}  // namespace calculator
