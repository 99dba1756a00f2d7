// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's console keeps after running commands: the variables' values, the keys' binds
// and the aliases, and the commands that set nothing (`exec`, `echo`, `+` and `-` commands), in the
// order they ran. The game's state, a config made by this program and the difference between them
// are all told in these terms.
#pragma once

#include "common/name_index.h"
#include "config/console_reader.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::config {

// One entry of the state, under the name the game writes it with.
struct ConsoleValue {
    std::string name;      // a variable's or alias's name, a key, as the command gave it
    std::string value;     // its value, the bound command, the alias's text
    std::string text;      // the command that set it last, as it stood
    std::size_t order = 0; // that command's number, counting from 1
};

class ConsoleState {
public:
    // Runs one command as the console would. `exec` is only recorded: the files a command runs
    // are the reader's business.
    void run(const ConsoleCommand& command);
    void run(const std::vector<ConsoleCommand>& commands);

    // By the names the game looks them up by: variables and aliases in any letter case, a
    // one-character key as it stands and a longer one in any letter case.
    const std::map<std::string, ConsoleValue>& variables() const { return m_variables; }
    const std::map<std::string, ConsoleValue>& binds() const { return m_binds; }
    const std::map<std::string, ConsoleValue>& aliases() const { return m_aliases; }
    // The commands that set nothing the state keeps (`exec`, `echo`, `+jump`), in order.
    const std::vector<ConsoleValue>& commands() const { return m_commands; }

    const ConsoleValue* variable(std::string_view name) const;
    const ConsoleValue* bind(std::string_view key) const;
    const ConsoleValue* alias(std::string_view name) const;

private:
    std::map<std::string, ConsoleValue> m_variables, m_binds, m_aliases;
    std::vector<ConsoleValue> m_commands;
    std::size_t m_count = 0;
};

// What a command does to the state.
enum class CommandKind {
    None,      // a blank line or a comment
    Variable,  // `name value`
    Bind,      // `bind KEY COMMAND`
    Unbind,    // `unbind KEY`
    UnbindAll, // `unbindall`
    Alias,     // `alias NAME TEXT`
    Other,     // anything else: `exec`, `echo`, `+jump`, a bare name, an alias run
};
CommandKind commandKind(const std::vector<std::string>& words);
CommandKind commandKind(std::span<const std::string_view> words);

// The name a key is looked up by.
std::string keyLookupName(std::string_view key);
// Keys in containers, told apart as keyLookupName tells them: a one-character name as it stands, a
// longer one in any letter case.
struct KeyNameHash {
    std::size_t operator()(std::string_view key) const {
        return key.size() == 1 ? static_cast<unsigned char>(key[0]) : text::FoldedHash()(key);
    }
};
struct KeyNameEqual {
    bool operator()(std::string_view a, std::string_view b) const {
        return a.size() == 1 ? a == b : b.size() != 1 && text::equalAsciiCase(a, b);
    }
};

// Whether two values of a variable are the same for the game: "1" and "1.000" are one; a text
// compares as it stands.
bool sameVariableValue(std::string_view a, std::string_view b);

} // namespace vetrano::config
