// SPDX-License-Identifier: GPL-3.0-or-later
// Steam's roots and library folders as section names and files on disk.
#include "games/installations.h"

#include "common/text.h"
#include "common/translate.h"
#include "games/key_values.h"
#include "games/steam_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace fs = std::filesystem;

namespace vetrano::games {

namespace {

struct Root {
    std::string path;
    SteamKind kind;
    std::string apps = {}; // its steamapps folder, links resolved
};

// The path of `name` in `folder`, as fs::path's / joins them, without taking either apart.
std::string joined(const std::string& folder, std::string_view name) {
    if (folder.empty())
        return std::string(name);
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    if (folder.back() != '/')
        path += '/';
    return path.append(name);
}

// A link resolved, or nothing when the path is no folder. The kernel resolves the path in one
// call and names the folder it reached; without /proc each part of the path is resolved in turn.
std::optional<std::string> folderAt(const std::string& p) {
    int fd = ::open(p.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::array<char, PATH_MAX> name;
    char link[32] = "/proc/self/fd/";
    std::size_t prefix = std::strlen(link);
    *std::to_chars(link + prefix, link + sizeof link - 1, fd).ptr = '\0';
    ssize_t n = ::readlink(link, name.data(), name.size());
    ::close(fd);
    if (n > 0 && static_cast<std::size_t>(n) < name.size() && name[0] == '/')
        return std::string(name.data(), static_cast<std::size_t>(n));
    std::error_code ec;
    fs::path real = fs::canonical(p, ec);
    if (ec || !fs::is_directory(real, ec))
        return std::nullopt;
    return real.string();
}

// A folder in a folder whose links are resolved, its own link resolved: only a link is
// followed again from the start, so that a library's folders cost a call each, not one for every
// part of their path. The name is one plain name.
std::optional<std::string> folderIn(const std::string& real, std::string_view name) {
    std::string p = joined(real, name);
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0)
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return p;
    return S_ISLNK(st.st_mode) ? folderAt(p) : std::nullopt;
}

// The steamapps folder of a root or library (links resolved), in either spelling.
std::optional<std::string> steamApps(const std::string& real) {
    for (const char* name : {"steamapps", "SteamApps"}) {
        if (auto found = folderIn(real, name))
            return found;
    }
    return std::nullopt;
}

std::vector<Root> candidateRoots(const SteamHome& where) {
    const std::string& home = where.home;
    std::string data = where.dataHome.empty() ? joined(home, ".local/share") : where.dataHome;
    std::vector<Root> candidates = {
        {joined(data, "Steam"), SteamKind::Native},
        {joined(home, ".local/share/Steam"), SteamKind::Native},
        {joined(home, ".steam/steam"), SteamKind::Native},
        {joined(home, ".steam/root"), SteamKind::Native},
        {joined(home, ".steam/debian-installation"), SteamKind::Native},
        {joined(home, ".var/app/com.valvesoftware.Steam/.local/share/Steam"), SteamKind::Flatpak},
        {joined(home, ".var/app/com.valvesoftware.Steam/data/Steam"), SteamKind::Flatpak},
        {joined(home, "snap/steam/common/.local/share/Steam"), SteamKind::Snap},
    };
    return candidates;
}

std::vector<Root> steamRoots(const SteamHome& where) {
    std::vector<Root> roots;
    const auto candidates = candidateRoots(where);
    for (auto c = candidates.begin(); c != candidates.end(); ++c) {
        // A place named twice (the data home is the default one) is looked at once.
        if (std::any_of(candidates.begin(), c, [&](const Root& r) { return r.path == c->path; }))
            continue;
        auto real = folderAt(c->path);
        auto apps = real ? steamApps(*real) : std::nullopt;
        if (!apps)
            continue;
        if (std::none_of(roots.begin(), roots.end(),
                         [&](const Root& r) { return r.path == *real; }))
            roots.push_back({*real, c->kind, std::move(*apps)});
    }
    return roots;
}

// More libraries than any machine has disks: a list that names more is not Steam's.
constexpr std::size_t kMaxLibraries = 1000;

// A note for the player, once however many times the search comes upon it.
void tell(std::vector<std::string>* notes, std::string note) {
    if (notes && std::find(notes->begin(), notes->end(), note) == notes->end())
        notes->push_back(std::move(note));
}

// A file too large to be Steam's or the game's is passed over, and the player is told, in the
// words of `pattern` (the path, the size in MiB): the game or a mod may still be there.
files::PlainRead readTold(files::PlainRead read, const std::string& path, const char* pattern,
                          std::vector<std::string>* notes) {
    if (!read.bytes && read.why == files::Unread::TooLarge)
        tell(notes, i18n::localFill("Messages", pattern,
                                    {path, std::to_string(kMaxSteamFileBytes >> 20)}));
    return read;
}

// A file of a folder whose links are resolved.
std::string readTextIn(const std::string& real, std::string_view name, const char* pattern,
                       std::vector<std::string>* notes) {
    return readTold(readSteamFileIn(real, name), joined(real, name), pattern, notes)
        .bytes.value_or("");
}

// The libraries a root names: the root itself, then every path of libraryfolders.vdf, in its
// current form ("N" { "path" "..." }) and its old one ("N" "..."), each once.
std::vector<std::string> libraries(const std::string& root, const std::string& apps,
                                   std::vector<std::string>* notes) {
    std::vector<std::string> found{root};
    std::unordered_set<std::string> seen{root};
    // The game may well lie in one of the libraries a list too large names.
    auto entries = parseKeyValues(readTextIn(
        apps, "libraryfolders.vdf",
        QT_TRANSLATE_NOOP("Messages", "%1 was skipped: it is larger than %2 MiB, far more than a "
                                      "list of Steam libraries holds, so the libraries it names "
                                      "were not searched."),
        notes));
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
        if (path.empty() || seen.contains(key))
            continue;
        if (found.size() == kMaxLibraries) {
            tell(notes, i18n::localFill(
                            "Messages",
                            QT_TRANSLATE_NOOP("Messages", "%1 names more libraries than a Steam "
                                                          "home has: only the first %2 were "
                                                          "searched."),
                            {joined(apps, "libraryfolders.vdf"),
                             std::to_string(kMaxLibraries - 1)}));
            break;
        }
        seen.insert(key);
        found.emplace_back(path);
    }
    return found;
}

bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The game folder of one library: where its manifest says, or common/Half-Life. The library is
// resolved once (a root's steamapps folder is known already); its folders below it one name at
// a time.
std::optional<std::string> gameFolderIn(const std::string& library, const Root& root,
                                        std::vector<std::string>* notes) {
    std::optional<std::string> apps;
    if (library == root.path) {
        apps = root.apps;
    } else {
        auto real = folderAt(library);
        apps = real ? steamApps(*real) : std::nullopt;
    }
    if (!apps)
        return std::nullopt;
    auto common = folderIn(*apps, "common");
    auto manifest = parseKeyValues(readTextIn(
        *apps, "appmanifest_70.acf",
        QT_TRANSLATE_NOOP("Messages", "%1 was skipped: it is larger than %2 MiB, far more than a "
                                      "game's manifest holds, so the game was looked for only in "
                                      "common/Half-Life."),
        notes));
    if (const KeyValue* state = findKey(manifest, "AppState"); state && state->block) {
        const KeyValue* dir = findKey(state->children, "installdir");
        if (dir && plainName(dir->value)) {
            // The folder the manifest names, which must not lead out of the library.
            auto game = common ? folderIn(*common, dir->value) : std::nullopt;
            if (game && game->starts_with(*common + "/"))
                return game;
        }
    }
    // The old place, which may be a link anywhere.
    return common ? folderIn(*common, "Half-Life") : std::nullopt;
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

std::vector<Mod> findMods(const std::string& gameFolder, std::vector<std::string>* notes) {
    const char* tooLarge = QT_TRANSLATE_NOOP(
        "Messages", "%1 was skipped: it is larger than %2 MiB, far more than a liblist.gam holds, "
                    "so its mod is shown by its folder's name.");
    std::vector<Mod> mods;
    // The game folder resolved once: a mod folder that is no link is then resolved with it.
    auto real = folderAt(gameFolder);
    std::error_code ec;
    for (fs::directory_iterator it(gameFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_directory(e) || !fs::is_regular_file(it->path() / "liblist.gam", e))
            continue;
        Mod mod{it->path().string(), it->path().filename().string(), {}};
        bool resolved = real && !it->is_symlink(e) && !e;
        std::string list = (it->path() / "liblist.gam").string();
        mod.title = libListTitle(
            resolved ? readTextIn(joined(*real, mod.name), "liblist.gam", tooLarge, notes)
                     : readTold(readSteamFileAt(list), list, tooLarge, notes).bytes.value_or(""));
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
        paths.push_back(c.path);
    return paths;
}

std::vector<Installation> findInstallations(const SteamHome& where,
                                            std::vector<std::string>* notes) {
    std::vector<Installation> found;
    if (where.home.empty())
        return found;
    for (const auto& root : steamRoots(where)) {
        for (const auto& library : libraries(root.path, root.apps, notes)) {
            auto game = gameFolderIn(library, root, notes);
            if (!game)
                continue;
            std::string path = std::move(*game);
            if (std::any_of(found.begin(), found.end(),
                            [&](const Installation& i) { return i.gameFolder == path; }))
                continue;
            found.push_back({path, root.path, root.kind, findMods(path, notes)});
        }
    }
    return found;
}

} // namespace vetrano::games
