// Cleaning the temporary folders of the host and of the system.
#pragma once

namespace mopc {

// Deletes empty files, files older than that many whole days, and the folders that become empty. Links and the rescue
// copies are left alone.
void CleanTempFolders(int days);

}  // namespace mopc
