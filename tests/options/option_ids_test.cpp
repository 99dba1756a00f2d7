// SPDX-License-Identifier: GPL-3.0-or-later
// Every table that names options by their identifiers names ones the catalogue holds: a mistyped
// identifier fails here, not as a setting silently left out.
#include "config/config_tables.h"
#include "options/catalogue.h"
#include "prefs/prefs_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace vetrano;

TEST(OptionIds, EveryConfigRowNamesAnOptionOfItsKind) {
    for (const auto* row : config::settingRows())
        EXPECT_GE(config::optionOf(*row), 0) << row->option;
}

TEST(OptionIds, EveryPreferencesEntryNamesAnOptionOrAKey) {
    for (const auto& e : prefs::layout()) {
        std::string_view id = e.option.empty() ? e.key : e.option;
        switch (e.kind) {
        case prefs::EntryKind::Script:
            break;
        case prefs::EntryKind::KeyBox:
            EXPECT_GE(options::findKey(id), 0) << e.section << "/" << e.key;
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
            EXPECT_GE(options::findOption(id), 0) << e.section << "/" << e.key;
            break;
        }
    }
}

TEST(OptionIds, EveryDependencyNamesAnOption) {
    for (const auto& s : options::optionSpecs()) {
        if (!s.enabledBy.empty()) {
            EXPECT_GE(options::findOption(s.enabledBy), 0) << s.id;
        }
    }
}

} // namespace
