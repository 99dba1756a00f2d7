// SPDX-License-Identifier: GPL-3.0-or-later
// The default libraries the program ships: the Russian copies translate the English ones.
#include "scripts/commands_library.h"
#include "scripts/default_libraries.h"
#include "scripts/scripts_library.h"

#include "common/code_page.h"
#include "common/files.h"

#include <gtest/gtest.h>

using namespace vetrano;

namespace {

// Compares the English and Russian libraries in the data folder named by the build, through the
// same readers the library code offers. Entries are paired by position: commands, authors and
// script lines must be equal, while descriptions and titles must contain Cyrillic letters. The raw
// bytes of the Russian files are then checked for their encoding.
const std::string kData = VETRANO_DATA_FILES;

std::string data(std::string_view name) { return kData + "/" + std::string(name); }

// Expects UTF-8, where 0xD0 and 0xD1 lead the letters U+0400 to U+047F. One such letter is enough,
// so a text that mixes in English words still passes.
bool cyrillic(const std::string& text) {
    return text.find("\xD0") != std::string::npos || text.find("\xD1") != std::string::npos;
}

// Written as the program writes its own formats: Windows-1251, which holds every letter.
void inWindows1251(const std::string& path) {
    // Text with no Cyrillic at all would also be valid UTF-8 and fail the next check. Decoding and
    // encoding again must then give back the same bytes.
    auto bytes = files::readAll(path);
    ASSERT_TRUE(bytes) << path;
    EXPECT_FALSE(codepage::isUtf8(*bytes)) << path;
    EXPECT_EQ(codepage::encode(codepage::fromWindows1251(*bytes), codepage::CodePage::Windows1251),
              *bytes)
        << path;
}

TEST(DefaultLibraries, TheRussianLanguageLooksForItsOwnCopyFirst) {
    // The order is the order of preference, with the English file as the fallback.
    EXPECT_EQ(scripts::defaultLibraryNames(scripts::kDefaultCommands, i18n::Language::Russian),
              (std::vector<std::string>{"commands.ru.hlc", "commands.hlc"}));
    EXPECT_EQ(scripts::defaultLibraryNames(scripts::kDefaultScripts, i18n::Language::English),
              std::vector<std::string>{"scripts.vtrc"});
}

TEST(DefaultLibraries, TheRussianCommandsTranslateEveryDescriptionOfTheSameCommands) {
    auto english = *scripts::readCommandsLibrary(data("commands.hlc"));
    auto russian = *scripts::readCommandsLibrary(data("commands.ru.hlc"));
    // An empty or nearly empty library would let the loop below pass without comparing anything.
    ASSERT_GT(english.entries.size(), 1u);
    // The loop indexes both lists with the same i, so unequal sizes have to stop the test here.
    ASSERT_EQ(russian.entries.size(), english.entries.size());
    EXPECT_EQ(russian.version, english.version);
    EXPECT_EQ(russian.date, english.date);
    EXPECT_EQ(russian.author, english.author);
    for (std::size_t i = 0; i < english.entries.size(); ++i) {
        EXPECT_EQ(russian.entries[i].command, english.entries[i].command) << i;
        EXPECT_TRUE(cyrillic(russian.entries[i].description)) << i;
    }
    inWindows1251(data("commands.ru.hlc"));
}

TEST(DefaultLibraries, TheRussianScriptsTranslateEveryTitleOfTheSameLines) {
    auto englishRead = scripts::openScriptsLibrary(data("scripts.vtrc"));
    auto russianRead = scripts::openScriptsLibrary(data("scripts.ru.vtrc"));
    ASSERT_TRUE(englishRead.ok() && russianRead.ok());
    const auto &english = *englishRead, &russian = *russianRead;
    auto englishTitles = scripts::readTitles(english), russianTitles = scripts::readTitles(russian);
    ASSERT_GT(englishTitles.size(), 1u);
    // Titles are translated and cannot be matched by name, so equal counts and equal order are
    // what pair the scripts.
    ASSERT_EQ(russianTitles.size(), englishTitles.size());
    for (std::size_t i = 0; i < englishTitles.size(); ++i) {
        auto en = scripts::readScript(english, englishTitles[i]);
        auto ru = scripts::readScript(russian, russianTitles[i]);
        EXPECT_TRUE(cyrillic(russianTitles[i])) << englishTitles[i];
        // Descriptions are optional, so both must be present before they are dereferenced.
        ASSERT_TRUE(ru.description && en.description) << englishTitles[i];
        EXPECT_TRUE(cyrillic(*ru.description)) << englishTitles[i];
        EXPECT_EQ(ru.author, en.author) << englishTitles[i];
        // The lines are what the game runs, so a translation must leave them exactly as they are.
        EXPECT_EQ(ru.lines, en.lines) << englishTitles[i];
    }
    inWindows1251(data("scripts.ru.vtrc"));
}

} // namespace
