// The commands that work on the layers of the current drawing.
#pragma once

namespace mopc {

void LayerToolsCommand();
// The current layer stays as it is.
void SetAllLayersLocked(bool locked);
void CopyToLayersCommand();

}  // namespace mopc
