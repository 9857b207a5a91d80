// The command that repairs and tidies the drawing and the host's settings in one run.
#pragma once

namespace mopc {

void SosCommand();

}  // namespace mopc
