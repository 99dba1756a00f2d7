// SPDX-License-Identifier: GPL-3.0-or-later
// The game's settings read, compared and applied from the command line.
#include "cli/game_commands.h"
#include "common/translate.h"

#include "common/files.h"
#include "config/game_diff.h"
#include "games/apply_to_game.h"
#include "games/config_order.h"
#include "games/game_settings.h"
#include "games/stored_folders.h"
#include "ini/ini_file.h"
#include "prefs/preferences.h"

namespace vetrano::cli {

namespace {

// Runs the three commands that work on the stored mod folder: one turns the game's configs into
// preferences, the other two compare preferences with the game and either print the changes or
// write them. All need the mod folder first, and the last two share their path up to the list of
// changes. Results go to out, while notes and errors go to err, so redirected output holds only
// the result. A failed step ends the command with 1.
int fail(std::ostream& err, const std::string& message) {
    err << "vetrano: " << message << ".\n";
    return 1;
}

} // namespace

// An empty optional means the command isn't one of these, which the caller can tell apart from the
// exit codes 0 and 1.
std::optional<int> runGameCommand(const Request& r, std::ostream& out, std::ostream& err) {
    if (r.command != "--read-game" && r.command != "--game-diff" && r.command != "--apply-to-game")
        return std::nullopt;
    std::string store = games::folderStorePath();
    std::string mod = games::readStoredFolder(store, games::kModPath).value_or("");
    // A folder that couldn't be read and one stored empty end alike here. The message has its own
    // full stop, so it doesn't go through fail, which would add a second.
    if (mod.empty()) {
        err << "vetrano: "
            << i18n::local(
                   "Command line",
                   QT_TRANSLATE_NOOP(
                       "Command line",
                       "the mod folder is not set: set it with \"Show directories\" first."))
            << "\n";
        return 1;
    }

    if (r.command == "--read-game") {
        options::Options options;
        auto settings = games::readGameSettings(mod, options);
        if (!settings)
            return fail(err, settings.status().message());
        const auto& [result, read] = *settings;
        // The target is checked before anything is written; without -o there is none to check.
        if (Status s = r.output.empty() ? Status() : games::checkStoredGameTarget(r.output); !s)
            return fail(err, s.message());
        ini::IniFile file(r.output, ini::kOwnFormats);
        Status s = prefs::storePreferences(options, file);
        if (s && !r.output.empty())
            s = file.commit(games::storedFolderHolding(r.output));
        if (!s)
            return fail(err, s.message());
        if (r.output.empty())
            out << file.serialize();
        err << "vetrano: " << games::readNote(read, result) << "\n";
        for (const auto& line : result.notes)
            err << "vetrano: " << line << "\n";
        return 0;
    }

    // Without a file, the start values are what gets compared.
    options::Options current;
    if (!r.input.empty()) {
        if (Status s = files::checkFound(r.input); !s)
            return fail(err, s.message());
        if (Status s = prefs::loadPreferences(current, r.input); !s)
            return fail(err, s.message());
    }
    std::vector<std::string> skipped;
    auto found = games::changesForGame(mod, nullptr, current, r.withScript, &skipped);
    if (!found)
        return fail(err, found.status().message());
    for (const auto& note : skipped)
        err << "vetrano: " << note << "\n";
    const std::vector<config::GameChange>& changes = *found;
    if (r.command == "--game-diff") {
        for (const auto& c : changes)
            out << config::changeSubject(c) << '\t' << c.gameValue << '\t' << c.newValue << '\n';
        return 0;
    }
    if (changes.empty()) {
        err << "vetrano: " << games::nothingToApply() << "\n";
        return 0;
    }
    // Read only now, so --game-diff and an empty list of changes don't depend on the Half-Life
    // folder.
    std::string game = games::readStoredFolder(store, games::kHalfLifePath).value_or("");
    if (Status s = games::applyToGame(game, mod, changes, {}); !s)
        return fail(err, s.message());
    // These notes come after the changes are written and leave the exit code at 0.
    for (const auto& name : games::savedConfigRuns(game, mod))
        err << "vetrano: " << games::savedConfigNote(name) << "\n";
    return 0;
}

} // namespace vetrano::cli
