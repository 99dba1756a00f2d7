// SPDX-License-Identifier: GPL-3.0-or-later
// userconfig.cfg's `exec vetrano.cfg` line.
#include "games/config_order.h"
#include "common/translate.h"

#include "common/files.h"
#include "common/folder_lock.h"
#include "config/console_reader.h"
#include "config/generator.h"
#include "games/game_settings.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace vetrano::games {

namespace {

// The name a line runs when `exec NAME` is all it does; empty otherwise.
std::string execOnly(std::string_view line) {
    // Counts the commands that have words, so `exec a.cfg; volume 1` gives two and an empty name.
    // Callers drop or judge whole lines by this name, and a line that does more than run a config
    // must not be lost with it. `exec a b` has three words and gives no name either.
    std::string name;
    int count = 0;
    for (const auto& c : config::readConsoleText(line)) {
        if (c.words.empty())
            continue;
        ++count;
        if (c.words.size() == 2 && config::sameConsoleName(c.words[0], "exec"))
            name = c.words[1];
    }
    return count == 1 ? name : std::string();
}

// Recognised by the second line of the footer block, wherever in the file it stands. A file that
// cannot be read counts as not saved by this program.
bool savedByThisProgram(const std::string& path) {
    auto bytes = files::readFile(path, true).bytes;
    return bytes && bytes->find(config::footerBlock()[1]) != std::string::npos;
}

} // namespace

std::string userConfigPath(const std::string& modFolder) {
    return (fs::path(modFolder) / "userconfig.cfg").string();
}

std::vector<std::string> savedConfigRuns(const std::string& gameFolder,
                                         const std::string& modFolder) {
    std::vector<std::string> names;
    auto text = files::readFile(userConfigPath(modFolder), true).bytes;
    if (!text)
        return names;
    // In the order they are searched. An empty game folder is left out, since joining it would
    // make `/valve`, a path from the root.
    std::vector<std::string> folders{modFolder};
    if (!gameFolder.empty())
        folders.insert(folders.end(), {gameFolder, gameFolder + "/valve"});
    std::string_view rest(*text);
    while (!rest.empty()) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // Steps over the line and its LF. The last line may have none, and then size plus one
        // would pass the end, hence the minimum.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        std::string name = execOnly(line);
        // Skips lines that do more than run a config, the program's own vetrano.cfg, and names
        // with a path in them, as only plain names are looked up in the folders.
        if (name.empty() || config::sameConsoleName(name, kOwnConfig) ||
            name.find_first_of("/\\") != std::string::npos)
            continue;
        // The file the game runs is the first it finds.
        for (const auto& folder : folders) {
            std::string path = folder + "/" + name;
            if (!files::exists(path))
                continue;
            // A config run by several lines is listed once, in the order of its first line.
            if (savedByThisProgram(path) &&
                std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
            // Leaves the search even when this file is not one of the program's: a saved config of
            // the same name in a later folder is hidden by it and does not run.
            break;
        }
    }
    return names;
}

std::string withOwnConfigLast(std::string_view text, const std::vector<std::string>& without) {
    // Lines running vetrano.cfg itself are dropped along with the named ones, so that one line
    // remains, the one added at the end, and repeated applies do not pile up more.
    auto dropped = [&](std::string_view line) {
        std::string name = execOnly(line);
        if (name.empty())
            return false;
        return config::sameConsoleName(name, kOwnConfig) ||
               std::any_of(without.begin(), without.end(),
                           [&](const std::string& w) { return config::sameConsoleName(w, name); });
    };
    std::string out;
    // Room for `exec vetrano.cfg` with CR LF, 18 bytes, and for up to 2 more to end an unfinished
    // last line.
    out.reserve(text.size() + 20);
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        // The LF belongs to the line here, so kept lines are copied byte for byte with their own
        // endings.
        std::size_t size = end == std::string_view::npos ? rest.size() : end + 1;
        std::string_view line = rest.substr(0, size);
        if (!dropped(line))
            out += line;
        rest.remove_prefix(size);
    }
    // The game ends a line only at an LF: a file of CR-ended lines is one line to it. Such a file
    // ending in CR gets CR LF, the ending it has once the LF is added, so the next run keeps it.
    auto lf = text.find('\n');
    // Follows the first LF of the text as it was, before lines were dropped. An empty file gets CR
    // LF; text without any LF gets a plain LF unless it ends in CR.
    std::string ending = lf == std::string_view::npos
                             ? (text.empty() || text.back() == '\r' ? "\r\n" : "\n")
                         : lf > 0 && text[lf - 1] == '\r' ? "\r\n"
                                                          : "\n";
    // An unfinished last line has to be ended first, or the exec would become more of that line.
    // For `a` and a CR, only the LF is added to complete the pair, giving `a`, CR LF, then the
    // exec line with CR LF.
    if (!out.empty() && out.back() != '\n')
        out += (ending == "\r\n" && out.back() == '\r') ? std::string("\n") : ending;
    out += "exec ";
    out += kOwnConfig;
    out += ending;
    return out;
}

std::string gameBoundary(const std::string& path, const std::string& gameFolder,
                         const std::string& modFolder) {
    // The folder that holds the path becomes the limit for links; when the lookup names neither,
    // the mod folder does.
    std::string inside = files::folderHolding(path, {gameFolder, modFolder});
    return inside.empty() ? modFolder : inside;
}

// Three outcomes: a failure, a text to write, or an empty optional when the file needs no change.
// It writes nothing and takes no lock, so a caller that writes the text should hold the folder's
// lock from before this call.
Result<std::optional<std::string>> ownConfigLastText(const std::string& modFolder,
                                                     const std::vector<std::string>& without,
                                                     const std::string& gameFolder) {
    std::string path = userConfigPath(modFolder);
    // A link out of the game is refused before it is read: it may lead anywhere.
    if (Status s = files::checkTarget(path, gameBoundary(path, gameFolder, modFolder)); !s)
        return s;
    std::string current;
    // A missing userconfig.cfg is treated as empty text, so the result is a file with just the
    // exec line.
    bool existed = files::exists(path);
    if (existed) {
        auto bytes = files::readWhole(path, QT_TRANSLATE_NOOP("Messages", "a game config"));
        if (!bytes)
            return bytes.status();
        current = std::move(*bytes);
    }
    if (auto nul = current.find('\0'); nul != std::string::npos) {
        auto line = std::count(current.begin(), current.begin() + static_cast<long>(nul), '\n') + 1;
        return Status::failure(i18n::localFill(
            "Messages",
            QT_TRANSLATE_NOOP("Messages", "%1 holds a NUL byte in line %2 (byte %3), where the "
                                          "game stops reading it, so a line added at its end "
                                          "would never run"),
            {path, std::to_string(line), std::to_string(nul + 1)}));
    }
    std::string wanted = withOwnConfigLast(current, without);
    if (wanted == current && existed)
        return std::optional<std::string>();
    return std::optional<std::string>(std::move(wanted));
}

Status runOwnConfigLast(const std::string& modFolder, const std::vector<std::string>& without,
                        const std::string& gameFolder) {
    // Taken before the file is read and held through the write, so that another holder of this
    // lock cannot change userconfig.cfg in between and have its change overwritten.
    files::FolderLock lock(modFolder);
    auto wanted = ownConfigLastText(modFolder, without, gameFolder);
    if (!wanted)
        return wanted.status();
    if (!*wanted)
        return {};
    std::string path = userConfigPath(modFolder);
    return files::writeAtomically(path, **wanted, gameBoundary(path, gameFolder, modFolder));
}

} // namespace vetrano::games
