// SPDX-License-Identifier: GPL-3.0-or-later
// The option catalogue and the Options model's reactions.
#include "options/options.h"

#include <gtest/gtest.h>

#include <set>

using namespace vetrano::options;

namespace {

int optionsOn(Page page) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& s : optionSpecs())
        n += s.page == page;
    return n;
}

TEST(Catalogue, HoldsEveryOptionOnItsPage) {
    // The page counts below add up to this total, 43 + 15 + 36 + 19 + 21 = 134, so no option sits
    // on a page left uncounted. An option added to the catalogue changes both its page's count and
    // this sum.
    EXPECT_EQ(optionSpecs().size(), 113u + 21u);
    EXPECT_EQ(optionsOn(Page::Optimization), 43);
    EXPECT_EQ(optionsOn(Page::Keyboard), 15);
    EXPECT_EQ(optionsOn(Page::Server), 36);
    EXPECT_EQ(optionsOn(Page::CommandLine), 19);
    EXPECT_EQ(optionsOn(Page::Today), 21);
    EXPECT_EQ(keySpecs().size(), 58u);

    // Control names are unique across the window; identifiers are, but for the two m_strafe.
    std::set<std::string_view> controls, ids;
    int twoStates = 0;
    for (const auto& s : optionSpecs()) {
        // insert() reports false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(controls.insert(s.control).second) << s.control;
        // An option with a second control for its off state puts that name in the same set, as the
        // keys do further down.
        if (!s.offControl.empty()) {
            EXPECT_TRUE(controls.insert(s.offControl).second) << s.offControl;
        }
        if (s.id != "m_strafe") {
            EXPECT_TRUE(ids.insert(s.id).second) << s.id;
        }
        twoStates += s.kind == Kind::TwoState;
    }
    for (const auto& k : keySpecs())
        EXPECT_TRUE(controls.insert(k.control).second) << k.control;
    EXPECT_EQ(twoStates, 46); // 45 stored pairs and the key-set choice
    // The kind is what tells the two apart; each must lead to its own index.
    EXPECT_NE(findOption("m_strafe", Kind::Flag), findOption("m_strafe", Kind::Text));
}

TEST(Options, FreshStartHoldsTheStartValues) {
    Options o;
    EXPECT_FALSE(o.isOn("cdmus"));
    EXPECT_TRUE(o.isOn("mus"));
    EXPECT_EQ(o.text("renmode"), "biLOW");
    EXPECT_EQ(o.text("servpass"), std::string(kNoPassword));
    EXPECT_EQ(o.text("Name"), "Ardeen");
    EXPECT_EQ(o.level(findOption("sens")), 4);
    EXPECT_FALSE(o.counterStrikeKeys());
    EXPECT_EQ(o.keyText("console"), "`");
    EXPECT_EQ(o.keyText("quit"), "F9");
    EXPECT_TRUE(o.script().empty());
    // Enabled states: the value boxes follow their check boxes, mouse look disables two.
    const std::pair<const char*, bool> enabled[] = {{"ram_", true},
                                                    {"xxxl_", false},
                                                    {"g_type_", false},
                                                    {"driver_", false},
                                                    {"m_acenter", false}};
    // "ram" is the one check box of these that starts on, so its value box alone is enabled.
    for (const auto& [id, on] : enabled)
        EXPECT_EQ(o.isEnabled(findOption(id)), on) << id;
    EXPECT_FALSE(o.isEnabled(findOption("m_strafe", Kind::Flag)));
    EXPECT_TRUE(o.isEnabled(findOption("m_strafe", Kind::Text)));
    // The key set chosen at the start leaves "slot6" disabled and "quit" enabled; the other set
    // turns this round.
    EXPECT_FALSE(o.isKeyEnabled(findKey("slot6")));
    EXPECT_TRUE(o.isKeyEnabled(findKey("quit")));
}

TEST(Options, MouseLookSwitchesItsTwoCheckBoxesAndKeepsTheirState) {
    Options o;
    // The index is kept because "m_strafe" alone would not say which of the two options is meant.
    int acenter = findOption("m_acenter"), strafe = findOption("m_strafe", Kind::Flag);
    o.setOn("m_look", false);
    EXPECT_TRUE(o.isEnabled(acenter));
    EXPECT_TRUE(o.isEnabled(strafe));
    // Set while the box is enabled, so that the check after disabling it can tell a kept state
    // from a cleared one.
    o.setOn(acenter, true);
    o.setOn("m_look", true);
    EXPECT_FALSE(o.isEnabled(acenter));
    EXPECT_FALSE(o.isEnabled(strafe));
    EXPECT_TRUE(o.isOn(acenter));
    // The enabled state follows the value of "m_look" and is not toggled by each call, so
    // repeating the value must leave the boxes disabled.
    o.setOn("m_look", true); // no change, no flip
    EXPECT_FALSE(o.isEnabled(acenter));
}

