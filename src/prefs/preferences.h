// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the Options model to a preferences file and loading it back.
#pragma once

#include "common/status.h"
#include "common/text_list.h"
#include "ini/ini_file.h"
#include "options/options.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::prefs {

// Writes every key of the layout. Checks "Forward sensitivity" first: a text that is no integer
// fails before the file is touched. The file is updated key by key and committed once. With
// `inside` (the game folder the file is saved in), a file that is a link out of that folder, or
// to nothing, is neither read nor written, and the write itself refuses one made so meanwhile.
Status savePreferences(const options::Options& options, const std::string& path,
                       const std::string& inside = {});
// The same with `script` as the user script in place of the options' own, for a one-off save: the
// file saved over is mapped, not read whole (see ini::IniFile::Holding).
Status savePreferences(const options::Options& options, const TextList& script,
                       const std::string& path, const std::string& inside = {});

// The same into a file in memory, which is not written; fails, untouched, on the same check.
Status storePreferences(const options::Options& options, ini::IniFile& file);

// The bytes of a new preferences file, made in one pass: what storePreferences and commit()
// write where no file was; fails on the same check.
Result<std::string> newPreferencesFile(const options::Options& options);
Result<std::string> newPreferencesFile(const options::Options& options, const TextList& script);

// Reads the file into the options. A missing file reads as one in which every key is missing; a
// file too large to be preferences is refused and nothing changes.
Status loadPreferences(options::Options& options, const std::string& path);

// Reads a preferences file, refusing one too large to be preferences, and one whose script,
// joined to `joinedTo`, could not be saved in a preferences file and read back whole (see
// checkScriptFits).
Result<ini::IniFile> openPreferences(const std::string& path,
                                     const std::vector<std::string>& joinedTo = {});

// Loads from a file already read; without the script when `withScript` is false.
void loadPreferences(options::Options& options, const ini::IniFile& file, bool withScript);

// Refuses, naming `source`, lines of `addedBytes` bytes (as files::storedLineBytes counts them)
// that, joined to the script, could not be saved in a preferences file and read back whole.
Status checkScriptFits(const std::string& source, const std::vector<std::string>& script,
                       std::size_t addedLines, std::size_t addedBytes);

// The script lines a preferences file holds, as views into it.
std::vector<std::string_view> scriptLines(const ini::IniFile& file);
// The same lines, each given to visit(line) in turn: no list of them is made while the file holds
// them in the order of their numbers, as the program writes them.
void forEachScriptLine(const ini::IniFile& file,
                       const std::function<void(std::string_view)>& visit);

} // namespace vetrano::prefs
