// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop entries: the Exec key written and read back, and the system-wide entry looked up.
#include "platform/desktop_entry.h"

#include "common/files.h"
#include "games/native_start.h"

#include <filesystem>

namespace vetrano::platform {

namespace {

// Writes the Exec value of a desktop entry and reads the program back out of one. The value has
// two layers, the quoting of the Exec key inside and the string escapes outside: execValue adds
// them in that order and execProgram takes them off in reverse, so a change to one needs its
// counterpart. systemEntryFor puts each entry it can read through execProgram and compares files,
// not names.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// A string value of a desktop entry: backslashes doubled, control characters as escapes.
std::string escapeValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescapeValue(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (char c = text[++i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        // Serves the doubled backslash; an unknown escape just loses its backslash.
        default:
            out += c;
        }
    }
    return out;
}

// The first argument of an unescaped Exec value, from `at`, with "%%" as "%"; `at` moves past it.
std::string takeArgument(std::string_view exec, std::size_t& at) {
    while (at < exec.size() && exec[at] == ' ')
        ++at;
    std::string word;
    if (at < exec.size() && exec[at] == '"') {
        for (++at; at < exec.size() && exec[at] != '"'; ++at) {
            if (exec[at] == '\\' && at + 1 < exec.size())
                ++at;
            word += exec[at];
        }
        // Steps over the closing quote. Where that is missing, the position ends one past the end,
        // which the bounds checks of a further call still catch.
        ++at;
    } else {
        for (; at < exec.size() && exec[at] != ' '; ++at)
            word += exec[at];
    }
    // Searching on from p + 1 keeps the sign just left from pairing again: %%%% becomes %%, not %.
    for (std::size_t p = word.find("%%"); p != std::string::npos; p = word.find("%%", p + 1))
        word.erase(p, 1);
    return word;
}

} // namespace

std::string execValue(std::string_view program) {
    std::string word(program);
    // The step of 2 passes both signs; a step of 1 would find the inserted one again and never
    // end.
    for (std::size_t p = word.find('%'); p != std::string::npos; p = word.find('%', p + 2))
        word.insert(p, 1, '%');
    if (word.find_first_of(kReserved) != std::string::npos) {
        std::string quoted = "\"";
        for (char c : word) {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        word = quoted + '"';
    }
    // The desktop looks the program up before it expands "%%", so a path holding "%" is never
    // found as written: env, which is always found, starts it instead.
    if (program.find('%') != std::string_view::npos)
        word = "env " + word;
    // The path /opt/a$b has become "/opt/a\$b", quotes included; escaping the value doubles the
    // backslash, giving "/opt/a\\$b" %f.
    return escapeValue(word) + " %f";
}

std::optional<std::string> execProgram(std::string_view entry) {
    bool inMain = false;
    std::size_t at = 0;
    while (at < entry.size()) {
        std::size_t end = entry.find('\n', at);
        if (end == std::string_view::npos)
            end = entry.size();
        std::string_view line = entry.substr(at, end - at);
        at = end + 1;
        // With a carriage return left on, the comparison with the group header would fail.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Other groups, such as those of actions, may have an Exec key of their own, which must
        // not count.
        if (line.starts_with('['))
            inMain = line == "[Desktop Entry]";
        else if (inMain && line.starts_with("Exec=")) {
            std::string exec = unescapeValue(line.substr(5));
            std::size_t from = 0;
            std::string word = takeArgument(exec, from);
            if (word == "env")
                word = takeArgument(exec, from);
            if (word.empty())
                return std::nullopt;
            return word;
        }
    }
    return std::nullopt;
}

std::vector<std::string> systemDataFolders(const char* xdgDataDirs) {
    std::string_view list =
        xdgDataDirs && *xdgDataDirs ? xdgDataDirs : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    std::size_t at = 0;
    while (at <= list.size()) {
        // Without a further colon the end is the list's size, so the last folder is taken and the
        // loop ends.
        std::size_t end = std::min(list.find(':', at), list.size());
        // Empty parts are dropped: /a::/b gives /a and /b.
        if (end > at)
            folders.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}

std::optional<std::string> systemEntryFor(const std::string& program, std::string_view desktopId,
                                          const std::vector<std::string>& dataFolders,
                                          std::string_view pathList) {
    for (const auto& folder : dataFolders) {
        std::string path = folder + "/applications/" + std::string(desktopId);
        auto entry = files::readAll(path);
        if (!entry)
            continue;
        auto starts = execProgram(*entry);
        auto found = starts ? games::findOnPath(*starts, pathList) : std::nullopt;
        std::error_code ec;
        // Compares the files themselves, so a symbolic link to the program matches too. With the
        // error code a failed comparison gives false instead of throwing, and the search goes on.
        if (found && std::filesystem::equivalent(*found, program, ec))
            return path;
    }
    return std::nullopt;
}

} // namespace vetrano::platform
