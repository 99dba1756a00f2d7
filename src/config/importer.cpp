// SPDX-License-Identifier: GPL-3.0-or-later
// The config importer: the generator's tables read the other way.
//
// A line goes to a page only where the config made again does what the imported one did: the
// made config writes the pages' lines first, in its own order, and the user script after them.
// So a line that an earlier script line touches (the same variable, the same key) goes to the
// script too, and so does a second bind of a key or a second value of a variable.
#include "config/importer.h"
#include "common/translate.h"

#include "common/code_page.h"
#include "common/code_page_detection.h"
#include "common/files.h"
#include "common/folded_map.h"
#include "common/name_index.h"
#include "common/text.h"
#include "config/config_tables.h"
#include "config/console_line.h"
#include "config/console_reader.h"
#include "config/console_state.h"
#include "config/generator.h"
#include "config/import_note.h"
#include "keys/key_sets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>

namespace vetrano::config {

namespace {

using options::Options;

// The lines the game writes for itself at the top of its config.cfg.
constexpr std::string_view kGameHeader[] = {
    "// This file is overwritten whenever you change your user settings in the game.",
    "// Add custom configurations to the file \"userconfig.cfg\".",
};

// A value as a state's: "1" and "1.000" are one; a text compares as it stands.
bool sameValue(std::string_view a, std::string_view b) { return sameVariableValue(a, b); }

bool isGameHeader(std::string_view line) {
    return std::find(std::begin(kGameHeader), std::end(kGameHeader), line) != std::end(kGameHeader);
}

// Whether the line is one the generator or the game writes for itself.
bool isOwnLine(std::string_view line) {
    // Each is a comment or blank: a command line is told at its first character.
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    if (first < line.size() && line[first] != '/' && static_cast<unsigned char>(line[first]) > ' ')
        return false;
    static const std::vector<std::string> footer = footerBlock();
    for (std::string_view own : {kOptimizationTitle, kControlsTitle, kMouseTitle, kMultiplayerTitle,
                                 kTodayTitle, kUserAliasesTitle})
        if (line == own)
            return true;
    for (std::string_view own : kGameHeader)
        if (line == own)
            return true;
    std::string_view bare = trimConsoleBlanks(line);
    return bare.empty() || bare == "//" ||
           std::find(footer.begin(), footer.end(), line) != footer.end();
}

struct Found;
// A command as the importer reads it: its text and its words, views into the config; `found`,
// where given, keeps what its names led to, for the lines with the same text.
struct Command {
    std::string_view text;
    std::span<const std::string_view> words;
    Found* found = nullptr;
};
using Words = std::span<const std::string_view>;

// What a line does to an option.
struct Setting {
    int option;
    enum class What { On, Off, Text, Level } what;
    std::string text;
    int level = 0;
};

// The setting rows by the name of the command that writes them, in order; the names numbered in
// their order in lower case. Made once.
struct RowNames {
    std::map<std::string, std::vector<const SettingRow*>> byName;
    std::vector<const std::vector<const SettingRow*>*> rows; // by number
    text::FoldedMap<std::size_t> numbers;

    static const RowNames& get() {
        static const RowNames names;
        return names;
    }
    // The name's number, or SIZE_MAX for a name no row writes; `hash` is its foldedNameHash.
    std::size_t numberOf(std::string_view name, std::uint64_t hash) const {
        const std::size_t* found = numbers.find(name, hash);
        return found ? *found : SIZE_MAX;
    }
    std::size_t numberOf(std::string_view name) const {
        return numberOf(name, text::foldedNameHash(name));
    }

private:
    RowNames() {
        for (const SettingRow* row : settingRows()) {
            if (row->kind == RowKind::GameType) {
                byName[text::asciiLower(row->onValue)].push_back(row);
                if (!sameConsoleName(row->onValue, row->offValue))
                    byName[text::asciiLower(row->offValue)].push_back(row);
            } else {
                byName[text::asciiLower(row->variable)].push_back(row);
            }
        }
        for (const auto& [name, named] : byName) {
            numbers[name] = rows.size();
            rows.push_back(&named);
        }
    }
};

const std::vector<const SettingRow*>& rowsNamed(std::string_view name) {
    static const std::vector<const SettingRow*> none;
    const auto& names = RowNames::get();
    std::size_t number = names.numberOf(name);
    return number == SIZE_MAX ? none : *names.rows[number];
}

// What the row makes of the command's words, when they are one of its option's states.
std::optional<Setting> fit(const SettingRow& row, Words w) {
    int option = optionOf(row);
    if (row.kind == RowKind::BareWhenOn)
        return w.size() == 1 ? std::optional(Setting{option, Setting::What::On, {}}) : std::nullopt;
    if (w.size() < 2)
        return std::nullopt; // the bare name only shows the value
    std::string_view value = w[1];
    switch (row.kind) {
    case RowKind::State:
        if (sameValue(value, row.onValue))
            return Setting{option, Setting::What::On, {}};
        if (sameValue(value, row.offValue))
            return Setting{option, Setting::What::Off, {}};
        return std::nullopt;
    case RowKind::GameType:
        if (!sameValue(value, "1"))
            return std::nullopt;
        return Setting{option,
                       sameConsoleName(w[0], row.onValue) ? Setting::What::On : Setting::What::Off,
                       {}};
    case RowKind::Level: {
        int level = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), level);
        if (ec != std::errc() || end != value.data() + value.size() ||
            level < options::kLowestLevel || level > options::kHighestLevel ||
            std::to_string(level) != value)
            return std::nullopt;
        return Setting{option, Setting::What::Level, {}, level};
    }
    case RowKind::RenderMode:
        for (const auto& method : options::renderMethods()) {
            if (text::equalAsciiCase(method.textureMode, value))
                return Setting{option, Setting::What::Text, std::string(method.control)};
        }
        return std::nullopt;
    case RowKind::WhenSet: {
        // An empty value would write no line at all; a list holds its own entries only.
        const auto& entry = options::optionSpecs()[option];
        if (value.empty())
            return std::nullopt;
        if (entry.kind != options::Kind::List)
            return Setting{option, Setting::What::Text, std::string(value)};
        if (const auto* item = options::listItemOf(entry, value))
            return Setting{option, Setting::What::Text, std::string(item->value)};
        return std::nullopt;
    }
    case RowKind::BareWhenOn: // taken above
    case RowKind::Text:
    case RowKind::OmitEmpty:
    case RowKind::Password:
        break;
    }
    return Setting{option, Setting::What::Text, std::string(value)};
}

