// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder's and the mod folder's marks.
#include "games/game_folders.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace vetrano::games {

namespace {

// Parts of the path that do not exist are kept as written, so a missing folder can still be
// compared. On an error the path is only tidied as text, its links left unresolved.
fs::path resolved(const std::string& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::path(path), ec);
    return ec ? fs::path(path).lexically_normal() : real;
}

// An error, such as a folder that may not be searched, counts as no folder instead of throwing.
bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

} // namespace

bool looksLikeGameFolder(const std::string& folder) {
    fs::path f(folder);
    return isFile(f / "hl_linux") || isFile(f / "hl.sh") || isFile(f / "hl.exe") ||
           isFolder(f / "valve");
}

// Only a direct child counts: with the game in /g, /g/cstrike gives "cstrike" and /g/a/b gives
// nothing. For a link, the name is its target's.
std::optional<std::string> modNameIn(const std::string& modFolder, const std::string& gameFolder) {
    if (modFolder.empty() || gameFolder.empty())
        return std::nullopt;
    fs::path mod = resolved(modFolder), game = resolved(gameFolder);
    // The root folder is its own parent but has no name to give.
    if (mod.filename().empty() || mod.parent_path() != game)
        return std::nullopt;
    return mod.filename().string();
}

// An empty path matches nothing, not even another empty one, so checkFolder can pass an unset
// `other`.
bool sameFolder(const std::string& a, const std::string& b) {
    return !a.empty() && !b.empty() && resolved(a) == resolved(b);
}

FolderVerdict checkFolder(FolderKind kind, const std::string& folder, const std::string& other) {
    if (folder.empty() || !isFolder(folder))
        return FolderVerdict::NotAFolder;
    // The refusals come before the verdicts that only ask, so a milder one never hides them.
    if (sameFolder(folder, other))
        return FolderVerdict::SameAsOther;
    if (kind == FolderKind::Game)
        return looksLikeGameFolder(folder) ? FolderVerdict::Fine : FolderVerdict::NotAGame;
    if (!isFile(fs::path(folder) / "liblist.gam"))
        return FolderVerdict::NoLibList;
    if (!other.empty() && !modNameIn(folder, other))
        return FolderVerdict::OutsideGame;
    return FolderVerdict::Fine;
}

std::string defaultModFolder(const Installation& install) {
    auto named = [&](std::string_view name) {
        return std::find_if(install.mods.begin(), install.mods.end(),
                            [&](const Mod& m) { return m.name == name; });
    };
    auto valve = named("valve"), cstrike = named("cstrike");
    // With valve and cstrike, 2 - 1 = 1 picks cstrike; a third mod makes it 2, and valve is taken.
    std::size_t others = install.mods.size() - (valve != install.mods.end() ? 1 : 0);
    if (cstrike != install.mods.end() && others == 1)
        return cstrike->folder;
    return valve != install.mods.end() ? valve->folder : std::string();
}

} // namespace vetrano::games
