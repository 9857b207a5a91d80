// The commands of cable routing: sections, the two list windows and the visibility of the two layers.
#pragma once

#include <string>

namespace tabulon {

// Draws new section pieces, or edits the one that is pre-selected.
void elsect_qn();
// The modeless summary by sections, and the modeless list of cables; one of the two is open at a time.
void elcheck_qn();
void elcable_qn();
// Turn the cable layer, and the section layer, on or off.
void laycable_qn();
void laysect_qn();

// Shows the layer when it is off, hides it when it is on, and says which on the command line.
void ToggleLayerVisibility(const std::wstring& layer);
// Lets the user place a marker block beside a section; the block becomes updatable.
void InsertSectionMarker();

class CDialogListElCable;
// Draws the cables ticked in the list window.
void DrawCableFromList(CDialogListElCable& window);

// Closes the list window, when one is open.
void CloseCableLists();

}  // namespace tabulon
