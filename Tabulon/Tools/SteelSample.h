// The steel sample: a LISP routine of the user's, "vyb_q++", is handed the drawing's table values and the overrides of
// the steel-sheet options through the command line.
#pragma once

#include <string>

namespace tabulon {

// The used override records of the user's file as a LISP list, or "nil".
std::wstring BuildOverrideList();
// The whole expression sent to the command line; it gives CMDECHO back its value `cmdEcho` in every case.
std::wstring BuildSteelSampleExpression(int cmdEcho);

void calcvyb_qn();

}  // namespace tabulon
