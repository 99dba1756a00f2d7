// SPDX-License-Identifier: GPL-3.0-or-later
// The one backup of a replaced config.
#include "config/config_backup.h"
#include "common/translate.h"

#include "common/files.h"
#include "common/state_folder.h"
#include "config/generator.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vetrano::config {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The backup of a config whose folder takes no new file, in the user's state folder: one for
// each path, named after the config. Empty when there is no state folder.
std::string backupInStateFolder(const std::string& path) {
    std::string folder = files::stateFolder("backups");
    if (folder.empty())
        return folder;
    std::uint64_t key = 14695981039346656037ull;
    for (unsigned char c : path)
        key = (key ^ c) * 1099511628211ull;
    char hex[17];
    auto end = std::to_chars(hex, hex + 16, key, 16).ptr;
    return folder + "/" + std::string(hex, end) + "-" + nameOf(backupPath(path));
}

} // namespace

std::string backupPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    bool ending = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (ending ? path.substr(0, dot) : path) + ".bak";
}

Result<std::optional<std::string>> keepOthersConfig(const std::string& path,
                                                    const std::string& inside) {
    // Nothing to keep where no file is; a folder, a device or a pipe in the way is refused by the
    // write.
    std::error_code error;
    if (!files::exists(path) || !std::filesystem::is_regular_file(path, error))
        return std::optional<std::string>();
    // Most configs replaced are this program's own: told without a copy of the file.
    auto own = files::holdsText(path, footerBlock()[1]);
    auto bytes = own && !*own ? files::readAll(path) : std::nullopt;
    if (!own || (!*own && !bytes))
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {path}));
    if (*own)
        return std::optional<std::string>();
    std::string target = backupPath(path);
    Status beside = files::writeAtomically(target, *bytes, inside);
    if (beside)
        return std::optional<std::string>(std::move(target));
    // No file could be made beside it (a folder of another user's, or a read-only one, with a
    // file the player may write): the old bytes go to the user's own state folder. Whatever is
    // in the way under the backup's name is left alone, and the save refused as before.
    // A file that may not be written itself keeps its bytes anyway: no copy is made.
    struct stat st {};
    bool nothingThere = ::lstat(target.c_str(), &st) != 0 && errno == ENOENT;
    bool writable = ::access(path.c_str(), W_OK) == 0;
    std::string kept = nothingThere && writable ? backupInStateFolder(path) : std::string();
    if (kept.empty() || !files::makeStateFolders(folderOf(kept)) ||
        !files::writeAtomically(kept, *bytes))
        return beside;
    return std::optional<std::string>(std::move(kept));
}

Result<std::optional<std::string>> saveConfig(const std::string& path, std::string_view bytes,
                                              const std::string& gameFolder,
                                              const std::string& modFolder) {
    std::string inside = files::folderHolding(path, {gameFolder, modFolder});
    if (Status s = files::checkTarget(path, inside); !s)
        return s;
    auto backup = keepOthersConfig(path, inside);
    if (!backup)
        return backup.status();
    if (Status s = files::writeAtomically(path, bytes, inside); !s)
        return s;
    return backup;
}

std::string backupNote(const std::string& path, const std::string& backup) {
    if (folderOf(backup) != folderOf(path))
        return i18n::localFill(
            "Messages",
            QT_TRANSLATE_NOOP("Messages", "%1 was not written by Vetrano: the old file is kept as "
                                          "%2, as no file could be made beside it."),
            {nameOf(path), backup});
    return i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "%1 was not written by Vetrano: the old file is kept as %2."),
        {nameOf(path), nameOf(backup)});
}

} // namespace vetrano::config