// Whether a key action's box is enabled only under one key set: Counter-Strike's when `cs`.
bool onlyInSet(std::string_view keyId, bool cs) {
    for (const auto& row : keys::keySetRows()) {
        if (row.key == keyId)
            return cs ? row.counterStrikeEnabled && !row.halfLifeEnabled
                      : row.halfLifeEnabled && !row.counterStrikeEnabled;
    }
    return false;
}

// The key set the binds ask for: Counter-Strike's when any bind is of a Counter-Strike action,
// else Half-Life's when any is of a Half-Life one, else the one chosen now.
struct KeySetVote {
    bool cs = false, hl = false;
    void add(CommandKind kind, Words w) {
        // Once a bind asks for Counter-Strike's set, no other changes the choice.
        if (kind != CommandKind::Bind || cs)
            return;
        if (const KeySetVote* vote = votes().find(w[2])) {
            cs = cs || vote->cs;
            hl = hl || vote->hl;
        }
    }
    bool chosen(bool now) const { return cs ? true : hl ? false : now; }

private:
    // What a bind of each command of the bind rows votes for, made once.
    static const text::NameIndex<KeySetVote>& votes() {
        static const auto byName = [] {
            std::map<std::string, std::pair<std::string_view, KeySetVote>> votes;
            auto vote = [&](std::string_view command, bool cs, bool hl) {
                auto& [name, v] = votes[text::asciiLower(command)];
                name = command;
                v.cs = v.cs || cs;
                v.hl = v.hl || hl;
            };
            for (const auto& row : bindRows()) {
                vote(row.command, onlyInSet(row.key, true),
                     !row.counterStrikeCommand.empty() || onlyInSet(row.key, false));
                if (!row.counterStrikeCommand.empty())
                    vote(row.counterStrikeCommand, true, false);
            }
            return votes;
        }();
        static const auto index = [] {
            std::vector<text::NameIndex<KeySetVote>::Named> named;
            for (const auto& [folded, entry] : byName)
                named.emplace_back(entry.first, &entry.second);
            return text::NameIndex<KeySetVote>(named);
        }();
        return index;
    }
};

// The bind row whose command, in the chosen key set, is the command; -1 for none.
int bindRowOf(std::string_view command, bool cs) {
    // By command, under each key set; made once.
    static const auto index = [] {
        std::vector<text::NameIndex<BindRow>::Named> halfLife, counterStrike;
        for (const auto& row : bindRows()) {
            halfLife.emplace_back(row.command, &row);
            counterStrike.emplace_back(
                row.counterStrikeCommand.empty() ? row.command : row.counterStrikeCommand, &row);
        }
        return std::array{text::NameIndex<BindRow>(std::move(halfLife)),
                          text::NameIndex<BindRow>(std::move(counterStrike))};
    }();
    const BindRow* row = index[cs ? 1 : 0].find(command);
    return row ? static_cast<int>(row - bindRows().data()) : -1;
}

// What the import keeps of each name the config uses, found by the name once per command: the
// views it is keyed by are into the config's text (or its commands), which outlives the import.
// A variable's rows and what a value of it did so far.
struct Variable {
    const std::vector<const SettingRow*>* rows = nullptr;
    std::size_t used = 0;       // rows taken so far
    bool scriptTouched = false; // a script line sets it
    // The game type is one option written as one of two variables: those share the first's.
    Variable* target = this;
    bool named = false;                   // a command of the config sets it
    std::vector<std::string_view> last;   // its last value's words, kept with rows left over
};
struct Key {
    bool touched = false;       // the config binds or unbinds it somewhere
    bool scriptTouched = false; // a script line binds or unbinds it
    bool named = false;         // a command of the config binds or unbinds it
    int placedRow = -1;         // the last bind row it went to a box by
};
struct Alias {
    // The config makes it: found in the first pass, as what the second visits of the aliases is
    // the same (no alias is undone by an unbindall).
    bool defined = false;
};
// Where a command's names led the import, kept for the same line met again: what they lead to
// hangs on the words alone.
struct Found {
    static constexpr std::int16_t kNotYet = -2;
    Key* key = nullptr;             // a bind's or an unbind's key
    Variable* variable = nullptr;   // a setting's variable
    std::int16_t row = kNotYet;     // a bind's row, -1 for none, and its key action
    std::int16_t action = kNotYet;
};
// The keys by their look-up name: one character as it stands (most binds name one) in a table by
// the byte, a longer name in any letter case in a map. A key never named is a default Key.
class Keys {
public:
    Key& operator[](std::string_view key) {
        return key.size() == 1 ? m_single[static_cast<unsigned char>(key[0])] : m_longer[key];
    }
    const Key* find(std::string_view key) const {
        if (key.size() == 1)
            return &m_single[static_cast<unsigned char>(key[0])];
        return m_longer.find(key);
    }

private:
    std::array<Key, 256> m_single{};
    text::FoldedMap<Key> m_longer; // names of one character are told apart as they stand

};
struct Names {
    Keys keys;
    // The variables rows write, by the number of their name (made at the first), and the others.
    std::vector<Variable> written;
    text::FoldedMap<Variable> others;
    text::FoldedMap<Alias> aliases;
    Variable gameType;

