// SPDX-License-Identifier: GPL-3.0-or-later
// An advisory lock on a folder, held while a file in it is read, changed and written back, so that
// two programs updating the file at once do not lose each other's change.
#pragma once

#include <string>

namespace vetrano::files {

class FolderLock {
public:
    // Waits until no other holder has the folder. A folder that cannot be opened is not locked;
    // the write that follows reports the failure.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace vetrano::files
