// SPDX-License-Identifier: GPL-3.0-or-later
// The config check.
#include "config/config_check.h"

#include "common/name_index.h"
#include "common/text.h"
#include "common/translate.h"
#include "config/config_tables.h"
#include "config/console_reader.h"
#include "config/console_state.h"
#include "config/generator.h"
#include "config/line_hazards.h"
#include "config/saved_variables.h"
#include "keys/engine_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace vetrano::config {

namespace {

// The binds and settings below view the config's lines and the translations, which outlive the
// check.
struct Bind {
    std::string_view key;
    std::string_view who; // the key box's caption, or empty for the user script
    std::uint32_t keyId;  // the key's number, the same for each spelling the game takes as it
};

// The distinct lines of a config, each with its number: a table of open addressing whose slots
// hold a line's number, so that lines are told apart without a node each.
class DistinctLines {
public:
    explicit DistinctLines(std::size_t lines) {
        std::size_t size = 16;
        while (size < 2 * lines)
            size *= 2;
        m_slots.assign(size, 0);
    }
    // The number of the line that same(number) tells equal to `text`, or a new one: the next.
    template <class Same>
    std::pair<std::uint32_t, bool> find(std::string_view text, bool inScript, Same&& same) {
        for (std::size_t at = hash(text, inScript) & (m_slots.size() - 1);;
             at = (at + 1) & (m_slots.size() - 1)) {
            if (m_slots[at] == 0) {
                m_slots[at] = m_count + 1;
                return {m_count++, true};
            }
            if (same(m_slots[at] - 1))
                return {m_slots[at] - 1, false};
        }
    }

private:
    static std::uint64_t hash(std::string_view text, bool inScript) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (text.size() * 2 + inScript);
        auto mix = [&](std::uint64_t k) {
            h = (h ^ k) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        };
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t k;
            std::memcpy(&k, text.data() + i, 8);
            mix(k);
        }
        std::uint64_t k = 0;
        if (i < text.size())
            std::memcpy(&k, text.data() + i, text.size() - i);
        mix(k);
        return h * 0xC4CEB9FE1A85EC53ull;
    }
    std::vector<std::uint32_t> m_slots;
    std::uint32_t m_count = 0;
};

// A bind or setting made once for a distinct line, placed on one of the lines holding it.
struct Placed {
    std::size_t line;
    std::uint32_t made; // its index among those made
};

// Names numbered in the order they are first met, two spellings alike for Equal taking the same
// number.
template <class Hash, class Equal> class Numbering {
public:
    std::uint32_t of(std::string_view name) {
        return m_ids.try_emplace(name, static_cast<std::uint32_t>(m_ids.size())).first->second;
    }
    std::size_t size() const { return m_ids.size(); }

private:
    std::unordered_map<std::string_view, std::uint32_t, Hash, Equal> m_ids;
};

// Keys as the game tells them apart, variables by their names in any letter case.
using KeyNumbering = Numbering<KeyNameHash, KeyNameEqual>;
using VariableNumbering = Numbering<text::FoldedHash, text::FoldedEqual>;

// The notes made so far, by their text: the findings that say the same share one.
class SharedNotes {
public:
    NoteText operator()(std::string text) {
        auto found = m_notes.find(text);
        if (found != m_notes.end())
            return found->second;
        NoteText note(std::move(text));
        m_notes.emplace(note.str(), note);
        return note;
    }

private:
    std::unordered_map<std::string_view, NoteText> m_notes;
};