    Variable& variable(std::string_view name) {
        const auto& rowNames = RowNames::get();
        std::uint64_t hash = text::foldedNameHash(name);
        std::size_t number = rowNames.numberOf(name, hash);
        if (number == SIZE_MAX) {
            static const std::vector<const SettingRow*> none;
            Variable& v = *others.emplace(name, hash).first;
            v.target = &v;
            v.rows = &none;
            return v;
        }
        if (written.empty())
            written.resize(rowNames.rows.size()); // each its own target, until taken
        Variable& v = written[number];
        if (!v.rows) {
            v.rows = rowNames.rows[number];
            if (v.rows->size() == 1 && (*v.rows)[0]->kind == RowKind::GameType)
                v.target = &gameType;
        }
        return v;
    }
    const Variable* findVariable(std::string_view name) const {
        std::uint64_t hash = text::foldedNameHash(name);
        std::size_t number = RowNames::get().numberOf(name, hash);
        if (number != SIZE_MAX)
            return number < written.size() && written[number].rows ? &written[number] : nullptr;
        return others.find(name, hash);
    }
    const Key* findKey(std::string_view key) const { return keys.find(key); }
};

// What the first pass learns of the binds: the keys bound or unbound, and where the last
// `unbindall` stands. Binds made before it leave nothing behind, unless something run in between
// (an alias, a file) may have used them: then they stay, and so does the unbindall.
struct BindsSeen {
    Names& names;
    std::size_t count = 0;         // commands seen
    std::size_t lastUnbindAll = 0; // 1-based; 0 for none
    bool ranBeforeLast = false;    // something that may bind ran before it
    bool ran = false;
    // A command of the kind whose effects here were had already, by the same command before.
    void again(CommandKind) { ++count; }
    void add(CommandKind kind, Words w) {
        ++count;
        switch (kind) {
        case CommandKind::Bind:
        case CommandKind::Unbind:
            names.keys[w[1]].touched = true;
            break;
        case CommandKind::UnbindAll:
            lastUnbindAll = count;
            ranBeforeLast = ran;
            break;
        case CommandKind::Alias:
            names.aliases[w[1]].defined = true;
            break;
        case CommandKind::Other:
            if (!ran) {
                const Alias* alias = names.aliases.find(w[0]);
                ran = sameConsoleName(w[0], "exec") || (alias && alias->defined);
            }
            break;
        case CommandKind::None:
        case CommandKind::Variable:
            break;
        }
    }
    bool unbindsAll() const { return lastUnbindAll > 0; }
    // Whether the `index`th command (1-based) is a bind that the last unbindall undoes.
    bool undone(std::size_t index, CommandKind kind) const {
        if (!unbindsAll() || ranBeforeLast || index >= lastUnbindAll)
            return false;
        return kind == CommandKind::Bind || kind == CommandKind::Unbind ||
               kind == CommandKind::UnbindAll;
    }
};

// What a preferences file holds besides the user script, at most.
constexpr std::size_t kRestOfPreferences = 1 << 16;

class Importer {
public:
    Importer(Options& options, bool cs, bool unbindsAll, Names& names)
        : m_options(options), m_cs(cs), m_unbindsAll(unbindsAll), m_names(names),
          m_keys(options::keySpecs().size()), m_keptKeys(options::keySpecs().size()) {}

    // The command, of the kind given.
    void command(const Command& c, CommandKind kind) {
        Words w = c.words;
        // The commonest kinds straight to their place: each kind's name is told apart from the
        // names below already.
        switch (kind) {
        case CommandKind::Variable: {
            Variable& v = variableNamed(c);
            v.named = true;
            setting(c, v);
            return;
        }
        case CommandKind::Bind: {
            Key& key = keyNamed(c);
            key.named = true;
            bind(c, key);
            return;
        }
        case CommandKind::Unbind: {
            Key& key = keyNamed(c);
            key.named = true;
            if (toScript(c.text))
                key.scriptTouched = true;
            return;
        }
        case CommandKind::None:
        case CommandKind::UnbindAll:
        case CommandKind::Alias:
        case CommandKind::Other:
            break;
        }
        if (w.empty()) {
            toScript(c.text);
            return;
        }
        if (sameConsoleName(w[0], "unbindall") && !m_bound) {
            m_leftOut.insert(LeftOut::FirstUnbindall);
            return; // the generator's and the game's own first command
        }
        if (w.size() == 2 && sameConsoleName(w[0], "exec") &&
            sameConsoleName(w[1], "userconfig.cfg")) {
            m_leftOut.insert(LeftOut::ExecUserconfig);
            return; // the game's last line
        }
        if (sameConsoleName(w[0], "bind")) {
            // Shows a binding, or binds nothing: the game prints how to use bind.
            toScript(c.text);
        } else if (sameConsoleName(w[0], "unbindall")) {
            toScript(c.text);
            m_allKeysTouched = true;
        } else if (sameConsoleName(w[0], "unbind") && w.size() == 2) {
            if (toScript(c.text))
                m_names.keys[w[1]].scriptTouched = true;
        } else {
            setting(c, m_names.variable(w[0]));
        }
    }

