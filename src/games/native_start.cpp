// SPDX-License-Identifier: GPL-3.0-or-later
// The native start's command, decided from the switches, the two folders and what lies around them.
#include "games/native_start.h"

#include "common/text.h"
#include "common/translate.h"
#include "games/game_folders.h"
#include "launch/switch_notes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace vetrano::games {

namespace {

struct AppId {
    std::string_view mod;
    int id;
};

// Names must be lower case, since appIdOf lowers its input and then compares exactly. Keep the
// array size equal to the rows: a spare element would have an empty name and id 0.
constexpr std::array<AppId, 10> kAppIds = {{
    {"valve", 70},
    {"cstrike", 10},
    {"tfc", 20},
    {"dod", 30},
    {"dmc", 40},
    {"gearbox", 50},
    {"ricochet", 60},
    {"czero", 80},
    {"czeror", 100},
    {"bshift", 130},
}};

// weakly_canonical also accepts a path whose last parts do not exist. On an error the path is
// returned as it was given.
std::string canonical(const std::string& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path : real.string();
}

// The kind of Steam client a path belongs to, by where it lies.
SteamKind kindOfPath(const std::string& path) {
    if (path.find("/.var/app/com.valvesoftware.Steam/") != std::string::npos)
        return SteamKind::Flatpak;
    if (path.find("/snap/steam/") != std::string::npos)
        return SteamKind::Snap;
    return SteamKind::Native;
}

// Nothing means that no Steam client owns the folder, which leaves gameCommand with hl.sh or the
// Document way.
std::optional<SteamKind> steamKindOf(const std::string& gameFolder,
                                     const std::vector<Installation>& found) {
    std::string real = canonical(gameFolder);
    // The scan's answer comes first. Its folders have their links resolved, so the folder asked
    // about must be resolved too before the two are compared.
    for (const auto& i : found) {
        if (i.gameFolder == real)
            return i.kind;
    }
    // Lowered only for this test, so that SteamApps/common counts as well; kindOfPath gets the
    // path in its own case because its markers are matched exactly.
    std::string l = text::asciiLower(real);
    if (l.find("/steamapps/common/") != std::string::npos)
        return kindOfPath(real);
    return std::nullopt;
}

// The value of the switches' -game, or nothing when they have none.
std::optional<std::string> gameValue(const std::vector<std::string>& switches) {
    auto game = std::find(switches.begin(), switches.end(), "-game");
    // A -game at the very end has no value and counts as absent. With several, the first one
    // decides.
    if (game == switches.end() || game + 1 == switches.end())
        return std::nullopt;
    return *(game + 1);
}

std::string programOf(SteamKind kind) {
    switch (kind) {
    case SteamKind::Flatpak:
        return "flatpak";
    case SteamKind::Snap:
        return "snap";
    case SteamKind::Native:
        break;
    }
    return "steam";
}

std::vector<std::string> clientArguments(SteamKind kind) {
    switch (kind) {
    case SteamKind::Flatpak:
        return {"run", "com.valvesoftware.Steam"};
    case SteamKind::Snap:
        return {"run", "steam"};
    case SteamKind::Native:
        break;
    }
    return {};
}

Status modFolderRefusal(const std::string& name, const launch::NameFault& fault) {
    return Status::failure(i18n::localFill(
        "Messages",
        fault.atStart
            ? QT_TRANSLATE_NOOP("Messages", "The name of the mod folder, \"%1\", begins with %2, "
                                            "which the game would take as a switch or a command: "
                                            "choose another mod folder")
            : QT_TRANSLATE_NOOP("Messages", "The name of the mod folder, \"%1\", holds %2, which "
                                            "the game cannot be given as a mod's name: choose "
                                            "another mod folder"),
        {name, launch::describeCharacter(fault.what)}));
}

// Whether the game folder holds a folder of that name (in any case, as a mod named by hand may
// be). A path ("..", "/opt/x", "a/b") names no folder of the game's, wherever it leads.
bool holdsFolder(const std::string& gameFolder, const std::string& name) {
    // An empty name would pass as the game folder itself, so the caller tests for that before
    // asking.
    if (name == "." || name == ".." || name.find('/') != std::string::npos)
        return false;
    std::error_code ec;
    if (fs::is_directory(fs::path(gameFolder) / name, ec))
        return true;
    // Reached only when the exact spelling is no folder. Errors go into ec and end the loop
    // instead of throwing, while e is kept apart so that one unreadable entry does not stop the
    // search.
    for (fs::directory_iterator it(gameFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (text::equalAsciiCase(it->path().filename().string(), name) && it->is_directory(e))
            return true;
    }
    return false;
}

// A stored mod folder that is gone would start another game than the player chose, or have Steam
// offer to install one.
Status goneModFolder(const std::string& folder) {
    return Status::failure(i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "The mod folder %1 does not exist, so the game was not "
                                      "started: choose the mod folder again with \"Show "
                                      "directories\""),
        {folder}));
}

