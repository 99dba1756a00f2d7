// SPDX-License-Identifier: GPL-3.0-or-later
// The difference between two option sets, told in console terms and against the game.
#include "config/game_diff.h"
#include "common/translate.h"

#include "common/text.h"
#include "config/config_tables.h"
#include "config/generator.h"

#include <algorithm>
#include <map>

namespace vetrano::config {

namespace {

// One generated line may hold several commands split at `;`, so each goes through the console
// reader first. The state's counter runs on from line to line, which makes `order` rank commands
// across the whole config.
ConsoleState stateOf(options::Options& options, bool withScript) {
    ConsoleState state;
    for (const auto& line : makeConfig(options, withScript).lines)
        state.run(readConsoleText(line));
    return state;
}

// Null becomes an empty value, which describeChange shows as "(none)".
std::string valueOf(const ConsoleValue* v) { return v ? v->value : std::string(); }

// The pages' caption of a variable the pages write; the variable itself for any other.
std::string variableWords(std::string_view name) {
    for (const SettingRow* row : settingRows())
        if (row->kind != RowKind::GameType && sameConsoleName(row->variable, name))
            return options::displayName(options::optionSpecs()[optionOf(*row)]);
    return std::string(name);
}

} // namespace

// A value is reported only when it differs both from the base's and from the game's. With
// sensitivity 3 in the base and 5 now, a game already at 5 gives no change, while a game at 4
// gives 4 → 5.
std::vector<GameChange> gameChanges(options::Options& base, options::Options& current,
                                    const ConsoleState& game, bool withScript) {
    ConsoleState was = stateOf(base, withScript), now = stateOf(current, withScript);
    // The order is the one in `now`; numbers from `was` or `game` come from other counts and can't
    // be compared with it.
    std::vector<std::pair<std::size_t, GameChange>> found; // with the order they are made in
    using Kind = GameChange::Kind;
    for (const auto& [key, v] : now.variables()) {
        // Null means the command never ran there, which counts as a difference below.
        const ConsoleValue* before = was.variable(v.name);
        const ConsoleValue* there = game.variable(v.name);
        if ((!before || !sameVariableValue(before->value, v.value)) &&
            (!there || !sameVariableValue(there->value, v.value)))
            found.push_back({v.order, {Kind::Variable, v.name, valueOf(there), v.value, v.text}});
    }
    // Binds and aliases hold command text, so they compare exactly, not as numbers: "1" and "1.0"
    // differ here but are one value for a variable.
    for (const auto& [key, v] : now.binds()) {
        const ConsoleValue* before = was.bind(v.name);
        const ConsoleValue* there = game.bind(v.name);
        if ((!before || before->value != v.value) && (!there || there->value != v.value))
            found.push_back({v.order, {Kind::Bind, v.name, valueOf(there), v.value, v.text}});
    }
    for (const auto& [key, v] : now.aliases()) {
        const ConsoleValue* before = was.alias(v.name);
        const ConsoleValue* there = game.alias(v.name);
        if ((!before || before->value != v.value) && (!there || there->value != v.value))
            found.push_back({v.order, {Kind::Alias, v.name, valueOf(there), v.value, v.text}});
    }
    // A box the player emptied: its key is unbound where the game runs the action with it and
    // nothing binds it now.
    for (std::size_t k = 0; k < options::keySpecs().size(); ++k) {
        const std::string& key = base.keyText(static_cast<int>(k));
        // A key that another command of the new config still binds must not be unbound.
        if (key.empty() || !current.keyText(static_cast<int>(k)).empty() || now.bind(key))
            continue;
        const ConsoleValue* before = was.bind(key);
        const ConsoleValue* there = game.bind(key);
        // If the game has since bound the key to something else, that bind stays.
        if (before && there && before->value == there->value &&
            std::none_of(found.begin(), found.end(), [&](const auto& f) {
                // Two emptied boxes may have held the same key, which needs one unbind: "MOUSE1"
                // and "mouse1" are one key, "a" and "A" are two.
                return f.second.kind == Kind::Unbind &&
                       keyLookupName(f.second.name) == keyLookupName(key);
            }))
            found.push_back({0, {Kind::Unbind, key, there->value, {}, "unbind \"" + key + "\""}});
    }
    // The commands that set nothing, beyond those the base runs too.
    std::map<std::string, int> already;
    for (const auto& c : was.commands())
        ++already[c.text];
    for (const auto& c : now.commands()) {
        // Each run in the base cancels one run now. If the base has `exec a.cfg` once and the new
        // config twice, the first finds 1 and is skipped, the second finds 0 and is reported.
        if (already[c.text]-- > 0)
            continue;
        found.push_back({c.order, {Kind::Command, c.text, {}, {}, c.text}});
    }
    // Unbinds carry 0 and real commands count from 1, so unbinds come first, in box order, and the
    // rest keep the order the new config runs them in.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameChange> out;
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

// Bind and Unbind of one key give the same subject; a Command's is its whole text.
std::string changeSubject(const GameChange& change) {
    switch (change.kind) {
    case GameChange::Kind::Bind:
    case GameChange::Kind::Unbind:
        return "bind " + change.name;
    case GameChange::Kind::Alias:
        return "alias " + change.name;
    case GameChange::Kind::Variable:
    case GameChange::Kind::Command:
        break;
    }
    return change.name;
}

std::string describeChange(const GameChange& change) {
    auto shown = [](const std::string& value) {
        return value.empty() ? std::string(i18n::local("Game changes",
                                                       QT_TRANSLATE_NOOP("Game changes", "(none)")))
                             : value;
    };
    switch (change.kind) {
    case GameChange::Kind::Variable:
        return i18n::localFill(
            "Game changes", QT_TRANSLATE_NOOP("Game changes", "%1: %2 → %3"),
            {variableWords(change.name), shown(change.gameValue), shown(change.newValue)});
    // An Unbind has an empty new value, so it reads like "Key F1: +jump → (none)".
    case GameChange::Kind::Bind:
    case GameChange::Kind::Unbind:
        return i18n::localFill("Game changes", QT_TRANSLATE_NOOP("Game changes", "Key %1: %2 → %3"),
                               {change.name, shown(change.gameValue), shown(change.newValue)});
    case GameChange::Kind::Alias:
        return i18n::localFill("Game changes",
                               QT_TRANSLATE_NOOP("Game changes", "Alias %1: %2 → %3"),
                               {change.name, shown(change.gameValue), shown(change.newValue)});
    case GameChange::Kind::Command:
        break;
    }
    return i18n::localFill("Game changes", QT_TRANSLATE_NOOP("Game changes", "Command: %1"),
                           {change.name});
}

// The heading is skipped by the console as a `//` comment, so `when` must hold no LF or `;`,
// either of which would end it. The changes must come in gameChanges' order, as they run from top
// to bottom.
std::string ownConfigText(const std::vector<GameChange>& changes, std::string_view when) {
    std::vector<std::string> lines{"// Written by Vetrano on " + std::string(when) +
                                   ": the player's changes, run last from userconfig.cfg"};
    for (const auto& c : changes)
        lines.push_back(c.line);
    return text::joinCrLf(lines);
}

} // namespace vetrano::config