    // A variable written by more than one row that the config names once: the other rows take
    // the same value, so that the config made again leaves it as the imported one did.
    void fillRepeatedRows() {
        // In the order of the variables' names in lower case, that of their numbers; a variable
        // no row writes has no value kept.
        for (const Variable& v : m_names.written) {
            if (v.last.empty() || v.target->scriptTouched)
                continue;
            const auto& rows = *v.rows;
            for (std::size_t i = v.target->used; i < rows.size(); ++i) {
                // A setting of today's game is set by a line of its own only.
                if (rows[i]->kind == RowKind::WhenSet)
                    continue;
                if (auto s = fit(*rows[i], v.last))
                    m_settings.push_back(*s);
            }
        }
    }

    // The user script the import would give: its lines and their bytes in a preferences file.
    std::pair<std::size_t, std::size_t>
    scriptSize(const std::vector<std::string_view>& region) const {
        std::size_t bytes = kRestOfPreferences;
        for (const auto* part : {&m_kept, &m_script, &region})
            for (std::string_view line : *part)
                bytes += files::storedLineBytes(line);
        return {m_kept.size() + m_script.size() + region.size(), bytes};
    }

    // The lines of the script the pages held: a config imported over them changes only what it
    // sets, so a line stays unless one of its commands sets a variable, a key or an alias that
    // the config sets too (or binds a key that the config's unbindall clears), as the config run
    // after it would undo that line.
    void keepEarlierScript() {
        ConsoleViews views;
        for (const auto& line : m_options.script()) {
            views.clear();
            views.read(line);
            bool undone = std::any_of(
                views.commands().begin(), views.commands().end(), [&](const auto& c) {
                    Words w = views.words(c);
                    CommandKind kind = commandKind(w);
                    if (m_unbindsAll && (kind == CommandKind::Bind ||
                                         kind == CommandKind::Unbind ||
                                         kind == CommandKind::UnbindAll))
                        return true;
                    return namedByConfig(kind, w);
                });
            if (!undone)
                m_kept.push_back(line);
        }
    }

    // The options take what the config sets; the script goes to them too, or into `apart`, which
    // then holds it as views (the options' script staying as it was).
    void apply(const std::vector<std::string_view>& scriptRegion,
               std::vector<std::string_view>* apart) {
        if (m_cs != m_options.counterStrikeKeys())
            m_options.setOn("FORCSBINDS", m_cs);
        // After an unbindall every key box the config binds no key to is empty, as an empty box
        // gives no line; else a box whose key the config binds elsewhere or unbinds.
        for (std::size_t k = 0; k < options::keySpecs().size(); ++k) {
            const std::string& now = m_options.keyText(static_cast<int>(k));
            if (m_unbindsAll || (!now.empty() && touched(now)))
                m_options.setKeyText(static_cast<int>(k), {});
        }
        for (std::size_t k = 0; k < m_keys.size(); ++k)
            if (m_keys[k])
                m_options.setKeyText(static_cast<int>(k), std::string(*m_keys[k]));
        // The options that are on, or set, only when their line is there; found once.
        static const auto byLine = [] {
            std::vector<std::pair<int, RowKind>> found;
            for (const SettingRow* row : settingRows())
                if (row->kind == RowKind::BareWhenOn || row->kind == RowKind::WhenSet)
                    found.emplace_back(optionOf(*row), row->kind);
            return found;
        }();
        for (const auto& [option, kind] : byLine) {
            if (kind == RowKind::BareWhenOn)
                m_options.setOn(option, false);
            else
                m_options.setText(option, {});
        }
        for (const auto& s : m_settings) {
            switch (s.what) {
            case Setting::What::On:
                m_options.setOn(s.option, true);
                break;
            case Setting::What::Off:
                m_options.setOn(s.option, false);
                break;
            case Setting::What::Text:
                m_options.setText(s.option, s.text);
                break;
            case Setting::What::Level:
                m_options.setLevel(s.option, s.level);
                break;
            }
        }
        m_result.toScript = m_script.size() + scriptRegion.size();
        if (m_kept.empty()) {
            // Nothing kept of the earlier script: the config's lines are the script, in their
            // own room (which has room for the region too).
            m_kept.swap(m_script);
        } else {
            m_kept.reserve(m_kept.size() + m_result.toScript);
            m_kept.insert(m_kept.end(), m_script.begin(), m_script.end());
        }
        m_kept.insert(m_kept.end(), scriptRegion.begin(), scriptRegion.end());
        std::vector<std::string_view>().swap(m_script);
        if (apart)
            *apart = std::move(m_kept);
        else
            m_options.setScript({m_kept.begin(), m_kept.end()});
    }

    void leaveOut(LeftOut what) { m_leftOut.insert(what); }
    // Room for the script: each command gives it a line at most, and so does each line of the
    // region.
    void reserveScript(std::size_t lines) { m_script.reserve(lines); }

    // The note's lines on what the pages and the script do not show as the config had it.
    void addNotes() {
        for (LeftOut what : m_leftOut)
            m_result.notes.push_back(leftOutNote(what));
        for (std::size_t action = 0; action < m_keptKeys.size(); ++action) {
            if (m_keptKeys[action].empty())
                continue;
            m_result.notes.push_back(keptKeysNote(
                i18n::local("Options", options::keySpecs()[action].caption),
                m_keys[action].value_or(std::string_view()), m_keptKeys[action]));
        }
    }

    ImportResult& result() { return m_result; }

private:
    // The variable a setting names, and the key a bind or an unbind names.
    Variable& variableNamed(const Command& c) {
        if (!c.found)
            return m_names.variable(c.words[0]);
        if (!c.found->variable)
            c.found->variable = &m_names.variable(c.words[0]);
        return *c.found->variable;
    }
    Key& keyNamed(const Command& c) {
        if (!c.found)
            return m_names.keys[c.words[1]];
        if (!c.found->key)
            c.found->key = &m_names.keys[c.words[1]];
        return *c.found->key;
    }