std::string missingModNote(const std::string& gameFolder, const std::string& mod) {
    return i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "The game folder %1 holds no folder %2 for \"Modification\": "
                                      "Steam may offer to install the mod, or the game may start "
                                      "without it."),
        {gameFolder, mod});
}

} // namespace

// CStrike gives 10. An unknown mod gives 70, so Steam starts Half-Life and the -game argument
// names the mod.
int appIdOf(std::string_view mod) {
    std::string name = text::asciiLower(mod);
    for (const auto& a : kAppIds) {
        if (a.mod == name)
            return a.id;
    }
    return 70;
}

std::string modToStart(const std::vector<std::string>& switches, const std::string& gameFolder,
                       const std::string& modFolder) {
    // A typed value is returned as it stands, even valve, whereas a stored valve folder gives an
    // empty name. An empty -game value falls through to the stored folder.
    if (auto typed = gameValue(switches); typed && !typed->empty())
        return *typed;
    auto name = modNameIn(modFolder, gameFolder);
    if (!name || text::equalAsciiCase(*name, "valve"))
        return {};
    return *name;
}

std::vector<std::string> nativeSwitches(const std::vector<std::string>& switches) {
    std::vector<std::string> out;
    out.reserve(switches.size());
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (launch::ignoredOnLinux(switches[i])) {
            // The value has to go with its switch, or it would reach the game as a stray argument.
            // If the switch is last, the extra step only ends the loop.
            if (launch::takesValue(switches[i]))
                ++i;
            continue;
        }
        out.emplace_back(launch::linuxName(switches[i]));
        // A switch's value is never renamed, only the switch itself.
        if (launch::takesValue(switches[i]) && i + 1 < switches.size())
            out.push_back(switches[++i]);
    }
    return out;
}

