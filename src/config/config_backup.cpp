// SPDX-License-Identifier: GPL-3.0-or-later
// The one backup of a replaced config.
#include "config/config_backup.h"
#include "common/translate.h"

#include "common/files.h"
#include "config/generator.h"

namespace vetrano::config {

std::string backupPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    bool ending = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (ending ? path.substr(0, dot) : path) + ".bak";
}

Status keepOthersConfig(const std::string& path, const std::string& inside,
                        std::optional<std::string>& backup) {
    backup.reset();
    if (!files::exists(path))
        return {};
    auto bytes = files::readAll(path);
    if (!bytes)
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {path}));
    if (bytes->find(footerBlock()[1]) != std::string::npos)
        return {};
    std::string target = backupPath(path);
    if (Status s = files::writeAtomically(target, *bytes, inside); !s)
        return s;
    backup = target;
    return {};
}

} // namespace vetrano::config
