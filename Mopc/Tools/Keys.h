// Edits the keyboard settings. They are only stored: the host has no keyboard layouts to switch.
#pragma once

namespace mopc {

void keys_qn();

}  // namespace mopc
