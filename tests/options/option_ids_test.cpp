// SPDX-License-Identifier: GPL-3.0-or-later
// Every table that names options by their identifiers names ones the catalogue holds: a mistyped
// identifier fails here, not as a setting silently left out.
#include "config/config_tables.h"
#include "keys/key_sets.h"
#include "options/catalogue.h"
#include "prefs/prefs_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace vetrano;

TEST(OptionIds, EveryConfigRowNamesAnOptionOfItsKind) {
    // A negative index means the row's option was not found; the row's identifier is printed to
    // show which one to correct.
    for (const auto* row : config::settingRows())
        EXPECT_GE(config::optionOf(*row), 0) << row->option;
}

// Keys have a lookup of their own, apart from the options, and both tables are checked against it.
TEST(OptionIds, EveryBindAndKeySetRowNamesAKey) {
    for (const auto& row : config::bindRows())
        EXPECT_TRUE(options::lookupKey(row.key)) << row.key;
    for (const auto& row : keys::keySetRows())
        EXPECT_TRUE(options::lookupKey(row.key)) << row.key;
}

TEST(OptionIds, AnIdentifierNotInTheCatalogueStopsTheProgramNamingIt) {
    EXPECT_FALSE(options::lookupOption("sensitivity"));
    // "sens" is in the catalogue, but not as a text: a lookup that gives a kind must match the
    // kind as well as the identifier.
    EXPECT_FALSE(options::lookupOption("sens", options::Kind::Text));
    EXPECT_FALSE(options::lookupKey("fire3"));
    // The lookup functions report a miss to the caller, while the find functions end the program.
    // EXPECT_DEATH runs the call in a child process and matches its error output, so this test
    // carries on.
    EXPECT_DEATH(options::findOption("sensitivity"), "no option \"sensitivity\"");
    EXPECT_DEATH(options::findOption("sens", options::Kind::Text), "no option \"sens\"");
    EXPECT_DEATH(options::findKey("fire3"), "no key \"fire3\"");
    // Here the identifier exists, and it is the way of reading it that does not fit.
    EXPECT_DEATH(options::optionRead("m_strafe", options::Reads::Level), "m_strafe");
}

TEST(OptionIds, EveryPreferencesEntryNamesAnOptionOrAKey) {
    for (const auto& e : prefs::layout()) {
        // An entry without an option of its own uses its key as the identifier.
        std::string_view id = e.option.empty() ? e.key : e.option;
        // With no default branch, a compiler that warns about unhandled enumerators will point
        // here when a kind is added.
        switch (e.kind) {
        case prefs::EntryKind::Script:
            break;
        case prefs::EntryKind::KeyBox:
            EXPECT_TRUE(options::lookupKey(id)) << e.section << "/" << e.key;
            break;
        case prefs::EntryKind::Pair:
        case prefs::EntryKind::Text:
        case prefs::EntryKind::RenderMode:
        case prefs::EntryKind::KeySet:
        case prefs::EntryKind::Level:
        case prefs::EntryKind::Flag:
        case prefs::EntryKind::Forward:
        case prefs::EntryKind::Strafe:
        case prefs::EntryKind::LookStrafe:
        case prefs::EntryKind::WhenSet:
            EXPECT_TRUE(options::lookupOption(id)) << e.section << "/" << e.key;
            break;
        }
    }
}

TEST(OptionIds, EveryDependencyNamesAnOption) {
    for (const auto& s : options::optionSpecs()) {
        // An empty name means the option depends on no other, so there is nothing to look up.
        if (!s.enabledBy.empty()) {
            EXPECT_TRUE(options::lookupOption(s.enabledBy)) << s.id;
        }
    }
}

} // namespace
