// SPDX-License-Identifier: GPL-3.0-or-later
// The config check.
#include "config/config_check.h"

#include "common/translate.h"
#include "config/config_tables.h"
#include "config/console_line.h"
#include "config/console_reader.h"
#include "config/generator.h"
#include "keys/engine_keys.h"

#include <algorithm>
#include <array>

namespace vetrano::config {

namespace {

struct Bind {
    std::size_t line;
    std::string key;
    std::string who; // the key box's caption, or empty for the user script
};

// The caption of the key box whose bind runs `command`, or empty.
std::string boxOf(std::string_view command) {
    for (const auto& row : bindRows()) {
        if (sameConsoleName(row.command, command) ||
            (!row.counterStrikeCommand.empty() &&
             sameConsoleName(row.counterStrikeCommand, command)))
            return std::string(
                i18n::local("Options", options::keySpecs()[options::findKey(row.key)].caption));
    }
    return {};
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Whether any line sets fps_override to something other than 0.
bool setsFpsOverride(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        for (const auto& command : readConsoleText(line)) {
            const auto& w = command.words;
            if (w.size() >= 2 && sameConsoleName(w[0], "fps_override") && w[1] != "0" &&
                !w[1].empty())
                return true;
        }
    }
    return false;
}

void checkScriptLine(std::size_t number, std::string_view line, std::vector<Finding>& out) {
    if (std::count(line.begin(), line.end(), '"') % 2 != 0)
        out.push_back(
            {number, Verdict::ConsoleSplit,
             std::string(i18n::local(
                 "Check", QT_TRANSLATE_NOOP("Check", "An odd number of double quotes: the last "
                                                     "one runs to the end of the line and takes "
                                                     "in whatever follows, a ; included.")))});
    if (line.size() > kMaxConsoleLine)
        out.push_back({number, Verdict::ConsoleSplit,
                       i18n::localFill("Check",
                                       QT_TRANSLATE_NOOP("Check", "Longer than the %1 characters "
                                                                  "the console reads: the rest is "
                                                                  "cut off."),
                                       {std::to_string(kMaxConsoleLine)})});
}

void checkBind(std::size_t number, const std::vector<std::string>& w, bool inScript,
               std::vector<Finding>& out, std::vector<Bind>& binds) {
    if (w.size() < 3)
        return; // shows the binding, or binds nothing to nothing
    if (w.size() > 3) {
        out.push_back(
            {number, Verdict::ConsoleSplit,
             std::string(i18n::local(
                 "Check", QT_TRANSLATE_NOOP("Check", "More than one word after the key, without "
                                                     "quotes: the game prints how to use bind and "
                                                     "binds nothing. Put the command in double "
                                                     "quotes.")))});
        return;
    }
    const std::string& key = w[1];
    switch (keys::classifyKeyName(key)) {
    case keys::KeyName::UpperCaseLetter: {
        std::string lower(1, static_cast<char>(key[0] + ('a' - 'A')));
        out.push_back(
            {number, Verdict::NeverFires,
             i18n::localFill("Check",
                             QT_TRANSLATE_NOOP("Check", "The game sends lower-case letters "
                                                        "only, so \"%1\" never fires: "
                                                        "write \"%2\"."),
                             {key, lower})});
        return;
    }
    case keys::KeyName::Unknown:
        out.push_back(
            {number, Verdict::NeverFires,
             i18n::localFill("Check",
                             QT_TRANSLATE_NOOP("Check", "The game knows no key \"%1\": it "
                                                        "binds nothing."),
                             {key})});
        return;
    case keys::KeyName::Valid:
        break;
    }
    if (auto note = bindNote(key, w[2]))
        out.push_back({number, note->verdict, std::string(note->text)});
    binds.push_back({number, key, inScript ? std::string() : boxOf(w[2])});
}

// A bind that a later one of the same key replaces never fires.
void checkRebinds(const std::vector<Bind>& binds, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < binds.size(); ++i) {
        const Bind& earlier = binds[i];
        auto later = std::find_if(binds.begin() + static_cast<long>(i) + 1, binds.end(),
                                  [&](const Bind& b) { return keys::sameKey(b.key, earlier.key); });
        if (later == binds.end())
            continue;
        // The last bind of the key is the one that wins.
        auto last = later;
        for (auto it = later; it != binds.end(); ++it) {
            if (keys::sameKey(it->key, earlier.key))
                last = it;
        }
        std::string line = std::to_string(last->line);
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
        out.push_back({earlier.line, Verdict::BoundTwice,
                       i18n::localFill("Check",
                                       QT_TRANSLATE_NOOP("Check", "The key \"%1\" is bound again "
                                                                  "later: %2 wins, and %3 never "
                                                                  "fires."),
                                       {earlier.key, winner, loser})});
    }
}

} // namespace

std::vector<Finding> checkConfig(const std::vector<std::string>& lines,
                                 const options::Options& options) {
    std::size_t scriptFrom = scriptStart(lines);
    bool fpsOverride = setsFpsOverride(lines) || setsFpsOverride(options.script());
    std::vector<Finding> out;
    std::vector<Bind> binds;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t number = i + 1;
        bool inScript = i >= scriptFrom;
        if (inScript)
            checkScriptLine(number, lines[i], out);
        for (const auto& command : readConsoleText(lines[i])) {
            const auto& w = command.words;
            if (w.empty())
                continue;
            if (sameConsoleName(w[0], "bind")) {
                checkBind(number, w, inScript, out, binds);
                continue;
            }
            if (auto note = noteOf(w[0], w.size() > 1 ? std::string_view(w[1]) : std::string_view(),
                                   fpsOverride))
                out.push_back({number, note->verdict, std::string(note->text)});
        }
    }
    checkRebinds(binds, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return out;
}

bool holdsCommands(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        auto commands = readConsoleText(line);
        return std::any_of(commands.begin(), commands.end(),
                           [](const ConsoleCommand& c) { return !c.words.empty(); });
    });
}

std::string summarize(const std::vector<Finding>& findings) {
    auto count = [&](std::initializer_list<Verdict> verdicts) {
        return std::count_if(findings.begin(), findings.end(), [&](const Finding& f) {
            return std::find(verdicts.begin(), verdicts.end(), f.verdict) != verdicts.end();
        });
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
