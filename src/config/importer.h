// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a console config (the game's config.cfg, an autoexec.cfg, a userconfig.cfg, or one
// this program made) into the options: every line lands where it can be shown exactly, on a page
// or in the user script, so that the config made from the options does what the imported one did.
#pragma once

#include "common/code_page.h"
#include "common/status.h"
#include "config/console_reader.h"
#include "config/import_note.h"
#include "options/options.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::config {

struct ImportResult {
    std::size_t setOnPages = 0; // commands that set an option, a key box or the author
    std::size_t toScript = 0;   // lines that went into the user script
    codepage::CodePage codePage = codepage::CodePage::Utf8; // the code page it was read in
    // What the player is told besides the counts, one line each, in the program's language: the
    // code page it was read in, the lines left out and why, the keys kept in the script.
    std::vector<std::string> notes;
    // CRs without an LF after them: line ends for an editor, none for the game, which reads the
    // lines around them as one.
    std::size_t loneCarriageReturns = 0;
    // Set when the user script would hold more than a preferences file can be read back with;
    // the options are then left as they were.
    bool tooMuch = false;
    std::size_t scriptLines = 0, scriptBytes = 0; // what the user script would hold
};

// A config as the importer reads it: its commands, without the lines this program and the game
// write for themselves; the user script of a config this program made, as its lines; its author.
struct ConfigCommands {
    std::vector<ConsoleCommand> commands;
    std::vector<std::string> script;
    std::optional<std::string> author;
    codepage::CodePage codePage = codepage::CodePage::Utf8;
    std::size_t loneCarriageReturns = 0; // as in ImportResult
    std::set<LeftOut> leftOut;           // the lines left out, by their reasons
};
ConfigCommands readConfigCommands(std::string_view bytes);

// Imports the config's bytes (UTF-8, or the code page found where they are not) over the options:
// the settings and binds it holds set their options and key boxes, mouse look and autosave follow
// their lines, and everything else becomes the user script. A config that runs `unbindall`
// empties every key box it binds no key to; one that does not changes only the boxes of the keys
// it binds. What a config does not describe (the launch switches, the folders) keeps its value.
ImportResult importConfig(std::string_view bytes, options::Options& options);
ImportResult importCommands(ConfigCommands config, options::Options& options);

// Whether the command sets an option of the pages to one of its values.
bool setsAnOption(const std::vector<std::string>& words);

// What the import note adds when the config had lone CRs.
std::string loneCarriageReturnNote();

// Reads the file and imports it. A file that does not exist, cannot be read or is too large to be
// a config is an error, and so is one that would give a user script larger than a preferences file
// can be read back with; nothing changes then.
//
// With `apart`, the user script does not go to the options but into `apart`, as views into the
// config's text, which it holds, and into the options' earlier script, which stays as it was: for
// a caller that only writes the script out, and may take the text for the script's own room.
struct ScriptApart {
    std::vector<std::string_view> lines;
    std::shared_ptr<std::string> text;
};
Result<ImportResult> importConfigFile(const std::string& path, options::Options& options,
                                      ScriptApart* apart = nullptr);

} // namespace vetrano::config
