// SPDX-License-Identifier: GPL-3.0-or-later
// The native start's command, decided from the game folder and what lies around it.
#include "games/native_start.h"

#include "common/text.h"
#include "launch/switch_notes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vetrano::games {

namespace {

struct AppId {
    std::string_view mod;
    int id;
};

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

std::optional<SteamKind> steamKindOf(const std::string& gameFolder,
                                     const std::vector<Installation>& found) {
    std::string real = canonical(gameFolder);
    for (const auto& i : found) {
        if (i.gameFolder == real)
            return i.kind;
    }
    std::string l = text::asciiLower(real);
    if (l.find("/steamapps/common/") != std::string::npos)
        return kindOfPath(real);
    return std::nullopt;
}

int appIdFor(const std::vector<std::string>& switches) {
    auto game = std::find(switches.begin(), switches.end(), "-game");
    if (game == switches.end() || game + 1 == switches.end())
        return 70;
    return appIdOf(*(game + 1));
}

} // namespace

int appIdOf(std::string_view mod) {
    std::string name = text::asciiLower(mod);
    for (const auto& a : kAppIds) {
        if (a.mod == name)
            return a.id;
    }
    return 70;
}

std::vector<std::string> nativeSwitches(const std::vector<std::string>& switches) {
    std::vector<std::string> out;
    out.reserve(switches.size());
    for (std::size_t i = 0; i < switches.size(); ++i) {
        // A switch's value is never renamed, only the switch itself.
        bool isValue = i > 0 && launch::takesValue(switches[i - 1]);
        out.emplace_back(isValue ? std::string_view(switches[i]) : launch::linuxName(switches[i]));
    }
    return out;
}

GameCommand gameCommand(const std::vector<std::string>& switches, const std::string& gameFolder,
                        const std::vector<Installation>& found) {
    GameCommand c;
    c.workingFolder = gameFolder;
    auto native = nativeSwitches(switches);
    if (auto kind = steamKindOf(gameFolder, found)) {
        c.way = GameCommand::Way::Steam;
        switch (*kind) {
        case SteamKind::Native:
            c.program = "steam";
            break;
        case SteamKind::Flatpak:
            c.program = "flatpak";
            c.arguments = {"run", "com.valvesoftware.Steam"};
            break;
        case SteamKind::Snap:
            c.program = "snap";
            c.arguments = {"run", "steam"};
            break;
        }
        c.arguments.push_back("-applaunch");
        c.arguments.push_back(std::to_string(appIdFor(switches)));
    } else {
        std::error_code ec;
        if (!fs::is_regular_file(fs::path(gameFolder) / "hl.sh", ec))
            return c;
        c.way = GameCommand::Way::Script;
        c.program = "bash";
        c.arguments = {"hl.sh"};
    }
    c.arguments.insert(c.arguments.end(), native.begin(), native.end());
    return c;
}

std::string describe(const GameCommand& command) {
    std::string line = command.program;
    for (const auto& a : command.arguments) {
        bool plain = !a.empty() && a.find_first_of(" \t\"'\\$") == std::string::npos;
        line += ' ';
        line += plain ? a : "\"" + a + "\"";
    }
    return line;
}

std::optional<std::string> findOnPath(const std::string& program, std::string_view pathList) {
    if (program.empty())
        return std::nullopt;
    auto runnable = [](const fs::path& p) {
        std::error_code ec;
        return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
    };
    if (program.find('/') != std::string::npos)
        return runnable(program) ? std::optional<std::string>(program) : std::nullopt;
    std::size_t at = 0;
    while (at <= pathList.size()) {
        std::size_t end = pathList.find(':', at);
        if (end == std::string_view::npos)
            end = pathList.size();
        std::string dir(pathList.substr(at, end - at));
        fs::path candidate = fs::path(dir.empty() ? "." : dir) / program;
        if (runnable(candidate))
            return candidate.string();
        at = end + 1;
    }
    return std::nullopt;
}

} // namespace vetrano::games
