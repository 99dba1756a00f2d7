// SPDX-License-Identifier: GPL-3.0-or-later
// A commands library from anywhere: read, listed the same, written to a new file, read back
// the same.
#include "fuzz_support.h"

#include "scripts/commands_library.h"

using namespace vetrano;

namespace {
// What one INI line can hold: a value's line breaks become blanks when written.
std::string oneLine(std::string s) {
    for (char& c : s)
        c = (c == '\r' || c == '\n') ? ' ' : c;
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path =
        fuzz::scratchFile("in.hlc", std::string_view(reinterpret_cast<const char*>(data), size));
    auto read = scripts::readCommandsLibrary(path);
    // The Scripts page's listing of the same file shows what the editor reads, or refuses it too.
    auto listed = scripts::readCommandsListing(path);
    fuzz::check(read.ok() == listed.ok(), "the listing refuses what the library refuses");
    if (!read.ok())
        return 0;
    const auto& library = *read;
    const auto& listing = *listed;
    fuzz::check(listing.descriptions.size() == library.entries.size() &&
                    listing.commands.size() == library.entries.size(),
                "the listing has every entry");
    for (std::size_t i = 0; i < library.entries.size(); ++i)
        fuzz::check(listing.descriptions[i] == library.entries[i].description &&
                        listing.commands[i] == library.entries[i].command,
                    "the listing shows what the library reads");
    std::string copy = fuzz::scratchFile("copy.hlc", "");
    std::filesystem::remove(copy);
    if (!scripts::writeCommandsLibrary(copy, library).ok())
        return 0;
    auto readBack = scripts::readCommandsLibrary(copy);
    fuzz::check(readBack.ok(), "a written library reads back");
    const auto& back = *readBack;
    fuzz::check(back.version == oneLine(library.version) &&
                    back.author == oneLine(library.author) && back.date == oneLine(library.date),
                "the header reads back");
    fuzz::check(back.entries.size() == library.entries.size(), "every entry reads back");
    for (std::size_t i = 0; i < back.entries.size(); ++i)
        fuzz::check(back.entries[i].description == oneLine(library.entries[i].description) &&
                        back.entries[i].command == oneLine(library.entries[i].command),
                    "an entry reads back");
    return 0;
}
