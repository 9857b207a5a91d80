// Gives the log that all modules write to its file, if the setting "Logger" asks for one.
#pragma once

namespace options {

void SetUpLog();

}  // namespace options