// What the notes say of each spelling of a name, and of each bind, looked up once: a long config
// names the same few over and over. The names view the config's lines.
class KnownNotes {
public:
    struct Said {
        std::optional<Verdict> verdict;
        NoteText note;
        bool variable = false;  // the game knows the name as a variable
        bool valueRule = false; // some of its values get a note of their own
    };
    const Said& of(std::string_view name, const NoteContext& game, SharedNotes& shared) {
        auto [at, added] = m_names.try_emplace(name);
        if (added) {
            if (auto note = noteOf(name, game))
                at->second = {note->verdict, shared(std::move(note->text)), false};
            at->second.variable = isKnownVariable(name);
            at->second.valueRule = hasValueRule(name);
        }
        return at->second;
    }
    const Said& ofBind(std::string_view key, std::string_view command, SharedNotes& shared) {
        auto [at, added] = m_binds.try_emplace({key, command});
        if (added) {
            if (auto note = bindNote(key, command))
                at->second = {note->verdict, shared(std::move(note->text)), false};
        }
        return at->second;
    }

private:
    using Pair = std::pair<std::string_view, std::string_view>;
    struct PairHash {
        std::size_t operator()(const Pair& p) const {
            std::hash<std::string_view> h;
            return h(p.first) * 31 + h(p.second);
        }
    };
    std::unordered_map<std::string_view, Said> m_names;
    std::unordered_map<Pair, Said, PairHash> m_binds;
};

