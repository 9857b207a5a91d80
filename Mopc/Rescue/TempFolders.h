// Cleaning the temporary folders of the host and of the system.
#pragma once

#include <cstdint>

namespace mopc {

// How many whole days ago a file was last written: a file written 3.5 days ago is 3 days old.
int64_t AgeInWholeDays(int64_t writeTime);

// Deletes empty files, files older than that many whole days, and the folders that become empty. Links and the rescue
// copies are left alone.
void CleanTempFolders(int days);

}  // namespace mopc
