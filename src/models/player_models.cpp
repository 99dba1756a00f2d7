// SPDX-License-Identifier: GPL-3.0-or-later
// Player model listing.
#include "models/player_models.h"

#include "common/text.h"

#include <filesystem>

namespace vetrano::models {

std::vector<std::string> listModels(const std::string& modFolder) {
    std::vector<std::string> names;
    if (modFolder.empty())
        return names;
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(modFolder) / "models" / "player",
                                           ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

namespace {

// The entry of a folder with that name, whatever its letter case (as the game's files are found
// on Windows); the name itself when there is none.
std::filesystem::path entryOf(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(folder / name, ec))
        return folder / name;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (text::equalAsciiCase(it->path().filename().string(), name))
            return it->path();
    }
    return folder / name;
}

} // namespace

std::string picturePath(const std::string& modFolder, const std::string& name) {
    std::filesystem::path p = entryOf(entryOf(entryOf(modFolder, "models"), "player"), name);
    return entryOf(p, name + ".bmp").string();
}

} // namespace vetrano::models