// The caption of the key box whose bind runs `command`, or empty.
std::string_view boxOf(std::string_view command) {
    // The first row that runs the command, under either key set.
    static const text::NameIndex<BindRow> index = [] {
        std::vector<text::NameIndex<BindRow>::Named> named;
        for (const auto& row : bindRows()) {
            named.emplace_back(row.command, &row);
            if (!row.counterStrikeCommand.empty())
                named.emplace_back(row.counterStrikeCommand, &row);
        }
        return text::NameIndex<BindRow>(std::move(named));
    }();
    const BindRow* row = index.find(command);
    return row ? i18n::local("Options", options::keySpecs()[options::findKey(row->key)].caption)
               : std::string_view();
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Whether a command's words set fps_override to something other than 0.
template <class Words> bool liftsFrameCap(const Words& w) {
    return w.size() >= 2 && sameConsoleName(w[0], "fps_override") && w[1] != "0" && !w[1].empty();
}

// Whether any line sets fps_override to something other than 0.
template <class Lines> bool setsFpsOverride(const Lines& lines) {
    auto names = [](std::string_view line) {
        constexpr std::string_view name = "fps_override";
        for (std::size_t at = 0; at + name.size() <= line.size(); ++at)
            if (text::asciiLower(line[at]) == 'f' &&
                text::equalAsciiCase(line.substr(at, name.size()), name))
                return true;
        return false;
    };
    for (const auto& line : lines) {
        if (!names(line))
            continue; // a line that does not name it cannot set it: not read word by word
        for (const auto& command : readConsoleText(line))
            if (liftsFrameCap(command.words))
                return true;
    }
    return false;
}

// The same of lines already read into their commands.
bool setsFpsOverride(const ConsoleViews& commands) {
    return std::any_of(commands.commands().begin(), commands.commands().end(),
                       [&](const ConsoleViews::Command& c) { return liftsFrameCap(commands.words(c)); });
}

// Whether the word is the command's name: asked of every command, most often of another size.
bool isName(std::string_view word, std::string_view name) {
    return word.size() == name.size() && sameConsoleName(word, name);
}

bool isCounterStrikeMod(std::string_view mod) {
    return sameConsoleName(mod, "cstrike") || sameConsoleName(mod, "czero") ||
           sameConsoleName(mod, "czeror");
}

// Whether the config is for Counter-Strike: the mod folder, the -game switch, the key set or a
// bind of one of Counter-Strike's own commands says so.
bool forCounterStrike(const ConsoleViews& commands, const options::Options& options,
                      const CheckContext& context) {
    if (isCounterStrikeMod(context.mod) ||
        (options.isOn("g_type") && isCounterStrikeMod(options.text("g_type_"))) ||
        options.counterStrikeKeys())
        return true;
    for (const auto& command : commands.commands()) {
        auto w = commands.words(command);
        if (w.size() == 3 && isName(w[0], "bind") && isCounterStrikeCommand(w[2]))
            return true;
    }
    return false;
}

using Words = std::span<const std::string_view>;

void checkBind(Words w, bool inScript, SharedNotes& shared, KnownNotes& known,
               KeyNumbering& keys, std::vector<Finding>& out, std::size_t number,
               std::vector<Bind>& binds) {
    if (w.size() < 3)
        return; // shows the binding, or binds nothing to nothing
    if (w.size() > 3) {
        out.push_back(
            {number, Verdict::ConsoleSplit,
             shared(std::string(i18n::local(
                 "Check", QT_TRANSLATE_NOOP("Check", "More than one word after the key, without "
                                                     "quotes: the game prints how to use bind and "
                                                     "binds nothing. Put the command in double "
                                                     "quotes."))))});
        return;
    }
    std::string_view key = w[1];
    switch (keys::classifyKeyName(key)) {
    case keys::KeyName::UpperCaseLetter: {
        std::string lower(1, text::asciiLower(key[0]));
        out.push_back(
            {number, Verdict::NeverFires,
             shared(i18n::localFill("Check",
                                    QT_TRANSLATE_NOOP("Check", "The game sends lower-case letters "
                                                               "only, so \"%1\" never fires: "
                                                               "write \"%2\"."),
                                    {key, lower}))});
        return;
    }
    case keys::KeyName::Unknown:
        out.push_back(
            {number, Verdict::NeverFires,
             shared(i18n::localFill("Check",
                                    QT_TRANSLATE_NOOP("Check", "The game knows no key \"%1\": it "
                                                               "binds nothing."),
                                    {key}))});
        return;
    case keys::KeyName::Valid:
        break;
    }
    if (const auto& said = known.ofBind(key, w[2], shared); said.verdict)
        out.push_back({number, *said.verdict, said.note});
    binds.push_back({key, inScript ? std::string_view() : boxOf(w[2]), keys.of(key)});
}

// A bind that a later one of the same key replaces never fires.
void checkRebinds(const std::vector<Bind>& made, const std::vector<Placed>& binds,
                  std::size_t keys, std::vector<Finding>& out) {
    // The last bind of each key, which is the one that wins.
    std::vector<std::size_t> lastBind(keys);
    for (std::size_t i = 0; i < binds.size(); ++i)
        lastBind[made[binds[i].made].keyId] = i;
    // The note of the last earlier bind of each winner: a key bound many times over gets the same
    // note, made once.
    struct Said {
        const Bind* earlier = nullptr;
        NoteText note;
    };
    std::vector<Said> said(keys);
    for (std::size_t i = 0; i < binds.size(); ++i) {
        const Bind& earlier = made[binds[i].made];
        std::size_t lastIndex = lastBind[earlier.keyId];
        if (lastIndex == i)
            continue;
        const Bind* last = &made[binds[lastIndex].made];
        const Said& before = said[earlier.keyId];
        if (before.earlier && before.earlier->key == earlier.key &&
            before.earlier->who == earlier.who) {
            out.push_back({binds[i].line, Verdict::BoundTwice, before.note});
            continue;
        }
        std::string line = std::to_string(binds[lastIndex].line);
        std::string winner =
            last->who.empty()
                ? i18n::localFill("Check",
                                  QT_TRANSLATE_NOOP("Check", "the user script's bind on line %1"),
                                  {line})
                : i18n::localFill("Check", QT_TRANSLATE_NOOP("Check", "\"%1\" on line %2"),
                                  {last->who, line});
        std::string loser =
            earlier.who.empty()
                ? std::string(i18n::local("Check", QT_TRANSLATE_NOOP("Check", "this bind")))
                : quoted(earlier.who);
        out.push_back({binds[i].line, Verdict::BoundTwice,
                       i18n::localFill("Check",
                                       QT_TRANSLATE_NOOP("Check", "The key \"%1\" is bound again "
                                                                  "later: %2 wins, and %3 never "
                                                                  "fires."),
                                       {earlier.key, winner, loser})});
        said[earlier.keyId] = {&earlier, out.back().note};
    }
}

struct Setting {
    std::string_view name;
    bool inScript;
    std::uint32_t variable; // the variable's number, the same in any letter case
};

// The variable's note, and its value's: a name alone prints the value and sets nothing.
void checkCommand(std::size_t number, Words w, const NoteContext& game, SharedNotes& shared,
                  const KnownNotes::Said& said, std::vector<Finding>& out) {
    if (w.size() == 1 && findSavedVariable(w[0])) {
        out.push_back({number, Verdict::Works,
                       shared(std::string(i18n::local(
                           "Check", QT_TRANSLATE_NOOP("Check", "Prints the value: a name alone "
                                                               "sets nothing."))))});
        return;
    }
    if (said.verdict)
        out.push_back({number, *said.verdict, said.note});
    if (w.size() >= 2 && said.valueRule) {
        if (auto note = valueNoteOf(w[0], w[1], game))
            out.push_back({number, note->verdict, shared(std::move(note->text))});
    }
}

// A value that a later line of the user script sets again never holds.
void checkSetAgain(const std::vector<Setting>& made, const std::vector<Placed>& settings,
                   std::size_t variables, std::vector<Finding>& out) {
    // For each setting the next script line and the nearest line before that set the same
    // variable, found in one pass each way.
    const std::size_t none = settings.size();
    std::vector<std::size_t> nextInScript(settings.size(), none), before(settings.size(), none);
    std::vector<std::size_t> seen(variables, none);
    for (std::size_t i = settings.size(); i-- > 0;) {
        const Setting& s = made[settings[i].made];
        nextInScript[i] = seen[s.variable];
        if (s.inScript)
            seen[s.variable] = i;
    }
    seen.assign(variables, none);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting& s = made[settings[i].made];
        before[i] = seen[s.variable];
        seen[s.variable] = i;
    }
    // Nearly every line of a long script may get one of these notes: filled from patterns cut
    // once.
    const i18n::Pattern setAgain(i18n::local(
        "Check", QT_TRANSLATE_NOOP("Check", "Set again by script line %1: the value there wins.")));
    const i18n::Pattern wins(i18n::local(
        "Check", QT_TRANSLATE_NOOP("Check", "Sets %1 again, after line %2: this value wins.")));
    auto filled = [](const i18n::Pattern& pattern,
                     std::initializer_list<std::string_view> arguments) {
        return NoteText(pattern.filledSize(arguments),
                        [&](char* at) { pattern.fill(at, arguments); });
    };
    char digits[24];
    auto number = [&](std::size_t line) {
        return std::string_view(
            digits, static_cast<std::size_t>(
                        std::to_chars(digits, digits + sizeof digits, line).ptr - digits));
    };
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting& s = made[settings[i].made];
        std::size_t line = settings[i].line;
        if (nextInScript[i] != none)
            out.push_back({line, Verdict::SetAgain, filled(setAgain, {number(settings[nextInScript[i]].line)})});
        if (!s.inScript || nextInScript[i] != none)
            continue;
        // The script line whose value wins names the line it replaces, the nearest one.
        if (before[i] != none)
            out.push_back(
                {line, Verdict::Works, filled(wins, {s.name, number(settings[before[i]].line)})});
    }
}