    // The bind row of a bind's command and its key action, each -1 for none.
    std::pair<int, int> rowOfBind(Words w) const {
        int row = bindRowOf(w[2], m_cs);
        // A key the config could not write back as it stands (an empty one, a control character)
        // stays in the script, where the line is written unchanged.
        if (row >= 0 && (w[1].empty() || bindLineShortens(w[1], w[2])))
            row = -1;
        return {row, row < 0 ? -1 : keyOf(bindRows()[static_cast<std::size_t>(row)])};
    }

    // A bind of a key to a command (three words).
    void bind(const Command& c, Key& key) {
        Words w = c.words;
        int row = 0, action = 0;
        if (c.found && c.found->row != Found::kNotYet) {
            row = c.found->row;
            action = c.found->action;
        } else {
            std::tie(row, action) = rowOfBind(w);
            if (c.found) {
                c.found->row = static_cast<std::int16_t>(row);
                c.found->action = static_cast<std::int16_t>(action);
            }
        }
        // A key bound again goes to a box only after the one it bound before, in the order the
        // binds are made, so that the last bind still wins.
        bool free = action >= 0 && !m_keys[static_cast<std::size_t>(action)] &&
                    keepsNoOtherKey(action, w[1]) && key.placedRow < row && !key.scriptTouched &&
                    !m_allKeysTouched;
        m_bound = true;
        if (!free) {
            if (action >= 0)
                keepKey(m_keptKeys[static_cast<std::size_t>(action)], w[1]);
            if (toScript(c.text))
                key.scriptTouched = true;
            return;
        }
        m_keys[static_cast<std::size_t>(action)] = w[1];
        key.placedRow = row;
        ++m_result.setOnPages;
    }

    static void keepKey(std::string& kept, std::string_view key) {
        if (!kept.empty())
            kept += ", ";
        kept += key;
    }

    bool touched(std::string_view key) const {
        const Key* k = m_names.findKey(key);
        return k && k->touched;
    }

    // Whether the box of the action holds no key that would stop running it: an empty box, the
    // same key, or a key the config binds again anyway. A config that unbinds all starts empty.
    bool keepsNoOtherKey(int action, std::string_view key) const {
        const std::string& now = m_options.keyText(action);
        return m_unbindsAll || now.empty() || KeyNameEqual()(now, key) || touched(now);
    }

    void setting(const Command& c, Variable& v) {
        Words w = c.words;
        const auto& rows = *v.rows;
        Variable& target = *v.target;
        std::optional<Setting> s;
        if (target.used < rows.size() && !target.scriptTouched)
            s = fit(*rows[target.used], w);
        // So does a value that would lose characters when written back.
        if (s && s->what == Setting::What::Text && w.size() >= 2 &&
            settingLineShortens(w[0], w[1]))
            s.reset();
        if (!s) {
            if (toScript(c.text))
                target.scriptTouched = true;
            return;
        }
        ++target.used;
        m_settings.push_back(std::move(*s));
        // Only a variable with rows left over is filled in at the end.
        if (target.used < rows.size())
            target.last.assign(w.begin(), w.end());
        ++m_result.setOnPages;
    }

    // Whether the config sets what the command sets.
    bool namedByConfig(CommandKind kind, Words w) const {
        switch (kind) {
        case CommandKind::Variable: {
            const Variable* v = m_names.findVariable(w[0]);
            return v && v->named;
        }
        case CommandKind::Bind:
        case CommandKind::Unbind: {
            const Key* k = m_names.findKey(w[1]);
            return k && k->named;
        }
        case CommandKind::Alias: {
            const Alias* alias = m_names.aliases.find(w[1]);
            return alias && alias->defined;
        }
        case CommandKind::None:
        case CommandKind::UnbindAll:
        case CommandKind::Other:
            break;
        }
        return false;
    }

    // Puts the command's line into the script; false for a blank one, which touches nothing.
    bool toScript(std::string_view text) {
        std::string_view line = trimConsoleBlanks(text);
        if (line.empty())
            return false;
        m_script.push_back(line);
        return true;
    }

    Options& m_options;
    bool m_cs;
    bool m_unbindsAll;             // the config runs unbindall
    Names& m_names;
    bool m_bound = false;          // a bind was read: a later unbindall is the user's own
    bool m_allKeysTouched = false; // a script line unbinds every key
    std::vector<std::optional<std::string_view>> m_keys; // by key action
    std::vector<Setting> m_settings;
    std::vector<std::string_view> m_script;
    std::vector<std::string_view> m_kept; // the earlier script's lines the config leaves
    std::set<LeftOut> m_leftOut;
    // The keys of the binds of a key action left in the script, joined by ", " as they come: a
    // config may keep tens of thousands.
    std::vector<std::string> m_keptKeys;
    ImportResult m_result;
};

