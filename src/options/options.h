// SPDX-License-Identifier: GPL-3.0-or-later
// The Options model: the value of every option and key action, the enabled state of the controls
// that rules switch, the user script. Every write runs the reactions the catalogue names, whoever
// writes, and tells the observers what changed.
#pragma once

#include "options/catalogue.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::options {

struct Change {
    // Script: the whole user script changed; ScriptAppended: `index` lines were added at its end.
    enum class What { Option, Key, Script, ScriptAppended };
    What what;
    int index = -1; // option or key index; the number of appended lines; -1 for the script
};

class Options {
public:
    Options();

    // Options, by index into optionSpecs().
    bool isOn(int i) const { return m_values[i].on; }
    const std::string& text(int i) const { return m_values[i].text; }
    int level(int i) const { return m_values[i].level; }
    bool isEnabled(int i) const { return m_values[i].enabled; }
    void setOn(int i, bool on);
    void setText(int i, std::string text);
    void setLevel(int i, int level); // clamped into 1 to 9

    // The same by identifier (the first option of that identifier).
    bool isOn(std::string_view id) const { return isOn(index(id)); }
    const std::string& text(std::string_view id) const { return text(index(id)); }
    void setOn(std::string_view id, bool on) { setOn(index(id), on); }
    void setText(std::string_view id, std::string value) { setText(index(id), std::move(value)); }
    static int index(std::string_view id);

    // Key actions, by index into keySpecs().
    const std::string& keyText(int k) const { return m_keys[k].text; }
    bool isKeyEnabled(int k) const { return m_keys[k].enabled; }
    void setKeyText(int k, std::string text);
    const std::string& keyText(std::string_view id) const { return keyText(findKey(id)); }
    bool counterStrikeKeys() const {
        static const int keySet = index("FORCSBINDS");
        return isOn(keySet);
    }

    // The user script, one console line per entry.
    const std::vector<std::string>& script() const { return m_script; }
    void setScript(std::vector<std::string> lines);
    void appendScriptLine(std::string line);
    void appendScriptLines(std::vector<std::string> lines);
    // Replaces `count` lines from `first` on with `lines`, as an edit of a few lines does.
    void replaceScriptLines(std::size_t first, std::size_t count, std::vector<std::string> lines);

    // Takes every value, key, enabled state and the script of `other`, telling the observers what
    // changed; the observers stay.
    void assign(const Options& other);

    using Observer = std::function<void(const Change&)>;
    int subscribe(Observer observer);
    void unsubscribe(int handle);

private:
    struct Value {
        bool on = false;
        std::string text;
        int level = 0;
        bool enabled = true;
    };
    struct Key {
        std::string text;
        bool enabled = true;
    };
    void setEnabled(int i, bool enabled);
    void applyKeySet(bool counterStrike);
    void notify(Change change);

    std::vector<Value> m_values;
    std::vector<Key> m_keys;
    std::vector<std::string> m_script;
    std::map<int, Observer> m_observers;
    int m_nextHandle = 0;
};

} // namespace vetrano::options
