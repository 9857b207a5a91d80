// The commands that place position marks, and the one that selects the marks of the row editor's position.
#pragma once

namespace tabulon {

void pos_qn();     // a mark for the pre-selected elements, or a new one
void posg_qn();    // a mark with a branch parallel to the first for each element
void posz_qn();    // a mark with a tick on its leader for each element
void posl_qn();    // a mark with a fan line to its knee for each element
void posm_qn();    // a marker: a mark without a leader
void selpos_qn();  // the marks of the row editor's construction that carry its position number

}  // namespace tabulon
