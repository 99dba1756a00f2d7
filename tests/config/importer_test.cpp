// SPDX-License-Identifier: GPL-3.0-or-later
// Importing console configs into the options.
#include "config/importer.h"

#include "common/text.h"
#include "config/generator.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

using namespace vetrano;
using options::findKey;
using options::findOption;
using options::Options;

namespace {

std::vector<std::string> made(Options& o) { return config::makeConfig(o, true).lines; }

// Imports the config made from `o` (and, when asked, saved with its footer) into the start values.
Options imported(const std::vector<std::string>& lines, bool withFooter) {
    auto all = lines;
    if (withFooter) {
        auto footer = config::footerBlock();
        all.insert(all.end(), footer.begin(), footer.end());
        all.insert(all.end(), footer.begin(), footer.end()); // saved twice
    }
    Options back;
    config::importConfig(text::joinCrLf(all), back);
    return back;
}

TEST(Importer, TheConfigMadeAgainFromAnImportIsTheSame) {
    const std::vector<std::pair<const char*, std::function<void(Options&)>>> cases = {
        {"start values", [](Options&) {}},
        {"Counter-Strike keys", [](Options& o) { o.setOn("FORCSBINDS", true); }},
        {"Counter-Strike keys, drop bound",
         [](Options& o) {
             o.setOn("FORCSBINDS", true);
             o.setKeyText(findKey("drop"), "g");
             o.setKeyText(findKey("flash"), "");
         }},
        {"empty key boxes",
         [](Options& o) {
             for (const char* k : {"forward", "jump", "fire1", "console", "cancel", "drop"})
                 o.setKeyText(findKey(k), "");
         }},
        {"two actions on one key",
         [](Options& o) { o.setKeyText(findKey("jump"), o.keyText(findKey("forward"))); }},
        {"biLOW", [](Options& o) { o.setText("renmode", "biLOW"); }},
        {"biHI", [](Options& o) { o.setText("renmode", "biHI"); }},
        {"triLOW", [](Options& o) { o.setText("renmode", "triLOW"); }},
        {"triHI", [](Options& o) { o.setText("renmode", "triHI"); }},
        {"states turned",
         [](Options& o) {
             for (const char* id : {"mus", "render", "invert", "m_look", "asave", "game_t",
                                    "renmod", "dith", "cdmus", "local", "FORCSBINDS"})
                 o.setOn(id, !o.isOn(id));
             o.setLevel(findOption("sens"), 9);
             o.setText("specpass", "spy");
             o.setText("servpass", "");
         }},
        {"a script with quotes and blanks",
         [](Options& o) {
             o.setScript({"bind \"x\" \"say hello; wave\"", "   alias  a  \"b; c\"  ", "",
                          "echo \"odd", " ", "// a comment; bind y z", "fps_max 99",
                          "// +> multiplayer section", "unbindall"});
         }},
        {"an empty script", [](Options& o) { o.setScript({}); }},
        {"texts over their boxes' limits",
         [](Options& o) {
             o.setText("Name", std::string(120, 'n'));
             o.setText("gamename", "a very long player name, longer than twenty");
             o.setText("servername", "Host \"quoted\"; and more");
             o.setKeyText(findKey("use"), "KP_ENTER");
         }},
    };
    for (const auto& [name, prepare] : cases) {
        Options o;
        prepare(o);
        auto lines = made(o);
        for (bool withFooter : {false, true}) {
            Options back = imported(lines, withFooter);
            EXPECT_EQ(made(back), lines) << name << (withFooter ? ", saved" : "");
            EXPECT_EQ(back.script(), o.script()) << name;
        }
    }
}

// A config.cfg as the game writes it: LF line ends, the two comments, every bind, every saved
// variable, setinfo, +mlook and the exec of userconfig.cfg.
constexpr std::string_view kGameConfig =
    "// This file is overwritten whenever you change your user settings in the game.\n"
    "// Add custom configurations to the file \"userconfig.cfg\".\n"
    "\n"
    "unbindall\n"
    "bind \"TAB\" \"+showscores\"\n"
    "bind \"1\" \"slot1\"\n"
    "bind \"6\" \"slot6\"\n"
    "bind \"w\" \"+forward\"\n"
    "bind \"KP_ENTER\" \"say hi\"\n"
    "bind \"MOUSE1\" \"+attack\"\n"
    "bind \"MWHEELUP\" \"invprev\"\n"
    "_cl_autowepswitch \"1\"\n"
    "fps_max \"100\"\n"
    "gl_texturemode \"GL_LINEAR_MIPMAP_LINEAR\"\n"
    "m_pitch \"0.022000\"\n"
    "name \"Player\"\n"
    "sensitivity \"3\"\n"
    "setinfo \"_vgui_menus\" \"1\"\n"
    "+mlook\n"
    "exec userconfig.cfg\n";

TEST(Importer, AGameWrittenConfigFillsThePagesAndTheScript) {
    Options o;
    auto result = config::importConfig(kGameConfig, o);
    EXPECT_TRUE(o.counterStrikeKeys()); // slot6 is a Counter-Strike key
    EXPECT_EQ(o.keyText("stat"), "TAB");
    EXPECT_EQ(o.keyText("slot1"), "1");
    EXPECT_EQ(o.keyText("slot6"), "6");
    EXPECT_EQ(o.keyText("forward"), "w");
    EXPECT_EQ(o.keyText("fire1"), "MOUSE1");
    EXPECT_EQ(o.keyText("preweap"), "MWHEELUP");
    EXPECT_EQ(o.keyText("jump"), ""); // no bind: an empty box
    EXPECT_EQ(o.keyText("ammo1"), "");
    EXPECT_EQ(o.text("speed"), "100");
    EXPECT_EQ(o.text("renmode"), "triHI");
    EXPECT_FALSE(o.isOn("invert"));
    EXPECT_EQ(o.text("m_pitch"), "0.022000"); // both of the generator's lines take the value
    EXPECT_EQ(o.text("gamename"), "Player");
    EXPECT_EQ(o.level(findOption("sens")), 3);
    EXPECT_TRUE(o.isOn("m_look"));
    EXPECT_FALSE(o.isOn("asave"));
    EXPECT_EQ(o.text("Name"), "Ardeen"); // no author line: the author stays
    EXPECT_EQ(o.script(),
              (std::vector<std::string>{"bind \"KP_ENTER\" \"say hi\"", "_cl_autowepswitch \"1\"",
                                        "setinfo \"_vgui_menus\" \"1\""}));
    EXPECT_EQ(result.setOnPages, 12u);
    EXPECT_EQ(result.toScript, 3u);
}

TEST(Importer, TheNoteNamesTheCodePageAndEveryLineNotShownAsItWas) {
    const auto read = [](std::string_view page) { return "Read as " + std::string(page) + "."; };
    const std::string unbindall = "Left out \"unbindall\": the config writes its own.";
    const std::string headings = "Left out the headings and the footer of a config made by this "
                                 "program: the config writes its own.";
    Options made;
    made.setScript({"echo hi"});
    auto saved = config::makeConfig(made, true).lines;
    for (const auto& line : config::footerBlock())
        saved.push_back(line);
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {std::string(kGameConfig),
         {read("UTF-8"), unbindall,
          "Left out \"exec userconfig.cfg\": the game runs userconfig.cfg itself.",
          "Left out the game's header lines: the game writes them again."}},
        {text::joinCrLf(saved), {read("UTF-8"), unbindall, headings}},
        // The first bind in the file takes the box, as the game's first key would show.
        {"bind \"ENTER\" \"+attack\"\nbind \"MOUSE1\" \"+attack\"\nbind \"x\" \"+attack\"\n"
         "bind \"k\" \"+jump\"\nbind \"k\" \"+duck\"\n",
         // Without unbindall the jump box keeps its own key, which still jumps.
         {read("UTF-8"), "Duck: k kept in the script.", "Jump: k kept in the script.",
          "Fire: ENTER; MOUSE1, x kept in the script."}},
        {"name \"Jo\xE3o\"\nbind \"F5\" \"say Ol\xE1 pessoal\"\n", {read("Windows-1252")}},
        // The game stops reading at a NUL byte; one that only ends the file hides nothing.
        {std::string("name \"Bob\"\n\0bind \"F6\" \"quit\"\n", 29),
         {read("UTF-8"), "Left out the lines after a NUL byte: the game reads no further."}},
        {std::string("name \"Bob\"\n\0\r\n", 14), {read("UTF-8")}},
    };
    for (const auto& [config, notes] : cases) {
        Options o;
        EXPECT_EQ(config::importConfig(config, o).notes, notes) << config;
    }
}

