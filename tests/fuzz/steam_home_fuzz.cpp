// SPDX-License-Identifier: GPL-3.0-or-later
// A Steam home made from the input: roots, library lists, manifests, game folders, liblist.gam
// files, links (also into /proc and /dev) and FIFOs. The search ends, lists each game folder once,
// and lists only folders that are there, with their own mods in order.
#include "fuzz_support.h"

#include "games/installations.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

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

// A path inside the home with "." and ".." taken out as the kernel would where no part is a link
// (empty for the home itself); nothing for one that would lead out of the home.
std::optional<std::string> normalized(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    while (!path.empty()) {
        std::size_t end = path.find('/');
        std::string_view part = path.substr(0, end);
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
        if (part.empty() || part == ".")
            continue;
        if (part != "..")
            out.append(out.empty() ? "" : "/").append(part);
        else if (out.empty())
            return std::nullopt;
        else
            out.resize(out.find('/') == std::string::npos ? 0 : out.rfind('/'));
    }
    return out;
}

// The home of one run. Every entry is made by its path from the home's own descriptor, and only
// in a folder that this run made or found to be a folder and no link, so that the kernel follows
// no link on the way (and O_NOFOLLOW, O_EXCL refuse one in the last place): nothing is ever made
// through a link the input made, nor outside the home. What was made is listed and taken away in
// reverse order before the next run, a call an entry.
class Home {
public:
    explicit Home(std::string path) : m_path(std::move(path)) {
        std::error_code ec;
        fs::remove_all(m_path, ec);
        fs::create_directories(m_path, ec);
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0)
            fuzz::broken("the scratch home can be made");
        // The folders that hold the roots stay from run to run: the search looks at none of them
        // but through the roots, and each run then makes and takes away fewer.
        for (const char* root : kRoots) {
            std::string_view parent(root);
            folder(parent.substr(0, parent.rfind('/')));
        }
        m_kept = std::move(m_folders);
        m_folders.clear();
        m_made.clear();
        m_made.reserve(1024);
        m_folders.reserve(1024);
    }
    const std::string& path() const { return m_path; }

    // An empty home again, and none of the run's memory held: libFuzzer would take what a run
    // leaves for a leak and look for one.
    void clear() {
        bool whole = true;
        for (auto made = m_made.rbegin(); made != m_made.rend(); ++made)
            if (::unlinkat(m_fd, made->first.c_str(), made->second ? AT_REMOVEDIR : 0) != 0 &&
                errno != ENOENT)
                whole = false;
        m_made.clear();
        m_folders.clear();
        if (!whole) { // what the list missed: the slow way, and the kept folders again
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(m_path, ec))
                fs::remove_all(entry.path(), ec);
            auto kept = std::move(m_kept);
            m_kept.clear();
            for (const auto& folder : kept)
                this->folder(folder);
            m_kept = std::move(m_folders);
            m_folders.clear();
            m_made.clear();
        }
    }

    // A new file in place of whatever was there but a folder (a FIFO, a link, a file).
    void write(const std::string& file, std::string_view bytes) {
        auto path = place(file);
        if (!path)
            return;
        ::unlinkat(m_fd, path->c_str(), 0);
        int fd = ::openat(m_fd, path->c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        m_made.emplace_back(*path, false);
        fuzz::writeAll(fd, bytes);
        ::close(fd);
    }

    void link(const std::string& link, const std::string& target) {
        auto path = place(link);
        if (path && ::symlinkat(target.c_str(), m_fd, path->c_str()) == 0)
            m_made.emplace_back(*path, false);
    }

    void fifo(const std::string& fifo) {
        auto path = place(fifo);
        if (path && ::mkfifoat(m_fd, path->c_str(), 0644) == 0)
            m_made.emplace_back(*path, false);
    }

    // Whether the path is a folder of the home, made where it is missing: not when a link, a
    // file or a FIFO is in the way, nor out of the home.
    bool folder(std::string_view relative) {
        auto normal = normalized(relative);
        return normal && normalFolder(*normal);
    }

private:
    // The names the home keeps, looked up by views of paths.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Names = std::unordered_set<std::string, Hash, std::equal_to<>>;

    // The folder of a path already normalized, as folder() makes it, and each folder on its way.
    bool normalFolder(std::string_view normal) {
        if (normal.empty() || m_kept.contains(normal) || m_folders.contains(normal))
            return true;
        std::size_t slash = normal.rfind('/');
        if (!normalFolder(slash == std::string_view::npos ? std::string_view()
                                                          : normal.substr(0, slash)))
            return false;
        std::string path(normal);
        struct stat st {};
        if (::mkdirat(m_fd, path.c_str(), 0755) == 0)
            m_made.emplace_back(path, true);
        else if (errno != EEXIST || ::fstatat(m_fd, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                 !S_ISDIR(st.st_mode))
            return false;
        m_folders.insert(std::move(path));
        return true;
    }

    // The entry's path, in a folder of the home; nothing when there is none.
    std::optional<std::string> place(const std::string& relative) {
        auto normal = normalized(relative);
        if (!normal || normal->empty())
            return std::nullopt;
        std::size_t slash = normal->rfind('/');
        if (!normalFolder(slash == std::string::npos ? std::string_view()
                                                     : std::string_view(*normal).substr(0, slash)))
            return std::nullopt;
        return normal;
    }

    std::string m_path;
    int m_fd = -1;
    std::vector<std::pair<std::string, bool>> m_made; // relative path, whether a folder
    Names m_folders;                                  // the folders that are no links, this run
    Names m_kept;                                     // those that every run has
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFolder scratch;
    static Home made(fs::canonical(std::string(scratch)).string() + "/home");
    const std::string& home = made.path();
    FuzzedDataProvider in(data, size);
    for (int steps = in.ConsumeIntegralInRange(0, 24); steps > 0 && in.remaining_bytes(); --steps) {
        std::string root = kRoots[in.ConsumeIntegralInRange<std::size_t>(0, 6)];
        std::string apps = root + "/" + kApps[in.ConsumeIntegralInRange<std::size_t>(0, 1)];
        std::string game =
            apps + "/common/" + kGames[in.ConsumeIntegralInRange<std::size_t>(0, 4)];
        std::string mod = game + "/" + kMods[in.ConsumeIntegralInRange<std::size_t>(0, 4)];
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            made.folder(apps);
            break;
        case 1:
            made.write(apps + "/libraryfolders.vdf",
                       expanded(in.ConsumeRandomLengthString(512), home));
            break;
        case 2:
            made.write(apps + "/appmanifest_70.acf",
                       expanded(in.ConsumeRandomLengthString(256), home));
            break;
        case 3:
            made.write(mod + "/liblist.gam", in.ConsumeRandomLengthString(128));
            break;
        case 4: {
            // A link in place of a file or a folder of the home.
            const std::string* places[] = {&root, &apps, &game, &mod};
            std::string link = *places[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
            if (in.ConsumeBool())
                link += in.ConsumeBool() ? "/liblist.gam" : "/libraryfolders.vdf";
            std::string target = kTargets[in.ConsumeIntegralInRange<std::size_t>(0, 8)];
            if (target == "lib/one")
                target = home + "/" + target;
            made.link(link, target);
            break;
        }
        default:
            made.fifo(mod + "/liblist.gam");
            break;
        }
    }
    auto found = games::findInstallations({home, ""});
    std::set<std::string> folders;
    std::error_code ec;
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
    made.clear();
    return 0;
}
