// SPDX-License-Identifier: GPL-3.0-or-later
// A small Steam-like home for the tests: roots, library lists, a game folder with mods.
#pragma once

#include "support/temp_dir.h"

#include <filesystem>
#include <string>

namespace vetrano::test {

inline std::string libraryFoldersVdf(const std::string& first, const std::string& second) {
    return "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + first +
           "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"70\"\t\t\"0\"\n\t\t}\n\t}\n"
           "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
           second + "\"\n\t}\n}\n";
}

// Makes a game folder <library>/<apps>/common/<installdir> with the mods valve and cstrike, and a
// folder without liblist.gam. Paths are relative to the test's folder.
inline std::string makeGame(const TempDir& dir, const std::string& library,
                            const std::string& installdir = "Half-Life",
                            const std::string& apps = "steamapps") {
    std::string game = library + "/" + apps + "/common/" + installdir;
    dir.write(game + "/valve/liblist.gam", "game \"Half-Life\"\r\nstartmap \"c0a0\"\r\n");
    dir.write(game + "/cstrike/liblist.gam", "// Counter-Strike\ngame \"Counter-Strike\"\n");
    std::filesystem::create_directories(dir.file(game + "/valve_downloads"));
    return dir.file(game);
}

} // namespace vetrano::test
