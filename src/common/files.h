// SPDX-License-Identifier: GPL-3.0-or-later
// Reading whole files and the program's one atomic write path.
#pragma once

#include "common/byte_sink.h"
#include "common/plain_file.h"
#include "common/status.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vetrano::files {

// The file's bytes, or nothing when it cannot be read: a regular file alone, opened without
// blocking, of at most kMaxFileBytes; a journal a torn save left is finished first.
std::optional<std::string> readAll(const std::string& path);

// Whether the file holds `text` anywhere, read as readAll reads it but a block at a time, with no
// copy of the whole; nothing when it cannot be read.
std::optional<bool> holdsText(const std::string& path, std::string_view text);

// The same as readAll, saying why not. With `outsideKernel`, never one of the kernel's files
// either: for a file the program comes upon by itself (a game's config, a file one of them runs).
PlainRead readFile(const std::string& path, bool outsideKernel = false);
// The same as readFile, the bytes mapped rather than copied where they can be (see mapPlain).
MappedRead mapFile(const std::string& path);

// Why the file was not read, as readWhole says it: too large to be `kind`, or unreadable.
Status whyUnread(const std::string& path, const PlainRead& read, std::string_view kind);

bool exists(const std::string& path);

// Refuses a path where nothing is: "File not found: <path>"; anything there passes.
Status checkFound(const std::string& path);

// A regular file this user may read.
bool isReadableFile(const std::string& path);

// The refusal of a file larger than the program reads as `kind` (marked for translation): "The
// file <path> is too large to be <kind>".
Status tooLarge(const std::string& path, std::string_view kind);

// Refuses a file larger than the program reads, as tooLarge says it; any other file passes,
// missing ones included.
Status checkSize(const std::string& path, std::string_view kind);

// The bytes of a file the program reads as `kind` (marked for translation, as tooLarge takes it),
// or why not: too large, or unreadable.
Result<std::string> readWhole(const std::string& path, std::string_view kind);

// Refuses a result of `lines` lines (script lines or library entries, as `kind` names them) and
// about `bytes` bytes, made from `source`, that could not be saved in a file and read back whole
// (more lines than a count key may ask for, a file larger than the program reads): "<source>
// would give <count> <kind>, more than ... : nothing was changed". One that fits passes.
Status checkReadBack(const std::string& source, std::size_t lines, std::size_t bytes,
                     std::string_view kind);

bool fitsToReadBack(std::size_t lines, std::size_t bytes);

// The bytes a line takes in a file of the program: the text, its numbered key and its line end.
inline std::size_t storedLineBytes(std::string_view line) { return line.size() + 14; }

// Writes the bytes to a temporary file beside the target and renames it over the target, so the
// target is either wholly replaced or left as it was. An existing file keeps its permissions and
// its owner: one whose owner cannot be kept, or that has other hard links, or whose folder takes
// no new file, is written over in place through a journal. An existing read-only file is refused.
// Failure: "Unable to write to <path>".
//
// With `inside` (the game folder, for a file the program writes into the game), a target that is
// a symbolic link pointing out of that folder, or to nothing, is refused, naming where it points.
Status writeAtomically(const std::string& path, std::string_view bytes,
                       const std::string& inside = {});
// The same with the bytes that `produce` gives its sink, which go to the temporary file as they
// come (a file written in place gets them whole first, for its journal).
Status writeAtomically(const std::string& path, const std::function<void(ByteSink&)>& produce,
                       const std::string& inside = {});

// That rule alone, for a caller that must know before it writes anything: with `inside`, a target
// that is a link out of that folder, or to nothing, is refused, naming where it points.
Status checkTarget(const std::string& path, const std::string& inside);

// The first of the folders that holds the file's folder, or empty: the folder a file saved there
// must stay inside (a file chosen elsewhere is the player's own business).
std::string folderHolding(const std::string& path, std::initializer_list<std::string> folders);

// The write path skips fsync: for the fuzz targets, which write thousands of throwaway files a
// second and do not care what a power cut keeps.
void setSyncing(bool on);

} // namespace vetrano::files
