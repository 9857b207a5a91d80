// The commands that repair and turn position marks already in the drawing.
#pragma once

namespace tabulon {

void recoverpos_qn();  // rebuild the item records from rows of a specification
void recvynt_qn();     // fit the shelves to their texts
void rv_qn();          // turn the marks of the previous selection to the UCS
void rvs_qn();         // the same for marks that the user selects

}  // namespace tabulon
