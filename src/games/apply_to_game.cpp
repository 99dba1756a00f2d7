// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of "Read game settings" and "Apply to game".
#include "games/apply_to_game.h"
#include "common/translate.h"

#include "common/files.h"
#include "common/folder_lock.h"
#include "games/config_order.h"
#include "games/game_settings.h"

#include <ctime>
#include <filesystem>

namespace vetrano::games {

namespace {

// Local time to the minute, for the text of vetrano.cfg. With a four-digit year it takes 16
// characters and the terminating NUL, well within the buffer.
std::string now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

} // namespace

Result<SettingsRead> readGameSettings(const std::string& modFolder, options::Options& options) {
    auto files = readGameFiles(modFolder, true);
    if (!files)
        return files.status();
    // The braces evaluate from left to right, so the import has finished with the files before
    // their list of names is moved out. Written as a call with parentheses, the order would not be
    // fixed.
    SettingsRead settings{importGame(*files, options), std::move(files->read)};
    const auto& result = settings.result;
    // The import left the options as they were in this case. Its counts of lines and bytes go into
    // the status returned in place of a result.
    if (result.tooMuch)
        return files::checkReadBack(modFolder, result.scriptLines, result.scriptBytes,
                                    QT_TRANSLATE_NOOP("Messages", "script lines"));
    return settings;
}

// With vetrano.cfg included, what an earlier apply wrote would count as the game's own setting,
// would no longer differ, and would be missing from the next vetrano.cfg, which is written anew
// from the differences.
Status readGameBase(const std::string& modFolder, options::Options& base) {
    auto files = readGameFiles(modFolder, false);
    if (!files)
        return files.status();
    importGame(*files, base);
    return {};
}

Result<std::vector<config::GameChange>> changesForGame(const std::string& modFolder,
                                                       options::Options* base,
                                                       options::Options& current, bool withScript,
                                                       std::vector<std::string>* skipped) {
    auto files = readGameFiles(modFolder, false);
    if (!files)
        return files.status();
    // Filled before the comparison, so the caller has these notes whichever base is used.
    if (skipped)
        *skipped = files->skipped;
    // Declared outside the branch because base may point to it until the comparison below is done.
    // Only the local pointer changes; a caller that passed null sees nothing of it.
    options::Options readNow;
    if (!base) {
        importGame(*files, readNow);
        base = &readNow;
    }
    // The game's state comes from the files read just now, even when the caller's base was read
    // earlier.
    return config::gameChanges(*base, current, gameState(*files), withScript);
}

Status applyToGame(const std::string& gameFolder, const std::string& modFolder,
                   const std::vector<config::GameChange>& changes,
                   const std::vector<std::string>& without) {
    std::string path = modFolder + "/" + std::string(kOwnConfig);
    std::string inside = gameBoundary(path, gameFolder, modFolder);
    // Whatever refuses either file refuses before anything is written.
    files::FolderLock lock(modFolder);
    if (Status s = files::checkTarget(path, inside); !s)
        return s;
    // Worked out before the first write, so an unreadable userconfig.cfg or one holding a NUL byte
    // leaves vetrano.cfg untouched. The lock is already held, which is why this is not left to
    // runOwnConfigLast, which takes it itself.
    auto userConfig = ownConfigLastText(modFolder, without, gameFolder);
    if (!userConfig)
        return userConfig.status();
    // Both are noted before the write, since afterwards the earlier content, or the fact that
    // there was none, could not be found out.
    bool existed = files::exists(path);
    auto before = existed ? files::readAll(path) : std::nullopt;
    if (Status s = files::writeAtomically(path, config::ownConfigText(changes, now()), inside); !s)
        return s;
    // An empty optional means that userconfig.cfg already reads as wanted, and vetrano.cfg was the
    // only file to write.
    if (!*userConfig)
        return {};
    Status s = files::writeAtomically(userConfigPath(modFolder), **userConfig, inside);
    if (s)
        return {};
    // vetrano.cfg goes back as it was, so that the refusal holds for both files.
    std::error_code ec;
    // An earlier file gets its old bytes back, and a new one is removed. If the old bytes could
    // not be read, nothing is put back and the message below says which file was written.
    bool back = existed ? before && files::writeAtomically(path, *before, inside)
                        : std::filesystem::remove(path, ec);
    // With the first file restored, the caller gets the reason the second one was refused.
    if (back)
        return s;
    return Status::failure(i18n::localFill(
        "Messages", QT_TRANSLATE_NOOP("Messages", "%1: only %2 was written"), {s.message(), path}));
}

std::string readNote(const std::vector<std::string>& read, const config::ImportResult& result) {
    if (read.empty())
        return std::string(i18n::local(
            "Messages", QT_TRANSLATE_NOOP("Messages", "The mod folder holds none of the game's "
                                                      "configs: the pages show the game's own "
                                                      "values.")));
    std::string names;
    for (const auto& name : read)
        names += (names.empty() ? "" : ", ") + name;
    return i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "Read the game's settings from %1: %2 lines were set on the "
                                      "pages and %3 went into the user script."),
        {names, std::to_string(result.setOnPages), std::to_string(result.toScript)});
}

std::string nothingToApply() {
    return std::string(i18n::local(
        "Messages", QT_TRANSLATE_NOOP("Messages", "Nothing differs from the game's settings: "
                                                  "nothing was written.")));
}

std::string savedConfigNote(const std::string& name) {
    return i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "userconfig.cfg also runs %1, a whole config saved by "
                                      "Vetrano: it sets every option again at each start and "
                                      "undoes what is changed in the game's menus."),
        {name});
}

} // namespace vetrano::games