Result<GameCommand> gameCommand(const std::vector<std::string>& switches,
                                                       const StartPlace& place) {
    std::string mod = modToStart(switches, place.gameFolder, place.modFolder);
    if (auto fault = launch::nameFault(mod))
        return modFolderRefusal(mod, *fault);
    // The mod goes first, wherever the line gave it.
    std::vector<std::string> rest;
    // Each -game is dropped with its value, though only the first one named the mod; otherwise the
    // game would be given two. For example -game cstrike -console leaves -console.
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (switches[i] == "-game")
            ++i;
        else
            rest.push_back(switches[i]);
    }
    rest = nativeSwitches(rest);

    // A mod the game folder lacks: one named by hand goes to the game as it stands, and the note
    // says so; one named by the stored mod folder is not started.
    bool missing = !mod.empty() && !holdsFolder(place.gameFolder, mod);
    // False when -game is absent or empty, since mod is then the stored folder's name; it is
    // consulted only when mod is not empty.
    bool typed = gameValue(switches).value_or("") == mod;

    GameCommand c;
    c.workingFolder = place.gameFolder;
    auto kind = steamKindOf(place.gameFolder, place.found);
    std::error_code ec;
    // The script counts only when bash is found too, as hl.sh is run through it.
    bool script = fs::is_regular_file(fs::path(place.gameFolder) / "hl.sh", ec) &&
                  findOnPath("bash", place.searchPath);
    // The Document way passes no mod on, so a missing one is neither refused nor noted there.
    if (missing && (kind || script)) {
        if (!typed)
            return goneModFolder(place.modFolder);
        c.note = missingModNote(place.gameFolder, mod);
    }
    // A client missing from PATH gives way to the script. Without a script the Steam command is
    // built all the same, naming a program that was not found.
    if (kind && (findOnPath(programOf(*kind), place.searchPath) || !script)) {
        c.way = GameCommand::Way::Steam;
        c.program = programOf(*kind);
        c.arguments = clientArguments(*kind);
        c.arguments.push_back("-applaunch");
        // A native cstrike start becomes steam -applaunch 10 -game cstrike, followed by the
        // remaining switches.
        c.arguments.push_back(std::to_string(appIdOf(mod.empty() ? "valve" : mod)));
        if (!mod.empty())
            c.arguments.insert(c.arguments.end(), {"-game", mod});
    } else if (script) {
        // Run by hand, the game always wants its mod named.
        c.way = GameCommand::Way::Script;
        c.program = "bash";
        c.arguments = {"hl.sh", "-game", mod.empty() ? "valve" : mod};
        // With a kind set, this branch is reached only when the client was not found, so having a
        // kind is test enough.
        c.steamMissing = kind.has_value();
    } else {
        return c;
    }
    c.arguments.insert(c.arguments.end(), rest.begin(), rest.end());
    return c;
}

std::string describe(const GameCommand& command) {
    std::string line = command.program;
    for (const auto& a : command.arguments) {
        // An empty argument is quoted as well, so that it stays visible in the line: hl.sh and my
        // mod are shown as hl.sh "my mod".
        bool plain = !a.empty() && a.find_first_of(" \t\"'\\$") == std::string::npos;
        line += ' ';
        line += plain ? a : "\"" + a + "\"";
    }
    return line;
}

std::string searchPathFromEnvironment() {
    const char* path = std::getenv("PATH");
    // Only an unset PATH gets the default; an empty one stays empty and finds nothing.
    return path ? path : "/usr/bin:/bin";
}

namespace {

// The entries are views into pathList, so the text behind it must outlive them.
std::vector<std::string_view> absoluteEntries(std::string_view pathList) {
    std::vector<std::string_view> folders;
    std::size_t at = 0;
    // The step past each colon ends the loop, even for an empty list: at goes from 0 to 1 and
    // exceeds the size. The list /usr/bin::bin:/bin gives /usr/bin and /bin.
    while (at <= pathList.size()) {
        std::size_t end = pathList.find(':', at);
        if (end == std::string_view::npos)
            end = pathList.size();
        // A relative entry would find whatever the current folder holds under that name.
        std::string_view entry = pathList.substr(at, end - at);
        if (!entry.empty() && entry.front() == '/')
            folders.push_back(entry);
        at = end + 1;
    }
    return folders;
}

} // namespace

// A list without an absolute entry gives an empty string.
std::string withoutRelativeEntries(std::string_view pathList) {
    std::string kept;
    for (auto folder : absoluteEntries(pathList)) {
        if (!kept.empty())
            kept += ':';
        kept += folder;
    }
    return kept;
}

std::optional<std::string> findOnPath(const std::string& program, std::string_view pathList) {
    if (program.empty())
        return std::nullopt;
    auto runnable = [](const fs::path& p) {
        std::error_code ec;
        // access alone would accept a folder, whose execute bit means that it may be entered.
        return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
    };
    // A name with a slash is tested as a path of its own, and the list is not searched.
    if (program.find('/') != std::string::npos)
        return runnable(program) ? std::optional<std::string>(program) : std::nullopt;
    for (auto folder : absoluteEntries(pathList)) {
        fs::path dir(folder);
        if (runnable(dir / program))
            return (dir / program).string();
    }
    return std::nullopt;
}

} // namespace vetrano::games
