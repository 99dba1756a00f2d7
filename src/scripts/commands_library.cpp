// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing commands libraries.
#include "scripts/commands_library.h"

#include "common/large_pages.h"
#include "common/limits.h"
#include "ini/ini_file.h"

#include <algorithm>
#include <tuple>

namespace vetrano::scripts {

namespace {
std::string key(const char* word, std::size_t index) { return word + std::to_string(index); }

// The header, and how many entries NumOfCom asks for.
template <class Library> std::size_t readHeader(const ini::IniFile& file, Library& library) {
    library.version = file.readString("Version", "FileVersion", "");
    library.author = file.readString("Version", "Author", "");
    library.date = file.readString("Version", "FileDate", "");
    int last = std::min(file.readInteger("Version", "NumOfCom", 0), kMaxCountFromFile - 1);
    return static_cast<std::size_t>(std::max(last + 1, 0));
}

} // namespace

CommandsLibrary readCommandsLibrary(const std::string& path) {
    const ini::IniFile file(path);
    CommandsLibrary library;
    std::size_t count = readHeader(file, library);
    auto descriptions = file.readNumbered("Descriptions", "Desc", 0, count);
    auto commands = file.readNumbered("Commands", "Command", 0, count);
    memory::reserveLarge(library.entries, count);
    for (std::size_t i = 0; i < count; ++i)
        library.entries.push_back({std::string(descriptions[i]), std::string(commands[i])});
    return library;
}

CommandsListing readCommandsListing(const std::string& path) {
    ini::IniFile file(path);
    CommandsListing listing;
    std::size_t count = readHeader(file, listing);
    // The two columns lie over the file's text itself: where each value is, not a copy of it.
    std::vector<std::uint32_t> spans[2];
    const std::pair<const char*, const char*> columns[] = {{"Descriptions", "Desc"},
                                                           {"Commands", "Command"}};
    for (int c = 0; c < 2; ++c) {
        auto values = file.readNumbered(columns[c].first, columns[c].second, 0, count);
        memory::reserveLarge(spans[c], 2 * values.size());
        for (auto v : values) {
            std::uint32_t at = file.offsetOf(v);
            spans[c].push_back(at);
            spans[c].push_back(at + static_cast<std::uint32_t>(v.size()));
        }
    }
    auto text = std::make_shared<const std::string>(std::move(file).takeText());
    listing.descriptions = TextList(text, std::move(spans[0]));
    listing.commands = TextList(text, std::move(spans[1]));
    return listing;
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
