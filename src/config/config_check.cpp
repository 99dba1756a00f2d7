// The config check.
#include "config/config_check.h"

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
            return std::string(options::keySpecs()[options::findKey(row.key)].caption);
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
        out.push_back({number, Verdict::ConsoleSplit,
                       "An odd number of double quotes: the last one runs to the end of the line "
                       "and takes in whatever follows, a ; included."});
    if (line.size() > kMaxConsoleLine)
        out.push_back({number, Verdict::ConsoleSplit,
                       "Longer than the " + std::to_string(kMaxConsoleLine) +
                           " characters the console reads: the rest is cut off."});
}

void checkBind(std::size_t number, const std::vector<std::string>& w, bool inScript,
               std::vector<Finding>& out, std::vector<Bind>& binds) {
    if (w.size() < 3)
        return; // shows the binding, or binds nothing to nothing
    if (w.size() > 3) {
        out.push_back({number, Verdict::ConsoleSplit,
                       "More than one word after the key, without quotes: the game prints how to "
                       "use bind and binds nothing. Put the command in double quotes."});
        return;
    }
    const std::string& key = w[1];
    switch (keys::classifyKeyName(key)) {
    case keys::KeyName::UpperCaseLetter: {
        std::string lower(1, static_cast<char>(key[0] + ('a' - 'A')));
        out.push_back({number, Verdict::NeverFires,
                       "The game sends lower-case letters only, so " + quoted(key) +
                           " never fires: write " + quoted(lower) + "."});
        return;
    }
    case keys::KeyName::Unknown:
        out.push_back({number, Verdict::NeverFires,
                       "The game knows no key " + quoted(key) + ": it binds nothing."});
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
        std::string winner = last->who.empty()
                                 ? "the user script's bind on line " + std::to_string(last->line)
                                 : quoted(last->who) + " on line " + std::to_string(last->line);
        std::string loser = earlier.who.empty() ? "this bind" : quoted(earlier.who);
        out.push_back({earlier.line, Verdict::BoundTwice,
                       "The key " + quoted(earlier.key) + " is bound again later: " + winner +
                           " wins, and " + loser + " never fires."});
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

std::string summarize(const std::vector<Finding>& findings) {
    auto count = [&](std::initializer_list<Verdict> verdicts) {
        return std::count_if(findings.begin(), findings.end(), [&](const Finding& f) {
            return std::find(verdicts.begin(), verdicts.end(), f.verdict) != verdicts.end();
        });
    };
    struct Group {
        long n;
        bool lines; // counts lines: only the first such group names them
        const char* one;
        const char* many;
    };
    const Group groups[] = {
        {count({Verdict::NoEffect, Verdict::Unknown}), true, "does nothing in today's game",
         "do nothing in today's game"},
        {count({Verdict::Saved, Verdict::Forced}), true, "is replaced at start",
         "are replaced at start"},
        {count({Verdict::ServerOnly, Verdict::ServerCode}), true,
         "matters only on a server you host", "matter only on a server you host"},
        {count({Verdict::Range}), true, "has a value the game clamps or reads otherwise",
         "have a value the game clamps or reads otherwise"},
        {count({Verdict::ConsoleSplit}), true, "would be split or cut by the console",
         "would be split or cut by the console"},
        {count({Verdict::BoundTwice}), false, "key is bound twice", "keys are bound twice"},
        {count({Verdict::NeverFires}), false, "key never fires", "keys never fire"},
    };
    std::string out;
    bool namedLines = false;
    for (const auto& g : groups) {
        if (g.n == 0)
            continue;
        if (!out.empty())
            out += ", ";
        out += std::to_string(g.n) + " ";
        if (g.lines && !namedLines) {
            out += g.n == 1 ? "line " : "lines ";
            namedLines = true;
        }
        out += g.n == 1 ? g.one : g.many;
    }
    long works = count({Verdict::Works});
    if (out.empty())
        out = "Nothing to report: every line works in today's game";
    out += works == 0   ? std::string()
           : works == 1 ? std::string("; 1 more has a note")
                        : "; " + std::to_string(works) + " more have a note";
    return out + ".";
}

} // namespace vetrano::config
