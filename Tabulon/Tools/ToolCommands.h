// Small commands of the module's tools.
#pragma once

namespace tabulon {

// Gives the selected specification rows a multiplier ("МНОЖИТЕЛЬ"), kept invisible in rows that had none.
void addattr_qn();
// Specifications are brought up to date at the start of this command, which itself does nothing.
void uv();

}  // namespace tabulon
