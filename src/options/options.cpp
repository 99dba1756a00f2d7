// SPDX-License-Identifier: GPL-3.0-or-later
// The Options model and its reactions: controls that follow a flag, and the key sets.
#include "options/options.h"

#include "keys/key_sets.h"

#include <algorithm>
#include <utility>

namespace vetrano::options {

// Builds the catalogue's start state on the first construction only. Values go in catalogue order,
// so an option's index in the catalogue is also its index in m_values, and keys follow keySpecs()
// in the same way.
Options::Options() {
    // The start state is made from the catalogue once; every model begins as a copy of it.
    static const auto start = [] {
        std::pair<std::vector<Value>, std::vector<Key>> made;
        made.first.reserve(optionSpecs().size());
        for (const auto& entry : optionSpecs()) {
            Value v;
            v.enabled = entry.startEnabled;
            switch (entry.kind) {
            case Kind::TwoState:
            case Kind::Flag:
                v.on = entry.start == "1";
                break;
            case Kind::Level:
                // std::stoi throws on text that does not begin with a number, so each Level entry
                // needs a numeric start.
                v.level = std::stoi(std::string(entry.start));
                break;
            case Kind::Text:
            case Kind::Choice:
            case Kind::FourWay:
            case Kind::List:
                // The four radio buttons keep their checked control here as text, so setText
                // changes them too.
                v.text = entry.start;
                break;
            }
            made.first.push_back(std::move(v));
        }
        for (const auto& entry : keySpecs())
            made.second.push_back({std::string(entry.start), entry.startEnabled});
        return made;
    }();
    m_values = start.first;
    m_keys = start.second;
}

int Options::index(std::string_view id) { return findOption(id); }

namespace {

// The options whose enabled state an option's changes switch (those naming its identifier as
// `enabledBy`, in catalogue order), by the option's index: found once, not by a walk of the
// catalogue at every change.
const std::vector<std::vector<int>>& switchedBy() {
    // Dependants are matched by identifier, so two options that share one identifier each get the
    // same list.
    static const std::vector<std::vector<int>> switched = [] {
        const auto entries = optionSpecs();
        std::vector<std::vector<int>> made(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t j = 0; j < entries.size(); ++j) {
                if (entries[j].enabledBy == entries[i].id && entries[j].rule != Rule::None)
                    made[i].push_back(static_cast<int>(j));
            }
        }
        return made;
    }();
    return switched;
}

} // namespace

// Stores the state and reports it before touching the dependants, so observers hear of this option
// first and of the controls it switches afterwards. Dependants change only their enabled state,
// through setEnabled, so the switching does not cascade to further options.
void Options::setOn(int i, bool on) {
    // FlipsWith depends on this return: a dependant is inverted relative to its present state, so
    // setting the same value twice would flip it twice. One that starts enabled goes to disabled
    // when the flag is turned on and back to enabled when it is turned off.
    if (m_values[i].on == on)
        return; // a radio that is already checked runs nothing
    m_values[i].on = on;
    notify({Change::What::Option, i});
    const auto entries = optionSpecs();
    for (int j : switchedBy()[i]) {
        if (entries[j].rule == Rule::FollowsFlag)
            setEnabled(j, on);
        else if (entries[j].rule == Rule::FlipsWith)
            setEnabled(j, !m_values[j].enabled);
    }
    // Identifiers are compared once, giving a table by index, so later changes cost a lookup and
    // no string comparison.
    static const std::vector<bool> keySet = [] {
        std::vector<bool> made;
        for (const auto& entry : optionSpecs())
            made.push_back(entry.id == "FORCSBINDS");
        return made;
    }();
    if (keySet[static_cast<std::size_t>(i)])
        applyKeySet(on);
}

void Options::setText(int i, std::string value) {
    if (m_values[i].text == value)
        return;
    m_values[i].text = std::move(value);
    notify({Change::What::Option, i});
    // A list's entry switches the boxes that count only while it is at "1".
    const auto entries = optionSpecs();
    if (entries[i].kind != Kind::List)
        return;
    for (int j : switchedBy()[i]) {
        if (entries[j].rule == Rule::FollowsFlag)
            setEnabled(j, m_values[i].text == "1");
    }
}

void Options::setLevel(int i, int value) {
    // Clamping comes before the comparison, so asking for 12 while the level is 9 counts as no
    // change and notifies nobody.
    value = std::clamp(value, kLowestLevel, kHighestLevel);
    if (m_values[i].level == value)
        return;
    m_values[i].level = value;
    notify({Change::What::Option, i});
}

