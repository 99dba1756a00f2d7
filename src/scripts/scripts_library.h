// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts libraries (*.vtrc): one section per ready-made script, titled by its section name.
#pragma once

#include "common/status.h"
#include "common/text_list.h"
#include "ini/ini_file.h"

#include <optional>
#include <string>
#include <vector>

namespace vetrano::scripts {

struct ReadyScript {
    std::string author;
    std::optional<std::string> description; // nothing when the section has no Desc key
    std::vector<std::string> lines;
};

// A library read once and kept: the window looks its scripts up by title for every selection.
// A script whose StrNum asks for more lines than a library reads back is refused, naming the file
// and the count.
Result<ini::IniFile> openScriptsLibrary(const std::string& path);
// An empty library, in no file yet.
ini::IniFile newScriptsLibrary();

// The titles, in file order.
std::vector<std::string> readTitles(const ini::IniFile& library);
TextList titleList(const ini::IniFile& library);
std::vector<std::string> readTitles(const std::string& path);

// One script: StrNum lines (1 when missing or no integer, none when zero or negative), a missing
// line key an empty line. From a file, refused when its own StrNum asks for more lines than a
// library reads back, as openScriptsLibrary refuses it (the other scripts are not looked at).
ReadyScript readScript(const ini::IniFile& library, const std::string& title);
Result<ReadyScript> readScript(const std::string& path, const std::string& title);

// Refuses a title that cannot be a section name reading back unchanged, saying why.
Status checkTitle(const std::string& title);

// Writes a script under its title (letter case aside, an existing title is written over key by
// key): in the library kept in memory, or in the file, committed once.
void writeScript(ini::IniFile& library, const std::string& title, const ReadyScript& script);
Status writeScript(const std::string& path, const std::string& title, const ReadyScript& script);

// Erases a script's section with all its keys.
void removeScript(ini::IniFile& library, const std::string& title);
Status removeScript(const std::string& path, const std::string& title);

} // namespace vetrano::scripts
