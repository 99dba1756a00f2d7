// SPDX-License-Identifier: GPL-3.0-or-later
// A Steam home made from the input: roots, library lists, manifests, game folders, liblist.gam
// files, links (also into /proc and /dev) and FIFOs. The search ends, lists each game folder once,
// and lists only folders that are there, with their own mods in order.
#include "fuzz_support.h"

#include "games/installations.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <set>
#include <sys/stat.h>

using namespace vetrano;
namespace fs = std::filesystem;

namespace {

const char* const kRoots[] = {
    ".local/share/Steam",
    ".steam/steam",
    ".steam/root",
    ".var/app/com.valvesoftware.Steam/.local/share/Steam",
    "snap/steam/common/.local/share/Steam",
    "lib/one",
    "lib/two",
};
const char* const kApps[] = {"steamapps", "SteamApps"};
const char* const kGames[] = {"Half-Life", "HL", "x y", "..", "Half-Life/valve"};
const char* const kMods[] = {"valve", "cstrike", "dod", "Valve", "a"};
const char* const kTargets[] = {
    "/proc/kmsg", "/proc/self/status", "/dev/zero", "/dev/null", "..", "../..",
    "/",          "lib/one",           "nowhere"};

// The text with @0 ... @6 replaced by the folders of the home, so that lists name them.
std::string expanded(std::string text, const std::string& home) {
    for (std::size_t at = text.find('@'); at != std::string::npos && at + 1 < text.size();
         at = text.find('@', at + 1)) {
        unsigned digit = static_cast<unsigned char>(text[at + 1]) - '0';
        if (digit < 7)
            text.replace(at, 2, home + "/" + kRoots[digit]);
    }
    return text;
}

// Whether the path, links resolved, stays in the home: the home's links may point anywhere, and
// nothing is ever made through them.
bool inHome(const fs::path& path, const std::string& home) {
    std::error_code ec;
    std::string real = fs::weakly_canonical(path, ec).string();
    return !ec && real.size() > home.size() && real.compare(0, home.size(), home) == 0 &&
           real[home.size()] == '/';
}

void makeFolders(const fs::path& folder, const std::string& home) {
    std::error_code ec;
    if (inHome(folder, home))
        fs::create_directories(folder, ec);
}

// A new file in place of whatever was there (a FIFO, a link), never through a link.
void write(const fs::path& file, std::string_view bytes, const std::string& home) {
    makeFolders(file.parent_path(), home);
    if (!inHome(file.parent_path() / "x", home))
        return;
    std::error_code ec;
    fs::remove(file, ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFolder scratch;
    static const std::string home = fs::canonical(std::string(scratch)).string() + "/home";
    std::error_code ec;
    fs::remove_all(home, ec);
    fs::create_directories(home, ec);
    FuzzedDataProvider in(data, size);
    for (int steps = in.ConsumeIntegralInRange(0, 24); steps > 0 && in.remaining_bytes(); --steps) {
        fs::path root = fs::path(home) / kRoots[in.ConsumeIntegralInRange<std::size_t>(0, 6)];
        fs::path apps = root / kApps[in.ConsumeIntegralInRange<std::size_t>(0, 1)];
        fs::path game = apps / "common" / kGames[in.ConsumeIntegralInRange<std::size_t>(0, 4)];
        fs::path mod = game / kMods[in.ConsumeIntegralInRange<std::size_t>(0, 4)];
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            makeFolders(apps, home);
            break;
        case 1:
            write(apps / "libraryfolders.vdf", expanded(in.ConsumeRandomLengthString(512), home),
                  home);
            break;
        case 2:
            write(apps / "appmanifest_70.acf", expanded(in.ConsumeRandomLengthString(256), home),
                  home);
            break;
        case 3:
            write(mod / "liblist.gam", in.ConsumeRandomLengthString(128), home);
            break;
        case 4: {
            // A link in place of a file or a folder of the home.
            const fs::path* places[] = {&root, &apps, &game, &mod};
            fs::path link = *places[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
            if (in.ConsumeBool())
                link /= in.ConsumeBool() ? "liblist.gam" : "libraryfolders.vdf";
            makeFolders(link.parent_path(), home);
            std::string target = kTargets[in.ConsumeIntegralInRange<std::size_t>(0, 8)];
            if (target == "lib/one")
                target = home + "/" + target;
            if (inHome(link.parent_path() / "x", home))
                fs::create_symlink(target, link, ec);
            break;
        }
        default:
            makeFolders(mod, home);
            if (inHome(mod / "x", home))
                ::mkfifo((mod / "liblist.gam").c_str(), 0644);
            break;
        }
    }
    auto found = games::findInstallations({home, ""});
    std::set<std::string> folders;
    for (const auto& install : found) {
        fuzz::check(folders.insert(install.gameFolder).second, "a game folder is listed once");
        fuzz::check(fs::is_directory(install.gameFolder, ec), "a game folder is there");
        for (std::size_t i = 0; i < install.mods.size(); ++i) {
            const auto& m = install.mods[i];
            fuzz::check(fs::path(m.folder).parent_path() == install.gameFolder,
                        "a mod is a folder of its game folder");
            fuzz::check(!m.title.empty(), "a mod has a title");
            if (i > 0) {
                const auto& p = install.mods[i - 1];
                fuzz::check(m.name != "valve" && (p.name == "valve" || p.name < m.name),
                            "mods come valve first, then by name");
            }
        }
    }
    return 0;
}