// The import over the commands of `source`, in two passes: `scan(visit, again)` visits each
// command's kind and words, for the key set the binds ask for and what the binds do, or only its
// kind (`again`) for one whose effects on those the same command had before; then
// `replay(seen, visit)` visits each command again, with its kind, but those `seen` says the last
// unbindall undoes, for the import itself.
template <class Source>
ImportResult importVisited(Source& source, const std::set<LeftOut>& leftOut,
                           const std::vector<std::string_view>& region,
                           const std::optional<std::string>& author, codepage::CodePage codePage,
                           std::size_t loneCarriageReturns, Options& options,
                           std::vector<std::string_view>* apart = nullptr) {
    KeySetVote vote;
    Names names;
    BindsSeen seen{names};
    source.scan(
        [&](CommandKind kind, Words w) {
            vote.add(kind, w);
            seen.add(kind, w);
        },
        [&](CommandKind kind) { seen.again(kind); });
    Importer importer(options, vote.chosen(options.counterStrikeKeys()), seen.unbindsAll(),
                      names);
    // What the first pass found left out.
    for (LeftOut what : leftOut)
        importer.leaveOut(what);
    importer.reserveScript(seen.count + region.size());
    source.replay(seen, [&](const Command& c, CommandKind kind) { importer.command(c, kind); });
    importer.fillRepeatedRows();
    importer.keepEarlierScript();
    auto [scriptLines, scriptBytes] = importer.scriptSize(region);
    if (!files::fitsToReadBack(scriptLines, scriptBytes)) {
        ImportResult refused;
        refused.tooMuch = true;
        refused.scriptLines = scriptLines;
        refused.scriptBytes = scriptBytes;
        return refused;
    }
    importer.apply(region, apart);
    if (author) {
        options.setText("Name", *author);
        ++importer.result().setOnPages;
    }
    importer.result().codePage = codePage;
    importer.result().notes.push_back(readAsNote(codePage));
    importer.addNotes();
    importer.result().loneCarriageReturns = loneCarriageReturns;
    if (loneCarriageReturns > 0)
        importer.result().notes.push_back(loneCarriageReturnNote());
    return std::move(importer.result());
}

// The lines of a config met so far in the first pass, by their text, with their kinds. What the
// first pass learns from a bind, an unbind or an alias (a key bound, an alias made, the key set
// asked for) or from a setting or a comment (nothing) is learnt again from the same line later,
// so a line met before need not be read again: configs pasted together repeat most of their
// lines. Anything else (a run of something, unbindall, commands joined by `;`) is read each time.
// The second pass takes the words of a line kept here from the table, and what its names led to
// the first time. Its room is made for the config's lines up to a bound; once half full it takes
// no more.
class LinesMet {
public:
    static constexpr unsigned char kNew = 0xFD; // not met, or not kept

    // A line's words by their places in it, where they are few and near its start.
    struct WordPlaces {
        static constexpr std::size_t kMost = 4;
        static constexpr std::uint8_t kNotKept = 0xFF;
        std::uint8_t count = kNotKept;
        std::array<std::uint8_t, kMost> at{}, size{};

        // Keeps the places of the words, views into the line, where they fit.
        void keep(std::string_view line, std::span<const std::string_view> words) {
            if (words.size() > kMost)
                return;
            for (std::size_t i = 0; i < words.size(); ++i) {
                auto from = static_cast<std::size_t>(words[i].data() - line.data());
                if (from > UINT8_MAX || words[i].size() > UINT8_MAX - from)
                    return;
                at[i] = static_cast<std::uint8_t>(from);
                size[i] = static_cast<std::uint8_t>(words[i].size());
            }
            count = static_cast<std::uint8_t>(words.size());
        }
        bool kept() const { return count != kNotKept; }
        // The words kept, of the line with the same text.
        void read(std::string_view line, std::vector<std::string_view>& words) const {
            words.clear();
            for (std::size_t i = 0; i < count; ++i)
                words.push_back(line.substr(at[i], size[i]));
        }
    };
    struct Slot {
        std::uint64_t hash = 0;
        const char* text = nullptr;
        std::uint32_t size = 0;
        unsigned char kind = kNew;
        WordPlaces words;
        Found found;
    };

    LinesMet() = default;
    // Room for the lines of a config of `lines` lines, up to the bound, made at once.
    explicit LinesMet(std::size_t lines) {
        std::size_t slots = 16;
        while (slots < 2 * std::min(lines, kMostLines))
            slots *= 2;
        m_slots.resize(slots);
    }

    static bool sameAgain(CommandKind kind) {
        return kind == CommandKind::None || kind == CommandKind::Variable ||
               kind == CommandKind::Bind || kind == CommandKind::Unbind ||
               kind == CommandKind::Alias;
    }
    // The line met before (`hash` is its bytesHash), or null.
    Slot* find(std::string_view line, std::uint64_t hash) {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.kind == kNew)
                return nullptr;
            if (slot.hash == hash && slot.size == line.size() &&
                std::memcmp(slot.text, line.data(), line.size()) == 0)
                return &slot;
        }
    }
    // A line's place in the table, and the line at a place.
    std::size_t placeOf(const Slot& slot) const {
        return static_cast<std::size_t>(&slot - m_slots.data());
    }
    Slot& at(std::size_t place) { return m_slots[place]; }
    // The line's place, or null once the table is full.
    Slot* add(std::string_view line, std::uint64_t hash, unsigned char kind) {
        if (2 * (m_used + 1) > m_slots.size())
            return nullptr; // full
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hash & mask;
        while (m_slots[i].kind != kNew)
            i = (i + 1) & mask;
        m_slots[i] = {hash, line.data(), static_cast<std::uint32_t>(line.size()), kind, {}, {}};
        ++m_used;
        return &m_slots[i];
    }

    static constexpr std::size_t kMostLines = 1024;

private:
    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
};

// A config's lines as the importer reads them: without the footers; where the script and the
// commands begin and end; the author line; what is left out as the program's or the game's own.
struct ConfigLines {
    std::string text;                     // the config decoded, its lone CRs made blanks
    std::vector<std::string_view> region; // the lines of the script, into the text
    std::size_t first = 0, ownEnd = 0, scriptFrom = 0;
    std::optional<std::string> author;
    std::set<LeftOut> leftOut;
    codepage::CodePage codePage = codepage::CodePage::Utf8;
    std::size_t loneCarriageReturns = 0;