TEST(Importer, NothingAfterANulByteIsTaken) {
    Options o;
    auto result = config::importConfig(
        std::string("name \"Bob\"\n\0bind \"F6\" \"quit\"\nname \"Eve\"\n", 40), o);
    EXPECT_EQ(o.text("gamename"), "Bob");
    EXPECT_TRUE(o.script().empty());
    EXPECT_EQ(result.setOnPages, 1u);
    EXPECT_EQ(result.toScript, 0u);
}

TEST(Importer, ConfigsInOtherCodePagesComeBackUnchanged) {
    Options latin;
    auto result =
        config::importConfig("name \"Jo\xE3o\"\nbind \"F5\" \"say Ol\xE1 pessoal\"\n", latin);
    EXPECT_EQ(result.codePage, codepage::CodePage::Windows1252);
    EXPECT_EQ(latin.text("gamename"), "João");
    EXPECT_EQ(latin.script(), std::vector<std::string>{"bind \"F5\" \"say Olá pessoal\""});

    const std::string chinese = "// 小明的设置\nbind \"F5\" \"say 大家好，跳蹲练习开始了\"\n"
                                "bind \"F6\" \"say_team 我去炸弹点，请掩护我\"\n";
    Options o;
    result = config::importConfig(*codepage::encode(chinese, codepage::CodePage::Gb18030), o);
    EXPECT_EQ(result.codePage, codepage::CodePage::Gb18030);
    EXPECT_EQ(o.script(), (std::vector<std::string>{
                              "// 小明的设置", "bind \"F5\" \"say 大家好，跳蹲练习开始了\"",
                              "bind \"F6\" \"say_team 我去炸弹点，请掩护我\""}));
    // The made config writes them in UTF-8, as the game reads them.
    auto lines = config::makeConfig(o, true).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "bind \"F5\" \"say 大家好，跳蹲练习开始了\""),
              lines.end());
}

