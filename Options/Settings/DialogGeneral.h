// The product's options: the drawing scale and three pages. Saving leaves the dialog open.
#pragma once

namespace options {

void options_qn();

}  // namespace options
