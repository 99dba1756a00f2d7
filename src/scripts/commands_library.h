// SPDX-License-Identifier: GPL-3.0-or-later
// Commands libraries (*.hlc): numbered pairs of a description and a console command, with a header.
#pragma once

#include "common/status.h"
#include "common/text_list.h"

#include <string>
#include <vector>

namespace vetrano::scripts {

struct Command {
    std::string description;
    std::string command;
    bool operator==(const Command&) const = default;
};

struct CommandsLibrary {
    std::string version; // FileVersion
    std::string date;    // FileDate
    std::string author;  // Author
    std::vector<Command> entries;
};

// Reads a library: a missing file or key reads as empty text, a missing NumOfCom as 0 (one empty
// entry), a negative one as no entries. A NumOfCom that asks for more entries than a library of
// this program reads back is refused, naming the file and the count.
Result<CommandsLibrary> readCommandsLibrary(const std::string& path);

// A library as the Scripts page shows it: its header and its two columns, each in one buffer.
struct CommandsListing {
    std::string version, date, author;
    TextList descriptions, commands;
};
Result<CommandsListing> readCommandsListing(const std::string& path);

// Writes the header and every entry into the file, key by key, committed once; keys the file held
// beyond the new count stay.
Status writeCommandsLibrary(const std::string& path, const CommandsLibrary& library);

} // namespace vetrano::scripts
