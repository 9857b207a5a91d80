// The commands of reinforced-concrete items, and what the module's reactors ask of items.
#pragma once

namespace tabulon {

// "IZDELIE_QN": a new item, or the one picked before the command; then its specification.
void izdelie_qn();

// "BURST_QN": program blocks become plain entities; their visible attributes stay as texts.
void burst_qn();

// Sets the item links of the module's reactors; at start-up.
void StartItems();

// After a grip edit: the item whose grip was moved is drawn again. True when it was.
bool CheckIfIzdModified();

}  // namespace tabulon
