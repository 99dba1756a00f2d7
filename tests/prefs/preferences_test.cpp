// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading preferences files.
#include "prefs/preferences.h"

#include "common/limits.h"
#include "ini/ini_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace vetrano;
using options::findKey;
using options::findOption;
using options::Kind;
using options::Options;

namespace {

// Saves option models to preferences files and loads them back, checking values, exact bytes and
// error messages. The tests on this fixture each get a temporary folder of their own, and loaded()
// reads given bytes into a new model, so whatever the file leaves out shows its starting or
// default value. Round trips compare the snapshot() of two models. Other tests save over files
// that already hold something, that cannot be written or that are links, and check what is left on
// disk. The last test works without the fixture and feeds in pseudo-random bytes.
class PrefsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    Options loaded(const std::string& bytes) {
        Options o;
        prefs::loadPreferences(o, dir.write("p.vtr", bytes));
        return o;
    }
};

// Every stored value of the model, for comparing two models.
std::vector<std::string> snapshot(const Options& o) {
    std::vector<std::string> out;
    const auto entries = options::optionSpecs();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int n = static_cast<int>(i);
        // This entry is not written to a preferences file, so two models may differ in it after a
        // round trip.
        if (entries[i].id == "soft")
            continue;
        out.push_back(std::string(entries[i].control) + "=" + std::to_string(o.isOn(n)) + "/" +
                      o.text(n) + "/" + std::to_string(o.level(n)) + "/" +
                      std::to_string(o.isEnabled(n)));
    }
    // Keys are told apart by position alone, for indexes 0 to 57; a key with a higher index would
    // go uncompared.
    for (int k = 0; k < 58; ++k)
        out.push_back(o.keyText(k) + std::to_string(o.isKeyEnabled(k)));
    return out;
}

TEST_F(PrefsTest, SavedStateReadsBack) {
    Options saved;
    saved.setOn("cdmus", true);
    saved.setOn("mus", false);
    saved.setOn("game_t", false);
    saved.setOn("vid", false);
    saved.setOn("m_look", false);
    // The id m_strafe names both a flag and a text, so the kind is needed to pick the flag.
    saved.setOn(findOption("m_strafe", Kind::Flag), true);
    saved.setOn("xxxl", true);
    saved.setOn("ram", false);
    saved.setText("renmode", "triLOW");
    saved.setText("gamename", "Two Words");
    saved.setText("rate", "2000");
    saved.setText("model", "gordon");
    saved.setText("m_forward", "3");
    saved.setText("brightnes", "12345");
    saved.setOn("FORCSBINDS", true);
    saved.setKeyText(findKey("slot6"), "F1");
    saved.setLevel(findOption("sens"), 7);
    saved.setScript({"bind \"f\" \"+use\"", "", "alias \"x\" \"y\""});
    std::string path = dir.file("s.vtr");
    ASSERT_TRUE(prefs::savePreferences(saved, path).ok());

    // A value that differs from the saved one shows that loading overwrites the model instead of
    // only filling gaps.
    Options other;
    other.setText("fov", "120");
    other.setScript({"echo kept"});
    prefs::loadPreferences(other, path);
    EXPECT_EQ(snapshot(other), snapshot(saved));
    // Options are replaced by a load, but script lines are added after those already there: 1 kept
    // line and 3 loaded ones make 4.
    EXPECT_EQ(other.script(), (std::vector<std::string>{"echo kept", "bind \"f\" \"+use\"", "",
                                                        "alias \"x\" \"y\""}));
    prefs::loadPreferences(other, path);
    // The second load of the same file adds its 3 lines again, 4 + 3 = 7.
    EXPECT_EQ(other.script().size(), 7u);
}