    // `owned`, when given, holds the bytes and is emptied once they are decoded.
    explicit ConfigLines(std::string_view bytes, std::string* owned = nullptr) {
        // The game reads a config as C text: nothing after a NUL byte runs.
        if (std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
            if (bytes.find_first_not_of(std::string_view(" \t\r\n\0", 5), nul) !=
                std::string_view::npos)
                leftOut.insert(LeftOut::AfterNul);
            bytes = bytes.substr(0, nul);
        }
        if (owned && codepage::isUtf8(bytes)) {
            // Text in UTF-8 is taken as it stands, not copied, when the bytes are ours to take.
            owned->resize(bytes.size());
            if (owned->starts_with(codepage::kByteOrderMark))
                owned->erase(0, codepage::kByteOrderMark.size());
            codePage = codepage::CodePage::Utf8;
            text = std::move(*owned);
        } else {
            auto decoded = codepage::decodeDetected(bytes);
            if (owned)
                std::string().swap(*owned);
            codePage = decoded.codePage;
            text = std::move(decoded.text);
        }
        // The lines as where they begin: a quarter of the room of views.
        m_starts = consoleLineStarts(text, &loneCarriageReturns);
        std::size_t count = m_starts.size() - 1;
        // "Save config" closes the text with a footer block each time.
        const auto& footer = footerBlock();
        auto footerAt = [&](std::size_t at) {
            for (std::size_t k = 0; k < footer.size(); ++k)
                if (line(at + k) != footer[k])
                    return false;
            return true;
        };
        while (count >= footer.size() && footerAt(count - footer.size())) {
            count -= footer.size();
            leftOut.insert(LeftOut::OwnHeadings);
        }
        scriptFrom = scriptStart(count, [&](std::size_t i) { return line(i); });
        ownEnd = scriptFrom == count ? count : scriptFrom - userScriptHeader().size();
        // An author line that would be written back as one of the program's own lines (the
        // characters an author line leaves out taken away) is no author's.
        if (count > 0 && line(0).rfind("// +> ", 0) == 0 && !isOwnLine(line(0)) &&
            !isOwnLine(authorLine(line(0).substr(6)).line)) {
            author = std::string(line(0).substr(6));
            first = 1;
        }
        region.reserve(count - scriptFrom);
        for (std::size_t i = scriptFrom; i < count; ++i)
            region.push_back(line(i));
    }

    std::string_view line(std::size_t i) const { return consoleLineAt(text, m_starts, i); }

    // The first pass: visits each command's kind and words, and keeps each line's kind for the
    // second, which then reads again only the lines it imports. A line met before is not read
    // again where what it did cannot change (see LinesMet): only its kind is visited, by `again`.
    template <class Visit, class Again> void scan(Visit&& visit, Again&& again) {
        m_kinds.assign(ownEnd > first ? ownEnd - first : 0, kOwnLine);
        m_met = LinesMet(ownEnd > first ? ownEnd - first : 0);
        // Where the next `;` is: most lines have none, and are one command each.
        std::size_t semicolon = text.find(';');
        for (std::size_t i = first; i < ownEnd; ++i) {
            std::string_view line = this->line(i);
            std::uint64_t hash = text::bytesHash(line);
            if (const LinesMet::Slot* met = m_met.find(line, hash)) {
                m_kinds[i - first] = met->kind;
                if (met->kind != kOwnLine) {
                    again(static_cast<CommandKind>(met->kind));
                    if (met->words.kept())
                        m_kinds[i - first] = metAt(*met);
                }
                continue;
            }
            if (isOwnLine(line)) {
                std::string_view bare = trimConsoleBlanks(line);
                if (!bare.empty() && bare != "//")
                    leftOut.insert(isGameHeader(line) ? LeftOut::GameHeader : LeftOut::OwnHeadings);
                m_met.add(line, hash, kOwnLine);
                continue;
            }
            auto at = static_cast<std::size_t>(line.data() - text.data());
            if (semicolon < at)
                semicolon = text.find(';', at);
            // A line whose `;`s are all quoted is one command after all.
            if (semicolon < at + line.size() && !ConsoleViews::isOneCommand(line)) {
                m_views.clear();
                m_views.read(line);
                m_kinds[i - first] = kSeveral;
                for (const auto& c : m_views.commands()) {
                    Words w = m_views.words(c);
                    visit(commandKind(w), w);
                }
                continue;
            }
            m_words.clear();
            appendConsoleWords(line, m_words);
            CommandKind kind = commandKind(m_words);
            m_kinds[i - first] = static_cast<unsigned char>(kind);
            visit(kind, Words(m_words));
            if (!LinesMet::sameAgain(kind))
                continue;
            if (LinesMet::Slot* met = m_met.add(line, hash, static_cast<unsigned char>(kind))) {
                met->words.keep(line, m_words);
                if (met->words.kept())
                    m_kinds[i - first] = metAt(*met);
            }
        }
    }

