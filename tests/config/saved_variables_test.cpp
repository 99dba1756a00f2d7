// SPDX-License-Identifier: GPL-3.0-or-later
// The variables the game saves in config.cfg.
#include "config/saved_variables.h"

#include "config/console_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vetrano::config;

TEST(SavedVariables, OneSortedRowForEachOfTheGamesSavedVariables) {
    auto all = savedVariables();
    // The count is fixed, so a row added to the table or dropped from it fails here until this
    // number changes too.
    EXPECT_EQ(all.size(), 143u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
    // is_sorted accepts equal names side by side, so this search is what rules out duplicates. It
    // compares neighbours only and relies on the order checked above.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end(),
                                 [](const auto& a, const auto& b) { return a.name == b.name; }),
              all.end());
    struct Case {
        const char* name;
        bool saved;
        // Compared only when a row is found, so names that are not saved leave it empty.
        SavedGame game;
    } cases[] = {
        {"rate", true, SavedGame::Every},
        {"CL_UPDATERATE", true, SavedGame::Every},
        {"gl_widescreen_yfov", true, SavedGame::Every},
        {"cl_crosshair_color", true, SavedGame::CounterStrike},
        {"spec_pip", true, SavedGame::Every},
        {"spec_mode_internal", true, SavedGame::CounterStrike},
        {"tfc_newmodels", true, SavedGame::TeamFortress},
        {"r_shadows", false, {}},
        {"cl_pitchup", false, {}},
        {"fov", false, {}},
    };
    for (const auto& c : cases) {
        // The lookup ignores case: "CL_UPDATERATE" must find its row, hence sameConsoleName below
        // and not ==.
        const SavedVariable* v = findSavedVariable(c.name);
        ASSERT_EQ(v != nullptr, c.saved) << c.name;
        if (v) {
            EXPECT_EQ(v->game, c.game) << c.name;
            EXPECT_TRUE(sameConsoleName(v->name, c.name));
        }
    }
}
