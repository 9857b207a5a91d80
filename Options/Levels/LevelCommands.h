// The commands that change level marks which are in the drawing already.
#pragma once

namespace options {

// Ties marks to a base mark, or unties them.
void otmb_qn();
// Adds a correction to levels that are plain texts.
void otme_qn();

}  // namespace options