TEST(Options, ValueBoxesFollowTheirCheckBoxesAndKeepTheirText) {
    Options o;
    // Switching the check box off disables the value box but leaves "32000" in it, ready for when
    // it is switched on again.
    o.setOn("ram", false);
    EXPECT_FALSE(o.isEnabled(findOption("ram_")));
    EXPECT_EQ(o.text("ram_"), "32000");
    o.setOn("driver", true);
    EXPECT_TRUE(o.isEnabled(findOption("driver_")));
}

TEST(Options, KeySetsRewriteTheirSixteenBoxesOnly) {
    Options o;
    // "forward" belongs to neither set and must keep this key; "quit" is one of the sixteen and
    // must lose its F12.
    o.setKeyText(findKey("forward"), "UPARROW");
    o.setKeyText(findKey("quit"), "F12");
    std::vector<Change> changes;
    // Subscribing only now keeps the two edits above out of the count.
    o.subscribe([&](const Change& c) { changes.push_back(c); });
    o.setOn("FORCSBINDS", true);
    // Fifteen boxes that this set fills; the sixteenth, "quit", is emptied and checked after the
    // loop.
    const std::pair<const char*, const char*> counterStrike[] = {
        {"slot6", "6"},   {"slot7", "7"},  {"slot8", "8"},  {"slot9", "9"},    {"slot0", "0"},
        {"ammo1", "n"},   {"ammo2", "m"},  {"buygun", "b"}, {"buyequip", "o"}, {"briefing", ";"},
        {"nvision", "i"}, {"radio1", "h"}, {"radio2", "j"}, {"radio3", "k"},   {"selteam", "l"},
    };
    for (const auto& [id, key] : counterStrike) {
        EXPECT_EQ(o.keyText(id), key) << id;
        EXPECT_TRUE(o.isKeyEnabled(findKey(id))) << id;
    }
    EXPECT_EQ(o.keyText("quit"), "");
    EXPECT_FALSE(o.isKeyEnabled(findKey("quit")));
    EXPECT_EQ(o.keyText("forward"), "UPARROW");
    EXPECT_EQ(changes.size(), 17u); // the choice and sixteen boxes

    // An edit made under one set does not outlive the switch to the other: F1 is gone afterwards,
    // and "quit" returns to its start value F9, not to the F12 typed earlier.
    o.setKeyText(findKey("slot6"), "F1");
    o.setOn("FORCSBINDS", false);
    EXPECT_EQ(o.keyText("slot6"), "");
    EXPECT_FALSE(o.isKeyEnabled(findKey("slot6")));
    EXPECT_EQ(o.keyText("quit"), "F9");

    // The switches above were recorded too, so the list is emptied before checking that a repeated
    // choice reports nothing.
    changes.clear();
    o.setOn("FORCSBINDS", false); // already chosen: nothing happens
    EXPECT_TRUE(changes.empty());
}

TEST(Options, LevelIsClampedAndObserversLearnWhatChanged) {
    Options o;
    int sens = findOption("sens");
    std::vector<Change> changes;
    int handle = o.subscribe([&](const Change& c) { changes.push_back(c); });
    // Levels run from 1 to 9: 15 is stored as 9, and 0 as 1. Starting from 4, both calls change
    // the level, so each is reported.
    o.setLevel(sens, 15);
    EXPECT_EQ(o.level(sens), 9);
    o.setLevel(sens, 0);
    EXPECT_EQ(o.level(sens), 1);
    o.appendScriptLine("bind \"f\" \"+use\"");
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].what, Change::What::Option);
    EXPECT_EQ(changes[0].index, sens);
    EXPECT_EQ(changes[2].what, Change::What::ScriptAppended);
    // For an appended script line the index is not an option's: it is 1 after the first line added
    // to an empty script.
    EXPECT_EQ(changes[2].index, 1);
    // The handle from subscribe() ends the reports, so the text set next leaves the count at
    // three.
    o.unsubscribe(handle);
    o.setText("fov", "100");
    EXPECT_EQ(changes.size(), 3u);
}

} // namespace
