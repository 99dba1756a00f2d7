// SPDX-License-Identifier: GPL-3.0-or-later
// The folder store as an INI file of one section.
#include "games/stored_folders.h"

#include "common/files.h"
#include "common/text.h"
#include "common/translate.h"
#include "ini/ini_file.h"

#include <cstdlib>
#include <filesystem>

namespace vetrano::games {

namespace {
// Folder settings are kept as keys of one section, and each read or write opens the store anew, so
// no value is cached between calls. Writing checks the value first, then creates the parent
// folder, then commits. The target check reads both stored folders back to learn which one holds
// the path.
constexpr std::string_view kSection = "General";
}

std::string folderStorePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. Without HOME as well, the store's path is relative
    // to the current folder.
    std::filesystem::path base = config && *config ? std::filesystem::path(config)
                                 : home            ? std::filesystem::path(home) / ".config"
                                                   : std::filesystem::path(".config");
    return (base / "Corvane" / "Vetrano.conf").string();
}

std::optional<std::string> readStoredFolder(const std::string& store, std::string_view name) {
    ini::IniFile file(store);
    // Tells an absent key from one stored with an empty value, which the default below could not.
    if (!file.hasKey(kSection, name))
        return std::nullopt;
    return file.readString(kSection, name, "");
}

Status checkStorableFolder(std::string_view folder) {
    if (folder.find_first_of("\r\n") == std::string_view::npos)
        return {};
    return Status::failure(i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "The name of %1 holds a line break, which the store of the "
                                      "game folders cannot keep: rename the folder, then choose "
                                      "it again"),
        {text::escapeControls(folder)}));
}

Status writeStoredFolder(const std::string& store, std::string_view name, std::string_view value) {
    if (Status s = checkStorableFolder(value); !s)
        return s;
    std::error_code ec;
    // ec only keeps this call from throwing; the caller learns the outcome from commit.
    std::filesystem::create_directories(std::filesystem::path(store).parent_path(), ec);
    ini::IniFile file(store);
    file.writeString(kSection, name, value);
    return file.commit();
}

std::string storedFolderHolding(const std::string& path) {
    std::string store = folderStorePath();
    // An absent setting is passed on as an empty string.
    return files::folderHolding(path, {readStoredFolder(store, kHalfLifePath).value_or(""),
                                       readStoredFolder(store, kModPath).value_or("")});
}

Status checkStoredGameTarget(const std::string& path) {
    return files::checkTarget(path, storedFolderHolding(path));
}

} // namespace vetrano::games