void Options::setEnabled(int i, bool enabled) {
    if (m_values[i].enabled == enabled)
        return;
    m_values[i].enabled = enabled;
    notify({Change::What::Option, i});
}

void Options::setKeyText(int k, std::string value) {
    if (m_keys[k].text == value)
        return;
    m_keys[k].text = std::move(value);
    notify({Change::What::Key, k});
}

// Overwrites the text and enabled state of each key named in the rows, including text set earlier
// through setKeyText. Keys without a row stay as they are, and a key that already matches sends no
// notification.
void Options::applyKeySet(bool counterStrike) {
    for (const auto& row : keys::keySetRows()) {
        int k = findKey(row.key);
        Key wanted{std::string(counterStrike ? row.counterStrike : row.halfLife),
                   counterStrike ? row.counterStrikeEnabled : row.halfLifeEnabled};
        if (m_keys[k].text == wanted.text && m_keys[k].enabled == wanted.enabled)
            continue;
        m_keys[k] = std::move(wanted);
        notify({Change::What::Key, k});
    }
}

void Options::setScript(std::vector<std::string> lines) {
    if (m_script == lines)
        return;
    m_script = std::move(lines);
    notify({Change::What::Script});
}

void Options::appendScriptLine(std::string line) {
    m_script.push_back(std::move(line));
    notify({Change::What::ScriptAppended, 1});
}

void Options::appendScriptLines(std::vector<std::string> lines) {
    if (lines.empty())
        return;
    // The count is taken before the lines are moved out, and travels with the change so that an
    // observer can tell how many lines at the end are new.
    std::size_t count = lines.size();
    if (m_script.empty())
        m_script = std::move(lines);
    else
        m_script.insert(m_script.end(), std::make_move_iterator(lines.begin()),
                        std::make_move_iterator(lines.end()));
    notify({Change::What::ScriptAppended, static_cast<int>(count)});
}

void Options::replaceScriptLines(std::size_t first, std::size_t count,
                                 std::vector<std::string> lines) {
    // The start is clamped first so that the unsigned subtraction for the count cannot wrap below
    // zero.
    first = std::min(first, m_script.size());
    count = std::min(count, m_script.size() - first);
    auto at = m_script.begin() + static_cast<std::ptrdiff_t>(first);
    // Overlapping lines are overwritten in place, and only the difference is erased or inserted.
    // With 5 lines, first 3, count 4 and 3 new lines, count becomes 2, two lines are overwritten
    // and the third is inserted at the end.
    std::size_t common = std::min(count, lines.size());
    std::move(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(common), at);
    at += static_cast<std::ptrdiff_t>(common);
    if (count > common)
        m_script.erase(at, at + static_cast<std::ptrdiff_t>(count - common));
    else
        m_script.insert(
            at, std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(common)),
            std::make_move_iterator(lines.end()));
    notify({Change::What::Script});
}

// Copies enabled states directly instead of going through setOn, whose rules would flip dependants
// or apply a key set over the values being copied. Only entries that differ are reported.
void Options::assign(const Options& other) {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const Value &a = m_values[i], &b = other.m_values[i];
        if (a.on == b.on && a.text == b.text && a.level == b.level && a.enabled == b.enabled)
            continue;
        m_values[i] = b;
        notify({Change::What::Option, static_cast<int>(i)});
    }
    for (std::size_t k = 0; k < m_keys.size(); ++k) {
        if (m_keys[k].text == other.m_keys[k].text && m_keys[k].enabled == other.m_keys[k].enabled)
            continue;
        m_keys[k] = other.m_keys[k];
        notify({Change::What::Key, static_cast<int>(k)});
    }
    setScript(other.m_script);
}

int Options::subscribe(Observer observer) {
    m_observers.emplace(m_nextHandle, std::move(observer));
    // The handle returned is the one just stored; the counter then moves on, so a handle is not
    // given out again after unsubscribe.
    return m_nextHandle++;
}

void Options::unsubscribe(int handle) { m_observers.erase(handle); }

// Observers run synchronously inside the setter, after the new value is stored, so they can read
// it from the model at once.
void Options::notify(Change change) {
    for (const auto& [handle, observer] : m_observers)
        observer(change);
}

} // namespace vetrano::options
