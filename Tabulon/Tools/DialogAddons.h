// The launcher of the additional commands that the files "Addons.ini" describe.
#pragma once

namespace tabulon {

void addons_qn();

}  // namespace tabulon