TEST(Importer, ReadsTheTextTheGamesWay) {
    Options o;
    // ';' splits outside quotes only, also inside a // comment; LF and CR LF end a line.
    auto r = config::importConfig("bind \"x\" \"+jump;+duck\"; fps_max 99\n"
                                  "// note; sensitivity 5\r\n"
                                  "BIND \"e\" \"+USE\"\n",
                                  o);
    EXPECT_EQ(o.text("speed"), "99");
    EXPECT_EQ(o.level(findOption("sens")), 5);
    EXPECT_EQ(o.keyText("use"), "e");
    EXPECT_EQ(o.script(), (std::vector<std::string>{"bind \"x\" \"+jump;+duck\"", "// note"}));
    EXPECT_EQ(r.loneCarriageReturns, 0u);

    // A CR alone ends no line for the game: the lines around it are one command, a blank
    // between them. This bind has five arguments, so it binds nothing, and the box keeps its key.
    Options joined;
    r = config::importConfig("bind \"e\" \"+use\"\rfps_max 99\r", joined);
    EXPECT_EQ(joined.keyText("use"), Options().keyText("use"));
    EXPECT_EQ(joined.text("speed"), Options().text("speed"));
    EXPECT_EQ(joined.script(), (std::vector<std::string>{"bind \"e\" \"+use\" fps_max 99"}));
    EXPECT_EQ(r.loneCarriageReturns, 2u);

    // Outside quotes each of { } ( ) ' , : is a word of its own, and a variable takes the first.
    Options split;
    config::importConfig("name John:Doe\nmodel \"gsg9:x\"\nsensitivity 7,5\n", split);
    EXPECT_EQ(split.text("gamename"), "John");
    EXPECT_EQ(split.text("model"), "gsg9:x");
    EXPECT_EQ(split.level(findOption("sens")), 7);
    EXPECT_EQ(config::consoleWords("bind x say://no"),
              (std::vector<std::string>{"bind", "x", "say", ":"}));
    EXPECT_EQ(config::consoleWords("a{b}(c)'d,e"),
              (std::vector<std::string>{"a", "{", "b", "}", "(", "c", ")", "'", "d", ",", "e"}));

    // Windows-1251 text reads as the INI files do.
    Options cyrillic;
    config::importConfig("name \"\xC8\xE3\xF0\xEE\xEA\"\r\n", cyrillic);
    EXPECT_EQ(cyrillic.text("gamename"), "Игрок");
}

