// The pane of the status bar that shows the drawing scale and offers the scale commands.
#pragma once

namespace tabulon {

// There is one pane however often it is added.
void AddScalePane();
void RemoveScalePane();
void ShowScaleInPane();

}  // namespace tabulon
