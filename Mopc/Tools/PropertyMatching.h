// Makes the properties of a picked object the current ones.
#pragma once

namespace mopc {

void mopc_qn();

}  // namespace mopc