// An exec of a file that runs this config again.
void checkExec(std::size_t number, std::string_view file, const CheckContext& context,
               std::vector<Finding>& out) {
    const char* text = nullptr;
    bool fromUserconfig =
        context.runFromUserconfig || sameConsoleName(context.fileName, "userconfig.cfg");
    if (sameConsoleName(file, context.fileName))
        text = QT_TRANSLATE_NOOP("Check", "Runs this config again from within itself: a loop.");
    else if (sameConsoleName(context.fileName, "autoexec.cfg") && sameConsoleName(file, "valve.rc"))
        text = QT_TRANSLATE_NOOP("Check", "valve.rc runs autoexec.cfg, so this runs the config "
                                          "again from within itself: a loop.");
    else if (fromUserconfig && sameConsoleName(file, "userconfig.cfg"))
        text = QT_TRANSLATE_NOOP("Check", "userconfig.cfg runs this config, so this runs it again "
                                          "from within itself: a loop.");
    else if (fromUserconfig && sameConsoleName(file, "config.cfg"))
        text = QT_TRANSLATE_NOOP("Check", "config.cfg ends with exec userconfig.cfg, which runs "
                                          "this config: a loop.");
    if (text)
        out.push_back({number, Verdict::Loop, std::string(i18n::local("Check", text))});
}

} // namespace

