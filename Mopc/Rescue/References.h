// Tidying the working drawing's external references and image definitions.
#pragma once

namespace mopc {

// A file that is not at its absolute path is looked for beside the drawing.
void MakeReferencePathsRelative();
// Those that nothing in the drawing shows.
void EraseOrphanReferences();

}  // namespace mopc
