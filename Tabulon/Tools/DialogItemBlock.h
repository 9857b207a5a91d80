// Chooses one of the product's blocks from the drawings in a sub-folder of "Blocks", and lets the user place it.
#pragma once

#include <string>

namespace tabulon {

// An empty name is "qnBP". The choice is remembered for each sub-folder.
void ShowBlockInsertDialog(const std::wstring& subFolder);

void binsert_qn();
void binsertbp_qn();

}  // namespace tabulon
