// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing commands libraries.
#include "scripts/commands_library.h"

#include "common/large_pages.h"
#include "common/translate.h"
#include "ini/ini_file.h"
#include "scripts/count_key.h"

#include <charconv>

namespace vetrano::scripts {

namespace {

// The header, and how many entries NumOfCom asks for; more than a library reads back is refused.
template <class Library>
Result<std::size_t> readHeader(const ini::IniFile& file, Library& library) {
    library.version = file.readString("Version", "FileVersion", "");
    library.author = file.readString("Version", "Author", "");
    library.date = file.readString("Version", "FileDate", "");
    // NumOfCom is the number of the last entry, counted from 0.
    return countThatReadsBack(file, {"Version", "NumOfCom", 0, 0},
                              QT_TRANSLATE_NOOP("Messages", "actions"));
}

} // namespace

Result<CommandsLibrary> readCommandsLibrary(const std::string& path) {
    const ini::IniFile file(path);
    CommandsLibrary library;
    auto asked = readHeader(file, library);
    if (!asked)
        return asked.status();
    std::size_t count = *asked;
    memory::reserveLarge(library.entries, count);
    library.entries.resize(count);
    auto& entries = library.entries;
    file.forEachNumbered("Descriptions", "Desc", 0, count, [&](std::size_t i, std::string_view v) {
        entries[i].description.assign(v);
    });
    file.forEachNumbered("Commands", "Command", 0, count,
                         [&](std::size_t i, std::string_view v) { entries[i].command.assign(v); });
    return library;
}

Result<CommandsListing> readCommandsListing(const std::string& path) {
    ini::IniFile file(path);
    CommandsListing listing;
    auto asked = readHeader(file, listing);
    if (!asked)
        return asked.status();
    std::size_t count = *asked;
    // The two columns lie over the file's text itself: where each value is, not a copy of it.
    std::vector<std::uint32_t> spans[2];
    const std::pair<const char*, const char*> columns[] = {{"Descriptions", "Desc"},
                                                           {"Commands", "Command"}};
    for (int c = 0; c < 2; ++c) {
        auto& span = spans[c];
        memory::reserveLarge(span, 2 * count);
        span.resize(2 * count); // a missing key: an empty span
        file.forEachNumbered(columns[c].first, columns[c].second, 0, count,
                             [&](std::size_t i, std::string_view v) {
                                 std::uint32_t at = file.offsetOf(v);
                                 span[2 * i] = at;
                                 span[2 * i + 1] = at + static_cast<std::uint32_t>(v.size());
                             });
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
    // One column after the other: each key goes to its own section, so the file comes out as
    // written entry by entry, and a section's keys written in a row find it at once.
    std::string name;
    auto column = [&](std::string_view section, std::string_view word,
                      std::string Command::*value) {
        for (std::size_t i = 0; i < library.entries.size(); ++i) {
            char digits[24];
            auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
            name.assign(word).append(digits, end);
            file.writeString(section, name, library.entries[i].*value);
        }
    };
    column("Descriptions", "Desc", &Command::description);
    column("Commands", "Command", &Command::command);
    return file.commit();
}

} // namespace vetrano::scripts
