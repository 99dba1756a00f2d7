// Player model listing.
#include "models/player_models.h"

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

std::string picturePath(const std::string& modFolder, const std::string& name) {
    return modFolder + "/models/player/" + name + "/" + name + ".bmp";
}

} // namespace vetrano::models