    // The second pass: visits each command with its kind, but those `seen` says are undone.
    template <class Visit> void replay(const BindsSeen& seen, Visit&& visit) {
        std::size_t index = 0;
        for (std::size_t i = first; i < ownEnd; ++i) {
            std::uint16_t lineKind = m_kinds[i - first];
            if (lineKind == kOwnLine)
                continue;
            if (lineKind == kSeveral) {
                m_views.clear();
                m_views.read(line(i));
                for (const auto& c : m_views.commands()) {
                    Words w = m_views.words(c);
                    CommandKind kind = commandKind(w);
                    if (!seen.undone(++index, kind))
                        visit(Command{c.text, w}, kind);
                }
                continue;
            }
            LinesMet::Slot* met = lineKind & kMet ? &m_met.at(lineKind & ~kMet) : nullptr;
            auto kind = static_cast<CommandKind>(met ? met->kind : lineKind);
            if (seen.undone(++index, kind))
                continue;
            std::string_view line = this->line(i);
            if (met) {
                // Read before: its words and what its names led to are those of the first time.
                met->words.read(line, m_words);
                visit(Command{line, m_words, &met->found}, kind);
                continue;
            }
            m_words.clear();
            appendConsoleWords(line, m_words);
            visit(Command{line, m_words}, kind);
        }
        std::vector<std::uint16_t>().swap(m_kinds);
        std::vector<std::uint32_t>().swap(m_starts);
        m_met = LinesMet();
    }

private:
    // A line's kind for the second pass: that of its one command, or one of these.
    static constexpr unsigned char kOwnLine = 0xFF; // the program's or the game's own: left out
    static constexpr unsigned char kSeveral = 0xFE; // commands joined by `;`: read again in full
    // Or a line among those met, with its words: this added to its place there (its kind is
    // there too).
    static constexpr std::uint16_t kMet = 0x8000;
    static_assert(2 * LinesMet::kMostLines <= kMet);
    std::uint16_t metAt(const LinesMet::Slot& met) const {
        return static_cast<std::uint16_t>(kMet | m_met.placeOf(met));
    }
    std::vector<std::uint32_t> m_starts;   // see consoleLineStarts; until the second pass ends
    std::vector<std::uint16_t> m_kinds;    // by line, from `first`
    LinesMet m_met;                        // the lines met, up to the second pass's end
    std::vector<std::string_view> m_words; // the line's words, read into the same room
    ConsoleViews m_views;                  // the commands of a line of several
};

ImportResult importLines(ConfigLines& config, Options& options,
                         std::vector<std::string_view>* apart = nullptr) {
    return importVisited(config, config.leftOut, config.region, config.author, config.codePage,
                         config.loneCarriageReturns, options, apart);
}

} // namespace

ImportResult importConfig(std::string_view bytes, Options& options) {
    ConfigLines config(bytes);
    return importLines(config, options);
}

ConfigCommands readConfigCommands(std::string_view bytes) {
    ConfigLines lines(bytes);
    ConfigCommands config;
    config.script.assign(lines.region.begin(), lines.region.end());
    lines.scan([](CommandKind, Words) {}, [](CommandKind) {});
    Names names;
    lines.replay(BindsSeen{names}, [&](const Command& c, CommandKind) {
        config.commands.push_back(
            {1, std::string(c.text), std::vector<std::string>(c.words.begin(), c.words.end())});
    });
    config.author = lines.author;
    config.codePage = lines.codePage;
    config.loneCarriageReturns = lines.loneCarriageReturns;
    config.leftOut = lines.leftOut;
    return config;
}

namespace {

// Commands read already, as an import's source.
struct CommandList {
    const std::vector<ConsoleCommand>& commands;
    std::vector<std::string_view> words;

    template <class Visit, class Again> void scan(Visit&& visit, Again&&) {
        for (const auto& c : commands) {
            words.assign(c.words.begin(), c.words.end());
            visit(commandKind(words), Words(words));
        }
    }
    template <class Visit> void replay(const BindsSeen& seen, Visit&& visit) {
        std::size_t index = 0;
        for (const auto& c : commands) {
            words.assign(c.words.begin(), c.words.end());
            CommandKind kind = commandKind(words);
            if (!seen.undone(++index, kind))
                visit(Command{c.text, words}, kind);
        }
    }
};

} // namespace

ImportResult importCommands(ConfigCommands config, Options& options) {
    CommandList commands{config.commands, {}};
    return importVisited(commands, config.leftOut,
                         std::vector<std::string_view>(config.script.begin(), config.script.end()),
                         config.author, config.codePage, config.loneCarriageReturns, options);
}

bool setsAnOption(const std::vector<std::string>& words) {
    if (words.empty())
        return false;
    const auto& rows = rowsNamed(words[0]);
    std::vector<std::string_view> views(words.begin(), words.end());
    return std::any_of(rows.begin(), rows.end(),
                       [&](const SettingRow* row) { return fit(*row, views).has_value(); });
}

std::string loneCarriageReturnNote() {
    return std::string(i18n::local(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "Its lines end in CR without LF, which the game does not "
                                      "take as a line end: it was imported as the game reads it, "
                                      "with those lines joined into one.")));
}

Result<ImportResult> importConfigFile(const std::string& path, Options& options,
                                      ScriptApart* apart) {
    if (Status s = files::checkFound(path); !s)
        return s;
    auto bytes = files::readWhole(path, QT_TRANSLATE_NOOP("Messages", "a game config"));
    if (!bytes)
        return bytes.status();
    // The bytes go once decoded: a long config is not held twice.
    auto config = std::make_shared<ConfigLines>(*bytes, &*bytes);
    ImportResult result = importLines(*config, options, apart ? &apart->lines : nullptr);
    if (apart) {
        // Its script's lines are views into the text, which is all that stays of it.
        std::vector<std::string_view>().swap(config->region);
        apart->text = std::shared_ptr<std::string>(config, &config->text);
    }
    if (result.tooMuch)
        return files::checkReadBack(path, result.scriptLines, result.scriptBytes,
                                    QT_TRANSLATE_NOOP("Messages", "script lines"));
    return result;
}

} // namespace vetrano::config
