// The constructions dialog as the other commands use it: to choose one, or to select or mark the positions of one.
#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// Runs the constructions dialog with a preselection ("$" and a name asks for a choice), a fixed kind (-1 both,
// 0 constructions, 1 groups) and a choice mode. The chosen name when the user took one; after selecting or marking
// positions, and on any other way out, nothing.
std::wstring MarkKonstr(std::wstring_view preselection, int fixedKind, int choiceMode);

// The constructions dialog in pick mode, preset to construction or group `number` (kind 1 groups, else
// constructions). Its number, 0 for the "not set" row, -1 when nothing was chosen.
int PickKonstrNumber(int number, int kind);

// The command: the manager of constructions and groups.
void mkonstr_qn();

}  // namespace tabulon
