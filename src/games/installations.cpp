// SPDX-License-Identifier: GPL-3.0-or-later
// Steam's roots and library folders as section names and files on disk.
#include "games/installations.h"

#include "common/text.h"
#include "games/key_values.h"
#include "games/steam_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>

namespace fs = std::filesystem;

namespace vetrano::games {

namespace {

struct Root {
    fs::path path;
    SteamKind kind;
};

// A link resolved, or nothing when the path is no folder.
std::optional<fs::path> folderAt(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec))
        return std::nullopt;
    fs::path real = fs::canonical(p, ec);
    if (ec)
        return std::nullopt;
    return real;
}

// The steamapps folder of a root or library, in either spelling.
std::optional<fs::path> steamApps(const fs::path& library) {
    for (const char* name : {"steamapps", "SteamApps"}) {
        if (auto found = folderAt(library / name))
            return found;
    }
    return std::nullopt;
}

std::vector<Root> candidateRoots(const SteamHome& where) {
    fs::path home = where.home;
    fs::path data = where.dataHome.empty() ? home / ".local/share" : fs::path(where.dataHome);
    std::vector<Root> candidates = {
        {data / "Steam", SteamKind::Native},
        {home / ".local/share/Steam", SteamKind::Native},
        {home / ".steam/steam", SteamKind::Native},
        {home / ".steam/root", SteamKind::Native},
        {home / ".steam/debian-installation", SteamKind::Native},
        {home / ".var/app/com.valvesoftware.Steam/.local/share/Steam", SteamKind::Flatpak},
        {home / ".var/app/com.valvesoftware.Steam/data/Steam", SteamKind::Flatpak},
        {home / "snap/steam/common/.local/share/Steam", SteamKind::Snap},
    };
    return candidates;
}

std::vector<Root> steamRoots(const SteamHome& where) {
    std::vector<Root> roots;
    for (const auto& c : candidateRoots(where)) {
        auto real = folderAt(c.path);
        if (!real || !steamApps(*real))
            continue;
        if (std::none_of(roots.begin(), roots.end(),
                         [&](const Root& r) { return r.path == *real; }))
            roots.push_back({*real, c.kind});
    }
    return roots;
}

std::string readText(const fs::path& p) { return readSteamFile(p.string()).value_or(""); }

// More libraries than any machine has disks: a list that names more is not Steam's.
constexpr std::size_t kMaxLibraries = 1000;

// The libraries a root names: the root itself, then every path of libraryfolders.vdf, in its
// current form ("N" { "path" "..." }) and its old one ("N" "..."), each once.
std::vector<fs::path> libraries(const fs::path& root, const fs::path& apps) {
    std::vector<fs::path> found{root};
    std::unordered_set<std::string> seen{root.string()};
    auto entries = parseKeyValues(readText(apps / "libraryfolders.vdf"));
    const KeyValue* top = findKey(entries, "libraryfolders");
    if (!top || !top->block)
        return found;
    for (const auto& e : top->children) {
        bool numbered = !e.key.empty() && std::all_of(e.key.begin(), e.key.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
        if (!numbered)
            continue;
        std::string path = e.value;
        if (e.block) {
            const KeyValue* p = findKey(e.children, "path");
            path = p ? p->value : "";
        }
        std::string key = fs::path(path).lexically_normal().string();
        while (key.size() > 1 && key.back() == '/')
            key.pop_back();
        if (!path.empty() && seen.insert(key).second)
            found.emplace_back(path);
        if (found.size() == kMaxLibraries)
            break;
    }
    return found;
}

bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The game folder of one library: where its manifest says, or common/Half-Life.
std::optional<fs::path> gameFolderIn(const fs::path& library) {
    auto apps = steamApps(library);
    if (!apps)
        return std::nullopt;
    auto manifest = parseKeyValues(readText(*apps / "appmanifest_70.acf"));
    if (const KeyValue* state = findKey(manifest, "AppState"); state && state->block) {
        const KeyValue* dir = findKey(state->children, "installdir");
        if (dir && plainName(dir->value)) {
            // The folder the manifest names, which must not lead out of the library.
            auto common = folderAt(*apps / "common");
            auto game = folderAt(*apps / "common" / dir->value);
            if (common && game && game->string().starts_with(common->string() + "/"))
                return game;
        }
    }
    return folderAt(*apps / "common" / "Half-Life");
}

} // namespace

SteamHome SteamHome::fromEnvironment() {
    const char* home = std::getenv("HOME");
    const char* data = std::getenv("XDG_DATA_HOME");
    return {home ? home : "", data ? data : ""};
}

std::string libListTitle(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        std::size_t k = line.find_first_not_of(" \t");
        if (k == std::string_view::npos)
            continue;
        line.remove_prefix(k);
        std::size_t keyEnd = line.find_first_of(" \t\"");
        std::string_view key = line.substr(0, keyEnd);
        if (!text::equalAsciiCase(key, "game") || keyEnd == std::string_view::npos)
            continue;
        std::string_view rest = line.substr(keyEnd);
        std::size_t open = rest.find('"');
        if (open == std::string_view::npos)
            continue;
        std::size_t close = rest.find('"', open + 1);
        return std::string(rest.substr(
            open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
    }
    return {};
}

std::vector<Mod> findMods(const std::string& gameFolder) {
    std::vector<Mod> mods;
    std::error_code ec;
    for (fs::directory_iterator it(gameFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_directory(e) || !fs::is_regular_file(it->path() / "liblist.gam", e))
            continue;
        Mod mod{it->path().string(), it->path().filename().string(), {}};
        mod.title = libListTitle(readText(it->path() / "liblist.gam"));
        if (mod.title.empty())
            mod.title = mod.name;
        mods.push_back(std::move(mod));
    }
    std::sort(mods.begin(), mods.end(), [](const Mod& a, const Mod& b) {
        if ((a.name == "valve") != (b.name == "valve"))
            return a.name == "valve";
        return a.name < b.name;
    });
    return mods;
}

std::vector<std::string> steamRootsLookedAt(const SteamHome& where) {
    std::vector<std::string> paths;
    if (where.home.empty())
        return paths;
    for (const auto& c : candidateRoots(where))
        paths.push_back(c.path.string());
    return paths;
}

std::vector<Installation> findInstallations(const SteamHome& where) {
    std::vector<Installation> found;
    if (where.home.empty())
        return found;
    for (const auto& root : steamRoots(where)) {
        for (const auto& library : libraries(root.path, *steamApps(root.path))) {
            auto game = gameFolderIn(library);
            if (!game)
                continue;
            std::string path = game->string();
            if (std::any_of(found.begin(), found.end(),
                            [&](const Installation& i) { return i.gameFolder == path; }))
                continue;
            found.push_back({path, root.path.string(), root.kind, findMods(path)});
        }
    }
    return found;
}

} // namespace vetrano::games
