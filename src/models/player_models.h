// SPDX-License-Identifier: GPL-3.0-or-later
// The player models of a mod folder and the picture a model may bring along.
#pragma once

#include <string>
#include <vector>

namespace vetrano::models {

// The names of the entries of <mod folder>/models/player, files and folders, hidden ones too, in
// the order the file system lists them, without "." and "..". Nothing when the folder is missing.
std::vector<std::string> listModels(const std::string& modFolder);

// <mod folder>/models/player/<name>/<name>.bmp, each part found whatever its letter case.
std::string picturePath(const std::string& modFolder, const std::string& name);

} // namespace vetrano::models
