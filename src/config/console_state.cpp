// SPDX-License-Identifier: GPL-3.0-or-later
// The console's bookkeeping of variables, binds and aliases.
#include "config/console_state.h"

#include "common/text.h"

#include <algorithm>
#include <array>

namespace vetrano::config {

namespace {

// Commands that take arguments and are no variable: the rest of the words after a name the game
// does not know as a command set a variable, as a console does for every variable.
constexpr std::string_view kCommandsWithArguments[] = {
    "cmd", "connect",  "echo",    "exec", "impulse",  "kill",          "map",
    "say", "say_team", "setinfo", "wait", "writecfg", "toggleconsole",
};

bool isCommandName(std::string_view name) {
    if (!name.empty() && (name.front() == '+' || name.front() == '-'))
        return true;
    // By length, so that a name is compared with the few of its length only.
    static const auto byLength = [] {
        std::array<std::vector<std::string_view>, 16> lists;
        for (std::string_view c : kCommandsWithArguments)
            lists[c.size()].push_back(c);
        return lists;
    }();
    if (name.size() >= byLength.size())
        return false;
    const auto& same = byLength[name.size()];
    return std::any_of(same.begin(), same.end(),
                       [&](std::string_view c) { return sameConsoleName(c, name); });
}

std::string joined(const std::vector<std::string>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (i > from)
            out += ' ';
        out += words[i];
    }
    return out;
}

const ConsoleValue* find(const std::map<std::string, ConsoleValue>& map, const std::string& key) {
    auto at = map.find(key);
    return at == map.end() ? nullptr : &at->second;
}

} // namespace

std::string keyLookupName(std::string_view key) {
    return key.size() == 1 ? std::string(key) : text::asciiLower(key);
}

bool sameVariableValue(std::string_view a, std::string_view b) {
    auto x = text::parseNumber(a), y = text::parseNumber(b);
    return x && y ? *x == *y : a == b;
}

namespace {

template <class Words> CommandKind kindOf(const Words& w) {
    if (w.empty())
        return CommandKind::None;
    std::string_view name = w[0];
    // Told by the name's length first: most commands are none of these.
    switch (name.size()) {
    case 4:
        if (sameConsoleName(name, "bind"))
            // Two words show a bind; more than three bind nothing (the game prints how to use it).
            return w.size() == 3 ? CommandKind::Bind : CommandKind::Other;
        break;
    case 6:
        if (sameConsoleName(name, "unbind"))
            return w.size() == 2 ? CommandKind::Unbind : CommandKind::Other;
        break;
    case 9:
        if (sameConsoleName(name, "unbindall"))
            return CommandKind::UnbindAll;
        break;
    case 5:
        if (sameConsoleName(name, "alias"))
            return w.size() >= 2 ? CommandKind::Alias : CommandKind::Other; // one word lists them
        break;
    default:
        break;
    }
    return w.size() >= 2 && !isCommandName(name) ? CommandKind::Variable : CommandKind::Other;
}

} // namespace

CommandKind commandKind(const std::vector<std::string>& w) { return kindOf(w); }
CommandKind commandKind(std::span<const std::string_view> w) { return kindOf(w); }

void ConsoleState::run(const ConsoleCommand& command) {
    const auto& w = command.words;
    CommandKind kind = commandKind(w);
    if (kind == CommandKind::None)
        return;
    ConsoleValue value{w.size() > 1 ? w[1] : std::string(),
                       {},
                       std::string(trimConsoleBlanks(command.text)),
                       ++m_count};
    switch (kind) {
    case CommandKind::Bind:
        value.value = joined(w, 2);
        m_binds[keyLookupName(w[1])] = std::move(value);
        break;
    case CommandKind::Unbind:
        m_binds.erase(keyLookupName(w[1]));
        break;
    case CommandKind::UnbindAll:
        m_binds.clear();
        break;
    case CommandKind::Alias:
        value.value = joined(w, 2);
        m_aliases[text::asciiLower(w[1])] = std::move(value);
        break;
    case CommandKind::Variable:
        value.name = w[0];
        value.value = w[1]; // only the first argument counts
        m_variables[text::asciiLower(w[0])] = std::move(value);
        break;
    case CommandKind::None: // left above
    case CommandKind::Other:
        value.name = w[0];
        value.value = value.text;
        m_commands.push_back(std::move(value));
        break;
    }
}

void ConsoleState::run(const std::vector<ConsoleCommand>& commands) {
    for (const auto& c : commands)
        run(c);
}

const ConsoleValue* ConsoleState::variable(std::string_view name) const {
    return find(m_variables, text::asciiLower(name));
}

const ConsoleValue* ConsoleState::bind(std::string_view key) const {
    return find(m_binds, keyLookupName(key));
}

const ConsoleValue* ConsoleState::alias(std::string_view name) const {
    return find(m_aliases, text::asciiLower(name));
}

} // namespace vetrano::config
