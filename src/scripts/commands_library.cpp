// Reading and writing commands libraries.
#include "scripts/commands_library.h"

#include "common/limits.h"
#include "ini/ini_file.h"

#include <algorithm>

namespace vetrano::scripts {

namespace {
std::string key(const char* word, std::size_t index) { return word + std::to_string(index); }
} // namespace

CommandsLibrary readCommandsLibrary(const std::string& path) {
    const ini::IniFile file(path);
    CommandsLibrary library;
    library.version = file.readString("Version", "FileVersion", "");
    library.author = file.readString("Version", "Author", "");
    library.date = file.readString("Version", "FileDate", "");
    int last = std::min(file.readInteger("Version", "NumOfCom", 0), kMaxCountFromFile - 1);
    for (int i = 0; i <= last; ++i) {
        auto n = static_cast<std::size_t>(i);
        library.entries.push_back({file.readString("Descriptions", key("Desc", n), ""),
                                   file.readString("Commands", key("Command", n), "")});
    }
    return library;
}

Status writeCommandsLibrary(const std::string& path, const CommandsLibrary& library) {
    ini::IniFile file(path, ini::kOwnFormats);
    file.writeString("Version", "FileVersion", library.version);
    file.writeString("Version", "FileDate", library.date);
    file.writeString("Version", "Author", library.author);
    file.writeInteger("Version", "NumOfCom", static_cast<int>(library.entries.size()) - 1);
    for (std::size_t i = 0; i < library.entries.size(); ++i) {
        file.writeString("Descriptions", key("Desc", i), library.entries[i].description);
        file.writeString("Commands", key("Command", i), library.entries[i].command);
    }
    return file.commit();
}

} // namespace vetrano::scripts
