// Reading and writing commands libraries.
#include "scripts/commands_library.h"

#include "common/limits.h"
#include "common/text.h"
#include "ini/ini_file.h"

#include <algorithm>
#include <tuple>

namespace vetrano::scripts {

namespace {
std::string key(const char* word, std::size_t index) { return word + std::to_string(index); }
} // namespace

namespace {

// The number N of a key named WORD + N (letter case aside, N written as the program writes it:
// no sign, no leading zero), or -1.
long numberOf(std::string_view name, std::string_view word) {
    if (name.size() <= word.size() || !text::equalFolded(name.substr(0, word.size()), word))
        return -1;
    std::string_view digits = name.substr(word.size());
    if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0'))
        return -1;
    long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The values of WORD0 .. WORD<count-1> of a section, in one walk, as views into the file; the
// first line holding a key wins, as a look-up of each key would find.
std::vector<std::string_view> readNumbered(const ini::IniFile& file, std::string_view section,
                                           std::string_view word, std::size_t count) {
    std::vector<std::string_view> values(count);
    std::vector<bool> seen(count, false);
    file.forEachKey(section, [&](std::string_view name, std::string_view value) {
        long n = numberOf(name, word);
        if (n < 0 || static_cast<std::size_t>(n) >= count || seen[static_cast<std::size_t>(n)])
            return;
        seen[static_cast<std::size_t>(n)] = true;
        values[static_cast<std::size_t>(n)] = value;
    });
    return values;
}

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
    auto descriptions = readNumbered(file, "Descriptions", "Desc", count);
    auto commands = readNumbered(file, "Commands", "Command", count);
    library.entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        library.entries.push_back({std::string(descriptions[i]), std::string(commands[i])});
    return library;
}

CommandsListing readCommandsListing(const std::string& path) {
    const ini::IniFile file(path);
    CommandsListing listing;
    std::size_t count = readHeader(file, listing);
    for (auto [section, word, list] :
         {std::tuple{"Descriptions", "Desc", &listing.descriptions},
          std::tuple{"Commands", "Command", &listing.commands}}) {
        auto values = readNumbered(file, section, word, count);
        std::size_t bytes = 0;
        for (auto v : values)
            bytes += v.size();
        list->reserve(count, bytes);
        for (auto v : values)
            list->push_back(v);
    }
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