TEST_F(PrefsTest, WritesTheSectionsInOrder) {
    Options o;
    std::string path = dir.file("s.vtr");
    ASSERT_TRUE(prefs::savePreferences(o, path).ok());
    ini::IniFile f(path);
    EXPECT_EQ(f.sections(),
              (std::vector<std::string>{"OptiBool", "NetBool", "NetString", "OptiString", "Keys",
                                        "Mouse", "Script", "cmd_line", "owner"}));
    std::string bytes = test::TempDir::read(path);
    // Position 0 also means that nothing, not even a byte-order mark, comes before the first
    // header.
    EXPECT_EQ(bytes.find("[OptiBool]\r\ncdmus=1\r\nsound=1\r\n"), 0u);
    EXPECT_NE(bytes.find("[Keys]\r\nforward=w\r\n"), std::string::npos);
    // In a saved file m_strafe carries the sensitivity text; the flag of the same id goes under
    // lookstrafe, checked next.
    EXPECT_NE(bytes.find("m_acenter=0\r\nm_strafe=0.800\r\nm_inwind=1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("m_forward=1\r\nlookstrafe=0\r\nm_zoom=1.200\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("[Script]\r\nStrNum=0\r\n[cmd_line]\r\n3dfx=1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("ram=1\r\nram_=32000\r\nxxxl=0\r\nxxxl_=1024\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("vid=1\r\n[owner]\r\nName=Ardeen\r\n"), std::string::npos);
    // The key set is written only when it is not the default one, so a default model leaves no
    // trace of it.
    EXPECT_EQ(bytes.find("FORCSBINDS"), std::string::npos);
    EXPECT_EQ(bytes.find("soft"), std::string::npos);
}

TEST_F(PrefsTest, PairsStoreTheirStartRadio) {
    // The stored number names the radio of the pair that is on, so cdmus reads inverted: 0 turns
    // it on and 1 turns it off, while mus reads directly. Numbers other than 0 count as 1, as 2
    // and -1 show, and 0x0 is parsed as hexadecimal zero.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"cdmus", "1", false}, {"cdmus", "0", true},  {"mus", "1", true},     {"mus", "0", false},
        {"mmx", "1", true},    {"cdmus", "2", false}, {"cdmus", "-1", false}, {"mus", "0x0", false},
    };
    for (const auto& [key, value, on] : cases) {
        Options o = loaded(std::string("[OptiBool]\r\n") + key + "=" + value + "\r\n");
        EXPECT_EQ(o.isOn(key), on) << key << "=" << value;
    }
    // Words and empty values leave the pair as it was.
    for (const char* value : {"true", "yes", ""}) {
        Options o;
        // A new model has cdmus off, so it is turned on first; otherwise a reset to the start
        // state would look the same as a value left alone.
        o.setOn("cdmus", true);
        prefs::loadPreferences(o, dir.write("p.vtr", std::string("[OptiBool]\r\ncdmus=") + value));
        EXPECT_TRUE(o.isOn("cdmus")) << value;
    }
}

TEST_F(PrefsTest, ReadingRulesAndDefaults) {
    EXPECT_EQ(loaded("").text("renmode"), "triHI");
    EXPECT_EQ(loaded("[OptiString]\r\nrenmode=triLOW").text("renmode"), "triLOW");
    EXPECT_EQ(loaded("[OptiString]\r\nrenmode=BILOW").text("renmode"), "biLOW"); // unchanged

    // Only the exact lower-case word "true", used below, selects the other key set; a capital
    // letter, a 1 or an empty value does not.
    for (const char* v : {"True", "1", ""})
        EXPECT_FALSE(loaded(std::string("[Keys]\r\nFORCSBINDS=") + v).counterStrikeKeys());
    Options cs = loaded("[Keys]\r\nFORCSBINDS=true\r\nslot6=F2\r\n");
    EXPECT_TRUE(cs.counterStrikeKeys());
    EXPECT_EQ(cs.keyText("slot6"), "F2");
    EXPECT_EQ(cs.keyText("slot7"), ""); // the file's keys replace the set's
    // Whether a key is enabled follows from the chosen set and not from its text: slot7 is enabled
    // although the file left it empty.
    EXPECT_TRUE(cs.isKeyEnabled(findKey("slot7")));
    EXPECT_FALSE(cs.isKeyEnabled(findKey("quit")));

    // The section matters as well as the key. The rate counts only under OptiString, so the 3000
    // under NetString is passed over and, standing alone, leaves the default 3500.
    EXPECT_EQ(loaded("[NetString]\r\nrate=3000\r\n[OptiString]\r\nrate=2000").text("rate"), "2000");
    EXPECT_EQ(loaded("[NetString]\r\nrate=3000").text("rate"), "3500");
    EXPECT_EQ(loaded("[NetString]\r\nlatency=-1").text("latency"), "-600");
    // For speed it is the other way round: NetString gives the value and the 5 under OptiString is
    // ignored.
    EXPECT_EQ(loaded("[NetString]\r\nspeed=100\r\n[OptiString]\r\nspeed=5").text("speed"), "100");

    // Levels are held within 1 to 9, so 15 becomes 9 and 0 becomes 1; text that is no number falls
    // back to 4.
    const std::pair<const char*, int> levels[] = {{"15", 9}, {"0", 1}, {"abc", 4}, {"7", 7}};
    for (const auto& [v, level] : levels)
        EXPECT_EQ(loaded(std::string("[Mouse]\r\nsens=") + v).level(findOption("sens")), level);
    EXPECT_EQ(loaded("[Mouse]\r\nm_forward=abc").text("m_forward"), "1");
    // Hexadecimal input is accepted but kept as decimal text, 0x10 becoming 16.
    EXPECT_EQ(loaded("[Mouse]\r\nm_forward=0x10").text("m_forward"), "16");

    // Old files keep "Mouse strafe" under m_strafe, which then holds the sensitivity text.
    int strafe = findOption("m_strafe", Kind::Flag);
    // Without lookstrafe the flag is taken from m_strafe, where 1 means on and a sensitivity such
    // as 0.800 does not. With lookstrafe present that key decides, and m_strafe is left to the
    // text.
    EXPECT_FALSE(loaded("[Mouse]\r\nm_strafe=0.800").isOn(strafe));
    EXPECT_TRUE(loaded("[Mouse]\r\nm_strafe=1").isOn(strafe));
    EXPECT_TRUE(loaded("[Mouse]\r\nm_strafe=0.800\r\nlookstrafe=1").isOn(strafe));
    EXPECT_EQ(loaded("[Mouse]\r\nm_strafe=0.800\r\nlookstrafe=1")
                  .text(findOption("m_strafe", Kind::Text)),
              "0.800");

    Options mouse = loaded("[Mouse]\r\nm_look=0\r\n");
    EXPECT_TRUE(mouse.isEnabled(findOption("m_acenter")));

    Options cmd;
    // The file below has g_type but no g_type_. The text set here must survive that, unlike
    // renmode, which goes to its default when its key is missing.
    cmd.setText("g_type_", "valve");
    prefs::loadPreferences(cmd, dir.write("p.vtr", "[cmd_line]\r\ng_type=1\r\nram=0\r\n"));
    EXPECT_EQ(cmd.text("g_type_"), "valve");
    // The switch read from the file also enables or disables the field that belongs to it:
    // g_type=1 opens g_type_, and ram=0 closes ram_.
    EXPECT_TRUE(cmd.isEnabled(findOption("g_type_")));
    EXPECT_FALSE(cmd.isEnabled(findOption("ram_")));
}

TEST_F(PrefsTest, ScriptLines) {
    using L = std::vector<std::string>;
    // StrNum alone decides how many lines there are. With 3 announced and 2 present the third is
    // empty; with no StrNum, zero or a negative count, str1 is not read at all. Blanks around a
    // value and a pair of enclosing quotes are removed.
    const std::pair<const char*, L> cases[] = {
        {"StrNum=3\r\nstr1=a\r\nstr2=b", {"a", "b", ""}},
        {"str1=a", {}},
        {"StrNum=0\r\nstr1=a", {}},
        {"StrNum=-2\r\nstr1=a", {}},
        {"StrNum=2\r\nstr1=  spaced  \r\nstr2=\"quoted\"", {"spaced", "quoted"}},
    };
    for (const auto& [body, lines] : cases)
        EXPECT_EQ(loaded(std::string("[Script]\r\n") + body).script(), lines) << body;
    // A file cannot make the program build a script without end, nor one that a preferences file
    // could not hold: refused, naming the file and the count, and nothing changes.
    EXPECT_TRUE(loaded("[Script]\r\nStrNum=2147483647").script().empty());
    Options o;
    // The limit is on the total after loading, not on the file alone: 60000 lines here and 40000
    // from the file make exactly 100000, which is still accepted.
    o.setScript(std::vector<std::string>(60000, "echo"));
    std::string half = dir.write("half.vtr", "[Script]\r\nStrNum=40000\r\n");
    ASSERT_TRUE(prefs::loadPreferences(o, half));
    EXPECT_EQ(o.script().size(), 100000u);
    o.setText("gamename", "kept");
    // One more line makes 100001. The file also sets gamename, so the count has to be checked
    // before any option is stored, or the model would be left half loaded.
    Status s = prefs::loadPreferences(o, dir.write("more.vtr", "[NetString]\r\ngamename=x\r\n"
                                                               "[Script]\r\nStrNum=1\r\n"));
    EXPECT_EQ(s.message(), dir.file("more.vtr") + " would give 100001 script lines, more than the "
                                                  "100000 that a file of this program can be read "
                                                  "back with: nothing was changed");
    EXPECT_EQ(o.script().size(), 100000u);
    EXPECT_EQ(o.text("gamename"), "kept");
}

// The lines given one by one are the lines of the list, in order or not, with gaps, a number
// twice and keys that are no script lines.
TEST_F(PrefsTest, ScriptLinesGivenInTurnAreTheList) {
    // The fourth body tests the most at once: the first str1 wins over the later one, STR2 counts
    // as str2, str02 is no script line and str4 is missing, which gives a, b, c, an empty line and
    // e.
    const char* bodies[] = {
        "StrNum=3\r\nstr1=a\r\nstr2=b\r\nstr3=c",
        "StrNum=4\r\nstr1=a\r\nstr2=b",
        "StrNum=4\r\nstr2=b\r\nstr1=a\r\nstr4=d",
        "StrNum=5\r\nstr1=a\r\nstr3=c\r\nstr1=again\r\nSTR2=b\r\nstr02=x\r\nstr5=e",
        "StrNum=3\r\nstr1=a\r\nstr2=b\r\nstr2=again\r\nstr9=far\r\nstr3=c",
        "StrNum=2\r\nstr3=c\r\nstr2=b",
        "StrNum=0\r\nstr1=a",
        "str1=a",
    };
    for (const char* body : bodies) {
        auto file = prefs::openPreferences(dir.write("s.vtr", std::string("[Script]\r\n") + body));
        ASSERT_TRUE(file) << body;
        // The views are kept beyond the callback, so they must stay valid after the walk ends;
        // file has to outlive them.
        std::vector<std::string_view> given;
        prefs::forEachScriptLine(*file, [&](std::string_view line) { given.push_back(line); });
        EXPECT_EQ(given, prefs::scriptLines(*file)) << body;
    }
}

TEST_F(PrefsTest, MissingFileReadsAsEveryKeyMissing) {
    Options o;
    // Each value set here differs from its default, which makes a kept value distinguishable from
    // a reset one. Texts such as fov go back to their defaults, while cdmus and g_type_ keep what
    // the model held.
    o.setOn("cdmus", true);
    o.setText("g_type_", "tfc");
    o.setText("fov", "110");
    o.setOn("FORCSBINDS", true);
    prefs::loadPreferences(o, dir.file("absent.vtr"));
    EXPECT_EQ(o.text("model"), "");
    EXPECT_EQ(o.text("rate"), "3500");
    EXPECT_EQ(o.text("fov"), "90");
    EXPECT_EQ(o.text("Name"), "Ardeen");
    EXPECT_EQ(o.text("renmode"), "triHI");
    // A missing key line clears the binding; it does not bring back the w that a new model has.
    EXPECT_EQ(o.keyText("forward"), "");
    EXPECT_FALSE(o.counterStrikeKeys());
    EXPECT_TRUE(o.isOn("cdmus"));
    EXPECT_EQ(o.text("g_type_"), "tfc");
}

TEST_F(PrefsTest, SaveKeepsWhatTheFileHeldBesides) {
    // The old script has more lines than the new one, one of them spelled Str4 and one, str9,
    // beyond its own StrNum. The keys note and str03 look close to script lines but are none.
    std::string path = dir.write(
        "s.vtr", "[Mine]\r\nx=1\r\n[Script]\r\nStrNum=5\r\nstr1=1\r\nstr2=2\r\nstr3=3\r\nStr4=4\r\n"
                 "note=kept\r\nstr5=5\r\nstr9=9\r\nstr03=x\r\n[Keys]\r\nFORCSBINDS=true\r\n");
    Options o;
    o.setScript({"a", "b"});
    ASSERT_TRUE(prefs::savePreferences(o, path).ok());
    ini::IniFile f(path);
    EXPECT_EQ(f.readString("Mine", "x", ""), "1");
    EXPECT_EQ(f.readInteger("Script", "StrNum", 0), 2);
    // A shorter script leaves none of the longer one's lines behind; the rest stays.
    for (const char* gone : {"str3", "str4", "str5", "str9"})
        EXPECT_FALSE(f.hasKey("Script", gone)) << gone;
    EXPECT_EQ(f.readString("Script", "note", ""), "kept");
    EXPECT_EQ(f.readString("Script", "str03", ""), "x");
    EXPECT_EQ(f.readString("Script", "str2", ""), "b");
    // Saved under "Half-Life keys": the file reads back with that set.
    EXPECT_FALSE(f.hasKey("Keys", "FORCSBINDS"));
    Options back;
    prefs::loadPreferences(back, path);
    EXPECT_EQ(back.script(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PrefsTest, ANewFileIsWrittenInOnePassAsKeyByKeyWritingWouldMakeIt) {
    // The reference result: every key is stored one at a time into an INI file that starts empty,
    // and the text is taken from memory without touching the disk. The single-pass writer must
    // match it byte for byte.
    auto keyByKey = [&](const Options& o) {
        ini::IniFile file(dir.file("absent.vtr"), ini::kOwnFormats);
        EXPECT_TRUE(prefs::storePreferences(o, file).ok());
        return file.serialize();
    };
    Options start;
    Options changed;
    changed.setOn("FORCSBINDS", true);
    changed.setText("Name", "Игрок");
    changed.setText("gamename", "  spaced  ");
    changed.setText("servpass", "\"quoted\"");
    changed.setText("gl_vsync", "1"); // one of the settings saved only when set
    // An empty line, outer blanks and a carriage return inside a line are the values where two
    // ways of writing could most easily differ.
    changed.setScript({"bind \"w\" \"+jump\"", "", " say hi ", "echo line\rbreak"});
    Options wide = changed;
    wide.setText("Name", "名前"); // no place in Windows-1251: the file is UTF-8
    for (const Options* o : {&start, &changed, &wide}) {
        auto made = prefs::newPreferencesFile(*o);
        ASSERT_TRUE(made.ok());
        const std::string& bytes = *made;
        EXPECT_EQ(bytes, keyByKey(*o));
        // And so the save of a file that is not there yet.
        std::string path = dir.file("new.vtr");
        // All three models use the same path, so the file of the round before must go, or the save
        // would update it instead of creating it.
        std::filesystem::remove(path);
        ASSERT_TRUE(prefs::savePreferences(*o, path).ok());
        EXPECT_EQ(test::TempDir::read(path), bytes);
        // And of a file of no bytes, which holds nothing to keep.
        ASSERT_TRUE(prefs::savePreferences(*o, dir.write("empty.vtr", "")).ok());
        EXPECT_EQ(test::TempDir::read(dir.file("empty.vtr")), bytes);
        // A file holding only a byte-order mark or a blank line keeps it.
        for (const std::string kept : {"\xEF\xBB\xBF", "\r\n"}) {
            ASSERT_TRUE(prefs::savePreferences(*o, dir.write("kept.vtr", kept)).ok());
            EXPECT_EQ(test::TempDir::read(dir.file("kept.vtr")).substr(0, kept.size()), kept);
        }
    }
    Options bad;
    bad.setText("m_forward", "x");
    // Building the bytes makes the same integer check as saving to disk, so no partly built file
    // is handed back.
    EXPECT_EQ(prefs::newPreferencesFile(bad).status().message(),
              "'x' is not a valid integer value");
}

// The check comes first because a save replaces a file the user already has: an empty text, a word
// or a fraction must give an error and leave the old bytes untouched.
TEST_F(PrefsTest, ForwardSensitivityMustBeAnIntegerBeforeAnythingIsWritten) {
    std::string path = dir.write("s.vtr", "[Mine]\r\n");
    for (const char* text : {"", "a", "1.5"}) {
        Options o;
        o.setText("m_forward", text);
        auto status = prefs::savePreferences(o, path);
        EXPECT_EQ(status.message(), std::string("'") + text + "' is not a valid integer value");
        EXPECT_EQ(test::TempDir::read(path), "[Mine]\r\n");
    }
    Options hex;
    // The dollar sign marks a hexadecimal number. It passes the check and is written as decimal,
    // $A becoming 10.
    hex.setText("m_forward", "$A");
    ASSERT_TRUE(prefs::savePreferences(hex, path).ok());
    EXPECT_EQ(ini::IniFile(path).readString("Mouse", "m_forward", ""), "10");
}

TEST_F(PrefsTest, ReadOnlyFileIsRefusedAndKeptAsItWas) {
    std::string path = dir.write("ro.vtr", "[Mine]\r\n");
    ::chmod(path.c_str(), 0444);
    Options o;
    EXPECT_EQ(prefs::savePreferences(o, path).message(), "Unable to write to " + path);
    // The refusal must come before the old content is touched, so the bytes are compared as well
    // as the message.
    EXPECT_EQ(test::TempDir::read(path), "[Mine]\r\n");
}

TEST_F(PrefsTest, SavedInTheGameFolderTheFileFollowsNoLinkOutOfIt) {
    std::string game = dir.file("game");
    std::string outside = dir.write("outside", "keep");
    std::string kept = dir.write("game/kept.vtr", "[Mine]\r\n");
    // Relative targets count from the folder the link is in, so this one leads to the file beside
    // the game folder. The messages below name the resolved path, not the text of the link.
    std::filesystem::create_symlink("../outside", dir.file("game/out.vtr"));
    std::filesystem::create_symlink("../nowhere/a.vtr", dir.file("game/none.vtr"));
    std::filesystem::create_symlink("kept.vtr", dir.file("game/in.vtr"));
    // An empty message stands for a save that succeeds, as for the link whose target stays inside
    // the game folder.
    struct Case {
        std::string name, message;
    } cases[] = {
        {"out.vtr", dir.file("game/out.vtr") + " is a link to " + outside +
                        ", outside the game folder: nothing was written"},
        {"none.vtr", dir.file("game/none.vtr") + " is a link to " + dir.file("nowhere/a.vtr") +
                         ", which does not exist: nothing was written"},
        {"in.vtr", ""},
    };
    Options o;
    o.setText("gamename", "Saved");
    TextList script;
    script.push_back("echo hi");
    for (const auto& c : cases) {
        EXPECT_EQ(prefs::savePreferences(o, dir.file("game/" + c.name), game).message(), c.message)
            << c.name;
        // The overload that takes the script separately has to keep to the same link rules.
        EXPECT_EQ(prefs::savePreferences(o, script, dir.file("game/" + c.name), game).message(),
                  c.message)
            << c.name;
    }
    EXPECT_EQ(test::TempDir::read(outside), "keep");
    // A refused save must not create the missing folder that the dangling link points into.
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
    // The save through in.vtr reached the file behind the link.
    EXPECT_EQ(ini::IniFile(kept).readString("NetString", "gamename", ""), "Saved");
    // A link put in the file's place after it was read is refused by the write itself.
    ini::IniFile file(kept, ini::kOwnFormats);
    ASSERT_TRUE(prefs::storePreferences(o, file).ok());
    file.writeString("Mine", "x", "1");
    std::filesystem::remove(kept);
    std::filesystem::create_symlink("../outside", kept);
    // The file was an ordinary one when it was read, so an earlier check would have passed; commit
    // has to look at the path again when it writes.
    EXPECT_EQ(file.commit(game).message(),
              kept + " is a link to " + outside + ", outside the game folder: nothing was written");
    EXPECT_EQ(test::TempDir::read(outside), "keep");
}

} // namespace

namespace {

// Whatever a shared file holds, reading it neither crashes nor hangs.
TEST(PrefsGarbage, AnyBytesReadSafely) {
    vetrano::test::TempDir dir;
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    std::uint32_t seed = 12345;
    // The length is given because the NUL in the middle would otherwise end the string. It counts
    // 25 characters and the closing NUL of the literal, so it must change along with them. The
    // bytes added after it bring in both whole and broken UTF-8 sequences.
    const std::string alphabet =
        std::string("[]=;\"' \t\r\n\0abcStrNum0x$-1", 26) + "\xC3\xA9\xFF\xD0";
    for (int round = 0; round < 100; ++round) {
        std::string bytes;
        for (int i = 0; i < 400; ++i) {
            // The upper bits pick the character, since the low bits of such a generator repeat
            // after a short period.
            seed = seed * 1664525u + 1013904223u;
            bytes += alphabet[(seed >> 16) % alphabet.size()];
        }
        // Random bytes seldom form a valid header, so odd rounds begin with real sections. That
        // takes the reader into a script of 5000 announced lines and puts the garbage among the
        // mouse settings.
        if (round % 2)
            bytes = "[Script]\r\nStrNum=5000\r\n[Mouse]\r\n" + bytes;
        std::string path = dir.write("g.vtr", bytes);
        vetrano::options::Options o;
        vetrano::prefs::loadPreferences(o, path);
        vetrano::ini::IniFile f(path);
        f.writeString("Z", "k", "v");
        f.eraseSection("Script");
        EXPECT_TRUE(f.commit().ok());
        // The alphabet has no Z, so this section can only come from the write above, which must
        // survive whatever surrounds it.
        EXPECT_EQ(vetrano::ini::IniFile(path).readString("Z", "k", ""), "v");
    }
}

} // namespace
