// Scripts libraries (*.vtrc): one section per ready-made script, titled by its section name.
#pragma once

#include "common/status.h"

#include <optional>
#include <string>
#include <vector>

namespace vetrano::scripts {

struct ReadyScript {
    std::string author;
    std::optional<std::string> description; // nothing when the section has no Desc key
    std::vector<std::string> lines;
};

// The titles, in file order.
std::vector<std::string> readTitles(const std::string& path);

// One script: StrNum lines (1 when missing or no integer, none when zero or negative), a missing
// line key an empty line.
ReadyScript readScript(const std::string& path, const std::string& title);

// Why a title cannot be a section name that reads back unchanged; nothing when it can.
std::optional<std::string> titleProblem(const std::string& title);

// Writes a script under its title (letter case aside, an existing title is written over key by
// key), committed once.
Status writeScript(const std::string& path, const std::string& title, const ReadyScript& script);

// Erases a script's section with all its keys.
Status removeScript(const std::string& path, const std::string& title);

} // namespace vetrano::scripts
