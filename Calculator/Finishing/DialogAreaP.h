// AREAP_QN: adds up the areas of wall finishes while the user walks along the walls.
#pragma once

namespace calculator {

void PerimeterAreaCommand();

}  // namespace calculator
