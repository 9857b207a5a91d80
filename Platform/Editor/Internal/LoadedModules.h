// The editor's side of the loaded modules; see ModuleEntry.h for theirs.
#pragma once

namespace editor {

// Sends kLoadDwgMsg to the modules that have not had it for the current drawing.
void AnnounceDrawingToModules();

// The two steps of the shutdown, between which everything that points into a module has to go.
void StopAllModules();
void ReleaseAllModules();

}  // namespace editor