std::vector<Finding> checkConfig(const std::vector<std::string>& lines,
                                 const options::Options& options, const CheckContext& context) {
    return checkConfigLines(std::vector<std::string_view>(lines.begin(), lines.end()), options,
                            context);
}

std::vector<Finding> checkConfigLines(const std::vector<std::string_view>& lines,
                                      const options::Options& options,
                                      const CheckContext& context) {
    std::size_t scriptFrom = scriptStart(lines);
    std::vector<Finding> out;
    out.reserve(lines.size() + lines.size() / 4);
    // The game reads the file only up to a NUL: what follows is not checked.
    std::size_t end = checkEndOfText(lines, out);
    // Each pass below adds its findings in line order: the passes' runs are merged at the end.
    std::vector<std::size_t> runs{0, out.size()};
    std::vector<std::string_view> cut;
    if (end < lines.size()) {
        cut.assign(lines.begin(), lines.begin() + static_cast<long>(end + 1));
        cut.back() = cut.back().substr(0, cut.back().find('\0'));
    }
    const std::vector<std::string_view>& read = end < lines.size() ? cut : lines;
    // A long config holds the same lines over and over: each distinct line (of the script, or
    // of the lines before it) is read into its commands once, and its findings, binds and
    // settings are made once and then copied to every line that holds the same text.
    // Distinct lines are numbered in the order they first come, and made in that order: each
    // one's commands, binds and settings run up to where the next one's start; its findings are
    // where its first line put them, among those of the lines between.
    struct Starts {
        std::uint32_t line = 0, command = 0, findings = 0, endFindings = 0, binds = 0, settings = 0;
    };
    // Room is made for every line to be distinct: what stays unused is never touched, and no list
    // is copied as it grows.
    std::vector<Starts> distinct;
    distinct.reserve(read.size() + 1);
    std::vector<std::uint32_t> distinctOf(read.size());
    ConsoleViews commands;
    commands.reserve(read.size(), 4 * read.size());
    {
        DistinctLines seen(read.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            bool inScript = i >= scriptFrom;
            auto [id, added] = seen.find(read[i], inScript, [&](std::uint32_t d) {
                std::size_t first = distinct[d].line;
                return read[first] == read[i] && (first >= scriptFrom) == inScript;
            });
            if (added) {
                distinct.push_back({static_cast<std::uint32_t>(i),
                                    static_cast<std::uint32_t>(commands.commands().size())});
                commands.read(read[i], i + 1);
            }
            distinctOf[i] = id;
        }
    }
    // The end of the last one.
    distinct.push_back({0, static_cast<std::uint32_t>(commands.commands().size())});
    NoteContext game{forCounterStrike(commands, options, context),
                     setsFpsOverride(commands) || setsFpsOverride(options.script())};
    std::vector<Placed> binds, settings;
    binds.reserve(read.size());
    settings.reserve(read.size());
    std::vector<Bind> madeBinds;
    std::vector<Setting> madeSettings;
    madeBinds.reserve(read.size());
    madeSettings.reserve(read.size());
    SharedNotes shared;
    KnownNotes known;
    KeyNumbering keys;
    VariableNumbering variables;
    std::size_t made = 0; // the distinct lines made so far
    for (std::size_t i = 0; i < read.size(); ++i) {
        std::size_t number = i + 1;
        bool inScript = i >= scriptFrom;
        std::uint32_t id = distinctOf[i];
        if (id < made) {
            for (std::size_t f = distinct[id].findings; f < distinct[id].endFindings; ++f) {
                Finding again = out[f];
                again.line = number;
                out.push_back(std::move(again));
            }
        } else {
            // The next one to make: its first line.
            made = id + 1;
            distinct[id].findings = static_cast<std::uint32_t>(out.size());
            distinct[id].binds = static_cast<std::uint32_t>(madeBinds.size());
            distinct[id].settings = static_cast<std::uint32_t>(madeSettings.size());
            checkLineText(number, read[i], out);
            for (std::size_t c = distinct[id].command; c < distinct[id + 1].command; ++c) {
                const auto& command = commands.commands()[c];
                auto w = commands.words(command);
                if (w.empty())
                    continue;
                std::size_t found = out.size();
                checkSplitWords(number, command.text, out);
                if (isName(w[0], "bind")) {
                    // A split key or command was said: bind then has too many words, said once.
                    if (out.size() == found)
                        checkBind(w, inScript, shared, known, keys, out, number, madeBinds);
                    continue;
                }
                if (isName(w[0], "exec") && w.size() >= 2) {
                    checkExec(number, w[1], context, out);
                    continue;
                }
                const auto& said = known.of(w[0], game, shared);
                checkCommand(number, w, game, shared, said, out);
                if (w.size() >= 2 && said.variable)
                    madeSettings.push_back({w[0], inScript, variables.of(w[0])});
            }
            distinct[id].endFindings = static_cast<std::uint32_t>(out.size());
            distinct[id + 1].binds = static_cast<std::uint32_t>(madeBinds.size());
            distinct[id + 1].settings = static_cast<std::uint32_t>(madeSettings.size());
        }
        for (std::size_t b = distinct[id].binds; b < distinct[id + 1].binds; ++b)
            binds.push_back({number, static_cast<std::uint32_t>(b)});
        for (std::size_t s = distinct[id].settings; s < distinct[id + 1].settings; ++s)
            settings.push_back({number, static_cast<std::uint32_t>(s)});
    }
    runs.push_back(out.size());
    checkRebinds(madeBinds, binds, keys.size(), out);
    runs.push_back(out.size());
    checkSetAgain(madeSettings, settings, variables.size(), out);
    runs.push_back(out.size());
    checkFileSize(read, out);
    runs.push_back(out.size());
    auto byLine = [](const Finding& a, const Finding& b) { return a.line < b.line; };
    auto at = [&](std::size_t i) { return out.begin() + static_cast<long>(i); };
    bool runsSorted = true;
    for (std::size_t r = 0; r + 1 < runs.size(); ++r)
        runsSorted = runsSorted && std::is_sorted(at(runs[r]), at(runs[r + 1]), byLine);
    if (!runsSorted) {
        std::stable_sort(out.begin(), out.end(), byLine);
        return out;
    }
    // Merging each run into those before it keeps the earlier run's findings first on a line,
    // as a stable sort does.
    for (std::size_t r = 2; r < runs.size(); ++r)
        std::inplace_merge(out.begin(), at(runs[r - 1]), at(runs[r]), byLine);
    return out;
}