TEST(Importer, AConfigThatWouldGiveAScriptNoPreferencesFileReadsBackIsRefused) {
    test::TempDir dir;
    std::string lines;
    for (int i = 0; i <= 100000; ++i)
        lines += "echo " + std::to_string(i) + "\n";
    // Windows-1251 letters take two bytes each once the text is UTF-8.
    std::string cyrillic = "say \"" + std::string(34 << 20, '\xC0') + "\"\n";
    struct Case {
        std::string file, bytes, message;
    } cases[] = {
        {"many.cfg", lines,
         " would give 100001 script lines, more than the 100000 that a file of "
         "this program can be read back with: nothing was changed"},
        {"long.cfg", cyrillic,
         " would give a file of 71368724 bytes, more than the 67108864 "
         "that this program reads: nothing was changed"},
    };
    for (const auto& c : cases) {
        Options o;
        o.setText("gamename", "kept");
        std::string path = dir.write(c.file, c.bytes);
        auto imported = config::importConfigFile(path, o);
        EXPECT_FALSE(imported);
        EXPECT_EQ(imported.status().message(), path + c.message);
        EXPECT_EQ(o.text("gamename"), "kept");
        EXPECT_TRUE(o.script().empty());
    }
}

TEST(Importer, LaterLinesWinAsTheyDoInTheGame) {
    Options o;
    config::importConfig("m_filter \"2\"\n" // no state of the option: to the script
                         "m_filter \"1\"\n" // after a script line of its variable: too
                         "bind \"w\" \"+jump\"\n"
                         "bind \"w\" \"+forward\"\n" // a second bind of the key
                         "fps_max 90\nfps_max 80\n"  // a second value
                         "unbindall\n"               // the binds before it leave nothing behind
                         "bind \"q\" \"lastinv\"\n",
                         o);
    EXPECT_EQ(o.keyText("jump"), "");
    EXPECT_EQ(o.keyText("forward"), "");
    EXPECT_EQ(o.keyText("lastweap"), "q");
    EXPECT_EQ(o.text("speed"), "90");
    EXPECT_EQ(o.script(),
              (std::vector<std::string>{"m_filter \"2\"", "m_filter \"1\"", "fps_max 80"}));
    // Unless something run between them may have used them: then the unbindall stays a line.
    Options ran;
    config::importConfig("alias go \"bind x jump\"\nbind \"w\" \"+jump\"\ngo\nunbindall\n"
                         "bind \"q\" \"lastinv\"\n",
                         ran);
    EXPECT_EQ(ran.keyText("jump"), "w");
    EXPECT_EQ(ran.keyText("lastweap"), "");
    EXPECT_EQ(ran.script(), (std::vector<std::string>{"alias go \"bind x jump\"", "go", "unbindall",
                                                      "bind \"q\" \"lastinv\""}));
    // A key or value the config could not write back as it stands stays in the script as it is.
    Options odd;
    config::importConfig(std::string("bind \"\x02\" \"load quick\"\nbind \"\" \"+jump\"\n"
                                     "name \"a\x01b\"\n"),
                         odd);
    EXPECT_EQ(odd.keyText("q_load"), Options().keyText("q_load"));
    EXPECT_EQ(odd.keyText("jump"), Options().keyText("jump"));
    EXPECT_EQ(odd.script(), (std::vector<std::string>{"bind \"\x02\" \"load quick\"",
                                                      "bind \"\" \"+jump\"", "name \"a\x01b\""}));

    // The launch switches and other options the config does not name keep their values.
    Options before;
    before.setOn("3dfx", false);
    config::importConfig("fps_max 90\n", before);
    EXPECT_FALSE(before.isOn("3dfx"));
    EXPECT_EQ(before.text("gamma"), "4");
}

} // namespace

