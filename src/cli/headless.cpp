// SPDX-License-Identifier: GPL-3.0-or-later
// Headless commands: the config and the launch line of a preferences file, or of the start values.
#include "cli/headless.h"
#include "cli/command_parser.h"
#include "cli/findings_printer.h"
#include "cli/game_commands.h"
#include "common/translate.h"

#include "common/files.h"
#include "common/text.h"
#include "config/config_backup.h"
#include "config/config_check.h"
#include "config/console_line.h"
#include "config/generator.h"
#include "config/importer.h"
#include "games/installations.h"
#include "games/native_start.h"
#include "games/stored_folders.h"
#include "ini/ini_file.h"
#include "launch/launch_line.h"
#include "launch/switch_notes.h"
#include "prefs/preferences.h"

#include <malloc.h>

namespace vetrano::cli {

namespace {

std::string misreadNote(std::string_view who) {
    return i18n::localFill("Command line",
                           QT_TRANSLATE_NOOP("Command line", "characters the game's console "
                                                             "would misread were left out of "
                                                             "\"%1\""),
                           {who});
}

int findGames(std::ostream& out, std::ostream& err) {
    std::vector<std::string> notes;
    auto found = games::findInstallations(games::SteamHome::fromEnvironment(), &notes);
    bool any = false;
    for (const auto& install : found) {
        for (const auto& mod : install.mods) {
            out << text::escapeControls(install.gameFolder) << '\t'
                << text::escapeControls(mod.folder) << '\t' << text::escapeControls(mod.title)
                << '\n';
            any = true;
        }
    }
    for (const auto& note : notes)
        err << "vetrano: " << text::escapeControls(note) << "\n";
    if (!any)
        err << "vetrano: "
            << i18n::local("Command line",
                           QT_TRANSLATE_NOOP(
                               "Command line",
                               "no Half-Life installation found in this user's Steam libraries"))
            << "\n";
    return 0;
}

int printGameCommand(const launch::LaunchLine& launch, std::ostream& out, std::ostream& err) {
    std::string gameFolder =
        games::readStoredFolder(games::folderStorePath(), games::kHalfLifePath).value_or("");
    if (gameFolder.empty()) {
        err << "vetrano: "
            << i18n::local(
                   "Command line",
                   QT_TRANSLATE_NOOP(
                       "Command line",
                       "the game folder is not set: set it with \"Show directories\" first."))
            << "\n";
        return 1;
    }
    games::StartPlace place{
        gameFolder, games::readStoredFolder(games::folderStorePath(), games::kModPath).value_or(""),
        games::findInstallations(games::SteamHome::fromEnvironment()),
        games::searchPathFromEnvironment()};
    auto started = games::gameCommand(launch.arguments, place);
    if (!started) {
        err << "vetrano: " << started.status().message() << ".\n";
        return 1;
    }
    const auto& command = *started;
    if (!command.note.empty())
        err << "vetrano: " << command.note << "\n";
    if (command.way == games::GameCommand::Way::Document) {
        out << "xdg-open\n" << gameFolder << "/runME.bat\n";
        return 0;
    }
    out << command.program << '\n';
    for (const auto& a : command.arguments)
        out << a << '\n';
    return 0;
}

// The script's lines in a buffer of their own, made in the config's text, with the rest of the
// text and the views into it let go: a save over an existing file then holds that file beside the
// script alone.
TextList scriptOnItsOwn(config::ScriptApart&& apart) {
    TextList lines =
        apart.text ? TextList(std::move(*apart.text), apart.lines) : TextList(apart.lines);
    apart = {};
    // The import's freed blocks go back to the system before the save asks for more (glibc's
    // allocator keeps them otherwise; other C libraries have no such call).
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
    return lines;
}

// The start values, or the preferences of --over, with the config imported over them, saved as
// preferences.
int importToPreferences(const Request& r, std::ostream& out, std::ostream& err) {
    options::Options options;
    if (!r.over.empty()) {
        if (Status s = files::checkFound(r.over); !s) {
            err << "vetrano: " << s.message() << "\n";
            return 1;
        }
        if (Status s = prefs::loadPreferences(options, r.over); !s) {
            err << "vetrano: " << s.message() << ".\n";
            return 1;
        }
    }
    // The script comes as views into the config's text, never as a string a line.
    config::ScriptApart script;
    auto imported = config::importConfigFile(r.input, options, &script);
    if (!imported) {
        err << "vetrano: " << imported.status().message() << ".\n";
        return 1;
    }
    const config::ImportResult& result = *imported;
    const TextList lines = scriptOnItsOwn(std::move(script));
    // A new file (or standard output) is written in one pass; an existing one key by key. Into
    // the stored game or mod folder, it follows no link out of it.
    Result<std::string> bytes =
        r.output.empty() ? prefs::newPreferencesFile(options, lines) : std::string();
    Status s = r.output.empty() ? bytes.status()
                                : prefs::savePreferences(options, lines, r.output,
                                                         games::storedFolderHolding(r.output));
    if (!s) {
        err << "vetrano: " << s.message() << ".\n";
        return 1;
    }
    if (r.output.empty())
        out << *bytes;
    err << "vetrano: "
        << i18n::localFill("Command line",
                           QT_TRANSLATE_NOOP("Command line", "%1 of the config's lines were set on "
                                                             "the pages, %2 went into the user "
                                                             "script"),
                           {std::to_string(result.setOnPages), std::to_string(result.toScript)})
        << "\n";
    for (const auto& note : result.notes)
        err << "vetrano: " << note << "\n";
    return 0;
}

// The findings of the config, the launch line's notes and the summary.
int printCheck(options::Options& options, const ini::IniFile* prefsFile, bool withScript,
               std::ostream& out) {
    // The script of a preferences file is checked where the file holds it, not copied.
    auto config = config::makeConfig(options, withScript && !prefsFile);
    std::vector<std::string_view> lines(config.lines.begin(), config.lines.end());
    std::deque<std::string> kept;
    if (withScript && prefsFile) {
        auto script = prefs::scriptLines(*prefsFile);
        // The options need to hold the script as well only when its lines lost characters.
        if (config::appendUserScriptViews(lines, kept, script))
            options.appendScriptLines(std::vector<std::string>(script.begin(), script.end()));
    }
    // The stored mod folder tells which game the config is for.
    auto findings = config::checkConfigLines(
        lines, options,
        config::checkContextFor(
            games::readStoredFolder(games::folderStorePath(), games::kModPath).value_or("")));
    printFindings(findings, lines, out);
    auto built = launch::buildLaunchLine(options);
    if (!built) {
        out << i18n::localFill("Command line",
                               QT_TRANSLATE_NOOP("Command line", "launch line: not made: %1."),
                               {built.status().message()})
            << "\n";
    } else {
        const auto& line = *built;
        out << i18n::localFill("Command line", QT_TRANSLATE_NOOP("Command line", "launch line: %1"),
                               {line.line})
            << "\n";
        for (const auto& note : launch::switchNotes(line))
            out << "    " << note.switchText << ": " << config::verdictName(note.verdict) << ": "
                << note.note << "\n";
    }
    out << config::summarize(findings) << "\n";
    return 0;
}

} // namespace

std::string usage() { return usageLines(); }

std::optional<int> runHeadless(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err) {
    CommandLine line = readCommandLine(args);
    switch (line.kind) {
    case CommandLine::Kind::Window:
        return std::nullopt;
    case CommandLine::Kind::Mistake:
        err << "vetrano: " << line.mistake << "\n" << usage();
        return 2;
    case CommandLine::Kind::Help:
        out << helpText();
        return 0;
    case CommandLine::Kind::Version:
        out << "vetrano " VETRANO_VERSION "\n";
        return 0;
    case CommandLine::Kind::Command:
        break;
    }
    const Request& r = line.request;
    if (r.command == "--find-games")
        return findGames(out, err);
    if (auto code = runGameCommand(r, out, err))
        return code;

    if (r.command == "--import-config")
        return importToPreferences(r, out, err);
    options::Options options;
    // The preferences file stays read while the config is made: a long script goes from it
    // straight into the config's text.
    std::optional<ini::IniFile> prefsFile;
    if (!r.input.empty()) {
        if (Status s = files::checkFound(r.input); !s) {
            err << "vetrano: " << s.message() << "\n";
            return 1;
        }
        auto opened = prefs::openPreferences(r.input);
        if (!opened) {
            err << "vetrano: " << opened.status().message() << ".\n";
            return 1;
        }
        prefsFile.emplace(std::move(*opened));
        // The check and --make-config take the script from the file as they need it.
        prefs::loadPreferences(options, *prefsFile, false);
    }
    if (r.command == "--check")
        return printCheck(options, prefsFile ? &*prefsFile : nullptr, r.withScript, out);

    if (r.command == "--launch-line" || r.command == "--game-command") {
        auto built = launch::buildLaunchLine(options);
        if (!built) {
            err << "vetrano: " << built.status().message() << ".\n";
            return 1;
        }
        const auto& launch = *built;
        if (r.command == "--launch-line") {
            out << launch.line << "\n";
            return 0;
        }
        return printGameCommand(launch, out, err);
    }

    // The script goes from the options straight into the text: a long one is not copied twice.
    auto config = config::makeConfig(options, false);
    for (const auto& who : config.shortened)
        err << "vetrano: " << misreadNote(who) << "\n";
    std::string bytes = std::move(config.lines).takeText();
    const auto& footer = config::footerBlock();
    if (r.withScript) {
        text::appendCrLf(bytes, config::userScriptHeader());
        if (prefsFile) {
            // Room for the script, which holds no more than the file's text (a Windows-1251
            // character takes up to three bytes in UTF-8), and the footer: a room asked for is
            // only taken where it is written.
            std::size_t size = bytes.size() + 3 * prefsFile->byteCount();
            for (const auto& line : footer)
                size += line.size() + 2;
            bytes.reserve(size);
            bool lost = false;
            prefs::forEachScriptLine(*prefsFile, [&](std::string_view line) {
                lost = config::appendScriptLine(bytes, line) || lost;
            });
            if (lost)
                err << "vetrano: " << misreadNote(config::userScriptName()) << "\n";
        }
    }
    text::appendCrLf(bytes, footer);
    if (r.output.empty()) {
        out << bytes;
        return 0;
    }
    // Saved as "Save config" saves: the stored folders tell which files are the game's.
    std::string store = games::folderStorePath();
    auto backup = config::saveConfig(
        r.output, bytes, games::readStoredFolder(store, games::kHalfLifePath).value_or(""),
        games::readStoredFolder(store, games::kModPath).value_or(""));
    if (!backup) {
        err << "vetrano: " << backup.status().message() << ".\n";
        return 1;
    }
    if (*backup)
        err << "vetrano: " << config::backupNote(r.output, **backup) << "\n";
    return 0;
}

} // namespace vetrano::cli