CheckContext checkContextFor(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    CheckContext context;
    context.mod = std::string(folder.substr(folder.find_last_of('/') + 1));
    return context;
}

bool holdsCommands(const std::vector<std::string>& lines) {
    ConsoleViews commands;
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        commands.clear();
        commands.read(line);
        return std::any_of(commands.commands().begin(), commands.commands().end(),
                           [](const ConsoleViews::Command& c) { return c.wordCount > 0; });
    });
}

std::string summarize(const std::vector<Finding>& findings) {
    // The findings of each verdict, counted in one pass.
    std::array<long, kVerdicts> byVerdict{};
    for (const auto& f : findings)
        ++byVerdict[static_cast<std::size_t>(f.verdict)];
    auto count = [&](std::initializer_list<Verdict> verdicts) {
        long n = 0;
        for (Verdict v : verdicts)
            n += byVerdict[static_cast<std::size_t>(v)];
        return n;
    };
    // Each group's words: for one and for many, naming the lines (the first group of lines does)
    // and not; the groups of keys always name them.
    struct Group {
        long n;
        const char* one;
        const char* many;
        const char* oneBare;
        const char* manyBare;
    };
    const Group groups[] = {
        {count({Verdict::NoEffect, Verdict::Unknown}),
         QT_TRANSLATE_NOOP("Check", "%1 line does nothing in today's game"),
         QT_TRANSLATE_NOOP("Check", "%1 lines do nothing in today's game"),
         QT_TRANSLATE_NOOP("Check", "%1 does nothing in today's game"),
         QT_TRANSLATE_NOOP("Check", "%1 do nothing in today's game")},
        {count({Verdict::Saved, Verdict::Forced}),
         QT_TRANSLATE_NOOP("Check", "%1 line is replaced at start"),
         QT_TRANSLATE_NOOP("Check", "%1 lines are replaced at start"),
         QT_TRANSLATE_NOOP("Check", "%1 is replaced at start"),
         QT_TRANSLATE_NOOP("Check", "%1 are replaced at start")},
        {count({Verdict::ServerOnly, Verdict::ServerCode}),
         QT_TRANSLATE_NOOP("Check", "%1 line matters only on a server you host"),
         QT_TRANSLATE_NOOP("Check", "%1 lines matter only on a server you host"),
         QT_TRANSLATE_NOOP("Check", "%1 matters only on a server you host"),
         QT_TRANSLATE_NOOP("Check", "%1 matter only on a server you host")},
        {count({Verdict::Range}),
         QT_TRANSLATE_NOOP("Check", "%1 line has a value the game clamps or reads otherwise"),
         QT_TRANSLATE_NOOP("Check", "%1 lines have a value the game clamps or reads otherwise"),
         QT_TRANSLATE_NOOP("Check", "%1 has a value the game clamps or reads otherwise"),
         QT_TRANSLATE_NOOP("Check", "%1 have a value the game clamps or reads otherwise")},
        {count({Verdict::ConsoleSplit}),
         QT_TRANSLATE_NOOP("Check", "%1 line would be split or cut by the console"),
         QT_TRANSLATE_NOOP("Check", "%1 lines would be split or cut by the console"),
         QT_TRANSLATE_NOOP("Check", "%1 would be split or cut by the console"),
         QT_TRANSLATE_NOOP("Check", "%1 would be split or cut by the console")},
        {count({Verdict::SetAgain}), QT_TRANSLATE_NOOP("Check", "%1 line is set again later"),
         QT_TRANSLATE_NOOP("Check", "%1 lines are set again later"),
         QT_TRANSLATE_NOOP("Check", "%1 is set again later"),
         QT_TRANSLATE_NOOP("Check", "%1 are set again later")},
        {count({Verdict::Loop}), QT_TRANSLATE_NOOP("Check", "%1 exec runs the config again"),
         QT_TRANSLATE_NOOP("Check", "%1 execs run the config again"), nullptr, nullptr},
        {count({Verdict::BoundTwice}), QT_TRANSLATE_NOOP("Check", "%1 key is bound twice"),
         QT_TRANSLATE_NOOP("Check", "%1 keys are bound twice"), nullptr, nullptr},
        {count({Verdict::NeverFires}), QT_TRANSLATE_NOOP("Check", "%1 key never fires"),
         QT_TRANSLATE_NOOP("Check", "%1 keys never fire"), nullptr, nullptr},
    };
    std::string out;
    bool namedLines = false;
    for (const auto& g : groups) {
        if (g.n == 0)
            continue;
        if (!out.empty())
            out += i18n::local("Check", QT_TRANSLATE_NOOP("Check", ", "));
        bool bare = g.oneBare && namedLines;
        namedLines = namedLines || g.oneBare;
        const char* words = g.n == 1 ? (bare ? g.oneBare : g.one) : (bare ? g.manyBare : g.many);
        out += i18n::localFill("Check", words, {std::to_string(g.n)});
    }
    long works = count({Verdict::Works});
    if (out.empty())
        out = i18n::local("Check", QT_TRANSLATE_NOOP("Check", "Nothing to report: every line works "
                                                              "in today's game"));
    if (works > 0)
        out += i18n::localFill("Check",
                               works == 1 ? QT_TRANSLATE_NOOP("Check", "; %1 more has a note")
                                          : QT_TRANSLATE_NOOP("Check", "; %1 more have a note"),
                               {std::to_string(works)});
    return out + std::string(i18n::local("Check", QT_TRANSLATE_NOOP("Check", ".")));
}

} // namespace vetrano::config