namespace {

TEST(Importer, AFileChangesOnlyTheBindsItMakesUnlessItUnbindsAll) {
    Options o;
    o.setKeyText(findKey("fire2"), "MOUSE2");
    o.setKeyText(findKey("use"), "e");
    o.setKeyText(findKey("reload"), "r");
    // No unbindall: the binds it makes, and the box whose key now runs something else emptied.
    config::importConfig("bind \"f\" \"+use\"\nbind \"r\" \"say hi\"\n", o);
    EXPECT_EQ(o.keyText("use"), "e") << "still uses: f goes to the script";
    EXPECT_EQ(o.keyText("reload"), "");
    EXPECT_EQ(o.keyText("fire2"), "MOUSE2");
    EXPECT_EQ(o.keyText("jump"), Options().keyText("jump"));
    EXPECT_EQ(o.script(),
              (std::vector<std::string>{"bind \"f\" \"+use\"", "bind \"r\" \"say hi\""}));
    // A box whose key the file binds again anyway takes the file's key.
    config::importConfig("bind \"e\" \"+reload\"\nbind \"g\" \"+use\"\n", o);
    EXPECT_EQ(o.keyText("reload"), "e");
    EXPECT_EQ(o.keyText("use"), "g");
    // With unbindall every box it binds no key to is empty.
    config::importConfig("unbindall\nbind \"f\" \"+use\"\n", o);
    EXPECT_EQ(o.keyText("use"), "f");
    EXPECT_EQ(o.keyText("fire2"), "");
    EXPECT_EQ(o.keyText("jump"), "");
}

TEST(Importer, AFileImportedOverTheScriptTakesOutOnlyTheLinesItUndoes) {
    Options o;
    o.setScript({"sensitivity \"2.1\"", "bind \"x\" \"say hi\"", "alias go \"+jump\"",
                 "alias stay \"+duck\"", "echo hello", "fps_max 90; bind \"y\" \"+duck\""});
    config::importConfig("sensitivity \"4\"\nbind \"x\" \"say bye\"\nalias GO \"+use\"\n", o);
    const auto& script = o.script();
    // The file sets sensitivity, binds x and makes go again: those earlier lines would undo it.
    EXPECT_EQ(std::vector<std::string>(script.begin(), script.begin() + 3),
              (std::vector<std::string>{"alias stay \"+duck\"", "echo hello",
                                        "fps_max 90; bind \"y\" \"+duck\""}));
    EXPECT_EQ(std::count(script.begin(), script.end(), "sensitivity \"2.1\""), 0);
    EXPECT_EQ(std::count(script.begin(), script.end(), "bind \"x\" \"say hi\""), 0);
    EXPECT_EQ(std::count(script.begin(), script.end(), "alias go \"+jump\""), 0);

    // After the file's unbindall no earlier bind is left, and the rest stays.
    config::importConfig("unbindall\n", o);
    EXPECT_EQ(std::count(script.begin(), script.end(), "echo hello"), 1);
    EXPECT_EQ(std::count(script.begin(), script.end(), "fps_max 90; bind \"y\" \"+duck\""), 0);
}

} // namespace
