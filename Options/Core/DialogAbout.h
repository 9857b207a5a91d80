// The about box: the highest version among the modules, and the folder that they were loaded from.
#pragma once

namespace options {

void about_qn();

}  // namespace options
