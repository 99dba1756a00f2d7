// SPDX-License-Identifier: GPL-3.0-or-later
// The one backup of a replaced config.
#include "config/config_backup.h"
#include "common/translate.h"

#include "common/files.h"
#include "config/generator.h"

#include <filesystem>

namespace vetrano::config {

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
    if (Status s = files::writeAtomically(target, *bytes, inside); !s)
        return s;
    return std::optional<std::string>(std::move(target));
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
    auto name = [](const std::string& p) { return p.substr(p.find_last_of('/') + 1); };
    return i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "%1 was not written by Vetrano: the old file is kept as %2."),
        {name(path), name(backup)});
}

} // namespace vetrano::config
