// SPDX-License-Identifier: GPL-3.0-or-later
// Writing over a file itself so that a kill cannot tear it: the new bytes go to a journal first,
// and whoever next reads or saves the file finishes a complete journal or drops a torn one.
#pragma once

#include <string>
#include <string_view>

namespace vetrano::files::journal {

// Writes the bytes over the file at `path` (links resolved), through a journal beside it, or in
// the user's state folder when the file's folder takes no new file. False when the file could
// not be written.
bool writeInPlace(const std::string& path, std::string_view bytes);

// Finishes the write that a journal of `path` holds when the journal is complete, drops it when
// it is not; nothing when there is none.
void recover(const std::string& path);

// The journal files of `path`: beside it, and in the user's state folder.
std::string journalBeside(const std::string& path);
std::string journalInStateFolder(const std::string& path);

} // namespace vetrano::files::journal

namespace vetrano::files::detail {

bool writeAllTo(int fd, std::string_view bytes);
// fsync, unless the write path was told to skip it.
bool sync(int fd);
void syncFolderOf(const std::string& path);
std::string folderOf(const std::string& path);
std::string baseOf(const std::string& path);

} // namespace vetrano::files::detail
