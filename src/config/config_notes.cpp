// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on today's game, one row per name.
#include "config/config_notes.h"

#include "common/name_index.h"
#include "common/text.h"
#include "common/translate.h"
#include "config/console_reader.h"
#include "config/saved_variables.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vetrano::config {

namespace {

using V = Verdict;

// One row ties a name to its class and its note. The last two members count only together: saidOf
// looks at whether counterStrikeText is empty, so a Counter-Strike class given without a text
// would never be used. A row without them reads the same in every mod.
struct Row {
    std::string_view name;
    Verdict verdict;
    // Source text, still untranslated; translated() turns it into the chosen language when a note
    // is made. It may be empty where the class says enough: default_fov has no text here, and
    // outside Counter-Strike its note as a saved variable gains no extra sentence.
    std::string_view text;
    // In Counter-Strike, where the game treats it otherwise.
    Verdict counterStrikeVerdict = V::Works;
    // Empty means that Counter-Strike treats the name as the plain columns say.
    std::string_view counterStrikeText = {};
};

// The opening sentence of the note on any saved variable; noteOf puts a Saved row's own text after
// it. QT_TRANSLATE_NOOP only marks a text for the translators and yields it unchanged, so the
// tables can stay constexpr. The context "Check" has to be the same one that the lookups through
// i18n::local pass.
constexpr std::string_view kSaved = QT_TRANSLATE_NOOP(
    "Check", "config.cfg sets it again at start, after this config: the value here loses unless "
             "the config runs from userconfig.cfg.");
// Goes with class Works. If such a name were also in the saved table, saidOf would count it as
// saved and noteOf would leave this sentence out, so the two can't contradict each other in one
// note.
constexpr std::string_view kNotStored =
    QT_TRANSLATE_NOOP("Check", "Not stored in config.cfg, so the value here holds.");
constexpr std::string_view kRemoved = QT_TRANSLATE_NOOP("Check", "The game ignores the line.");
// Shared by settings that need a loaded map. Two of those rows, mp_falldamage and mp_forcerespawn,
// replace both class and text in Counter-Strike, where the advice about listenserver.cfg would not
// help.
constexpr std::string_view kServerCode = QT_TRANSLATE_NOOP(
    "Check", "It does not exist until a map is loaded, so it is dropped at start. It belongs in "
             "listenserver.cfg in the mod folder, which a server you host runs on every map.");
constexpr std::string_view kServer =
    QT_TRANSLATE_NOOP("Check", "It changes nothing on a server you join.");
constexpr std::string_view kCounterStrikeHas =
    QT_TRANSLATE_NOOP("Check", "Half-Life deathmatch only: Counter-Strike has no such setting.");

// Variables and commands the game treats in a way worth telling. A variable the game saves needs
// no row: the saved table gives its class, and a row of class Saved adds a sentence to the note.
constexpr std::array kRows = {
    Row{"unbindall", V::Works,
        QT_TRANSLATE_NOOP(
            "Check",
            "Run from userconfig.cfg it also wipes the binds made in the game's own key menu.")},
    Row{"bgmvolume", V::Saved,
        QT_TRANSLATE_NOOP("Check", "0 pauses the music track, anything else resumes it; the music "
                                   "volume is MP3Volume (0 to 1).")},
    Row{"precache", V::Unknown, kRemoved},
    Row{"vid_d3d", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "Direct3D was removed from the game: the line is ignored.")},
    Row{"gl_smoothmodels", V::Unknown, kRemoved},
    Row{"s_reverb", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "The room effects are turned off with room_off 1.")},
    Row{"cl_gibcount", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "Exists only in Team Fortress Classic.")},
    Row{"cl_giblife", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "Exists only in Team Fortress Classic.")},
    Row{"sv_challengetime", V::Unknown, kRemoved},
    Row{"pushlatency", V::Unknown, kRemoved},
    Row{"cl_rate", V::Unknown,
        QT_TRANSLATE_NOOP(
            "Check",
            "A command of old builds: the rate is rate (a server keeps it within 1000 to 100000), "
            "which the game saves and sets again at start.")},
    Row{"spectator", V::Unknown, kRemoved},
    Row{"cl_spectator_password", V::Unknown, kRemoved},
    Row{"_windowed_mouse", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "The mouse is kept in the window by cl_mousegrab.")},
    Row{"r_mmx", V::NoEffect,
        QT_TRANSLATE_NOOP("Check", "Used by the software renderer only, not by OpenGL.")},
    Row{"gl_playermip", V::NoEffect,
        QT_TRANSLATE_NOOP("Check", "Today's renderer does not use it.")},
    Row{"s_a3d", V::NoEffect,
        QT_TRANSLATE_NOOP("Check", "A3D sound was removed from the game in 2013.")},
    Row{"s_eax", V::NoEffect,
        QT_TRANSLATE_NOOP("Check", "EAX sound was removed from the game in 2013.")},
    Row{"v_kickpitch", V::NoEffect, QT_TRANSLATE_NOOP("Check", "Today's game does not use it.")},
    Row{"v_kickroll", V::NoEffect, QT_TRANSLATE_NOOP("Check", "Today's game does not use it.")},
    Row{"host_speeds", V::Works,
        QT_TRANSLATE_NOOP(
            "Check", "Prints the time of each frame's parts, not a frame counter: the counter is "
                     "cl_showfps 1.")},
    Row{"gl_zmax", V::Forced,
        QT_TRANSLATE_NOOP("Check", "Replaced by the server's sv_zmax on every map.")},
    Row{"r_dynamic", V::Forced, QT_TRANSLATE_NOOP("Check", "Set to 1 in multiplayer.")},
    Row{"chase_active", V::Forced, QT_TRANSLATE_NOOP("Check", "Set to 0 in multiplayer.")},
    Row{"deathmatch", V::Forced,
        QT_TRANSLATE_NOOP("Check", "Follows maxplayers: the game sets it itself.")},
    Row{"coop", V::Forced,
        QT_TRANSLATE_NOOP(
            "Check",
            "Stock Half-Life has no co-op rules: it falls back to the single-player rules.")},
    Row{"fov", V::ServerCode,
        QT_TRANSLATE_NOOP(
            "Check",
            "A command, not a setting: dropped at start, before a map runs; once connected it "
            "works only with cheats on in Half-Life and is ignored in Counter-Strike. The field "
            "of view is default_fov, which the game saves and Counter-Strike locks to 90.")},
    Row{"default_fov",
        V::Saved,
        {},
        V::Forced,
        QT_TRANSLATE_NOOP("Check", "Counter-Strike locks it to 90.")},
    Row{"lightgamma", V::Works,
        QT_TRANSLATE_NOOP(
            "Check", "Not stored in config.cfg, so the value here holds; Counter-Strike forces it "
                     "to 2.5."),
        V::Forced,
        QT_TRANSLATE_NOOP("Check", "Counter-Strike forces it to 2.5: the value here has no "
                                   "effect.")},
    Row{"brightness", V::Saved,
        QT_TRANSLATE_NOOP("Check", "0 to 2, and 2 is the multiplayer maximum.")},
    Row{"r_drawviewmodel", V::Works,
        QT_TRANSLATE_NOOP("Check", "0 hides the weapon in the player's hands."), V::Forced,
        QT_TRANSLATE_NOOP("Check",
                          "Counter-Strike locks it to 1: it is set back when the console closes.")},
    Row{"cl_nodelta", V::Works, QT_TRANSLATE_NOOP("Check", "1 turns delta compression off.")},
    Row{"model", V::Saved,
        QT_TRANSLATE_NOOP("Check", "Counter-Strike ignores it: the team class chooses the model.")},
    Row{"nosound", V::Works, kNotStored},
    Row{"gl_cull", V::Works, kNotStored},
    Row{"cl_solid_players", V::Works, kNotStored},
    Row{"hud_drawhistory_time", V::Works, kNotStored},
    Row{"hud_saytext_time", V::Works, kNotStored},
    Row{"clientport", V::Works, kNotStored},
    Row{"cl_gaitestimation", V::Works, kNotStored},
    Row{"cl_pitchup", V::Works, kNotStored},
    Row{"cl_pitchdown", V::Works,
        QT_TRANSLATE_NOOP("Check", "Not stored in config.cfg, so the value here holds; "
                                   "Counter-Strike locks it."),
        V::Forced,
        QT_TRANSLATE_NOOP("Check", "Counter-Strike locks it: the value here has no effect.")},
    Row{"bitmapfonts", V::Works, kNotStored},
    Row{"r_shadows", V::Works, kNotStored},
    Row{"r_mirroralpha", V::Works, kNotStored},
    Row{"decalfrequency", V::ServerCode, kServerCode},
    Row{"mp_allowmonsters", V::ServerCode, kServerCode},
    Row{"mp_flashlight", V::ServerCode, kServerCode},
    Row{"mp_falldamage", V::ServerCode, kServerCode, V::Unknown, kCounterStrikeHas},
    Row{"mp_forcerespawn", V::ServerCode, kServerCode, V::Unknown, kCounterStrikeHas},
    Row{"sv_friction", V::ServerOnly, kServer},
    Row{"sv_gravity", V::ServerOnly,
        QT_TRANSLATE_NOOP("Check", "It changes nothing on a server you join, and is set back to "
                                   "800 on every map.")},
    Row{"hostname", V::ServerOnly,
        QT_TRANSLATE_NOOP("Check", "The game's \"Create Server\" dialog sets it itself.")},
    Row{"port", V::ServerOnly, kServer},
    Row{"mp_footsteps", V::ServerOnly, kServer},
    Row{"pausable", V::ServerOnly, QT_TRANSLATE_NOOP("Check", "Counter-Strike sets 0.")},
    Row{"sv_cheats", V::ServerOnly, kServer},
    Row{"sv_lan", V::ServerOnly,
        QT_TRANSLATE_NOOP("Check", "The game's \"Create Server\" dialog sets it itself.")},
    Row{"password", V::Range,
        QT_TRANSLATE_NOOP(
            "Check",
            "The password sent when joining any server; a server you host takes sv_password.")},
    Row{"+mlook", V::Forced,
        QT_TRANSLATE_NOOP(
            "Check",
            "The game turns mouse look on itself at every start: it cannot be turned off from a "
            "config.")},
    Row{"autosave", V::Range,
        QT_TRANSLATE_NOOP("Check",
                          "Saves at once if a single-player game runs; at start nothing happens.")},
};

// Rows that name commands, not variables.
constexpr std::array<std::string_view, 4> kCommands = {"unbindall", "+mlook", "autosave", "fov"};

// A value outside [low, high] adds this note to the variable's own.
struct ValueRule {
    // The name as the table spells it. Names from a config are compared with it through
    // sameConsoleName, not with ==.
    std::string_view name;
    // Both ends belong to the range, as valueNoteOf compares with < and >: gamma 1.8 and gamma 3.0
    // give no note, gamma 3.1 does.
    double low, high;
    // The class of the note for a value outside the range. It need not be Range: cl_cmdrate uses
    // Works, because a low value is still taken and the note is only advice.
    Verdict verdict;
    std::string_view text;
};

// Infinity leaves one side of a range open, since no finite number lies beyond it: with low at
// -kNone, brightness is checked against 2.0 only, and gl_max_size with high at kNone against 256
// only.
constexpr double kNone = std::numeric_limits<double>::infinity();

// valueNoteOf returns at the first rule whose name matches and whose range the value leaves, so
// two rules for one name would never both be reported. A rule stands apart from the rows above:
// gamma has a rule here and no row there.
constexpr std::array kValueRules = {
    ValueRule{"gamma", 1.8, 3.0, V::Range,
              QT_TRANSLATE_NOOP("Check", "The game keeps gamma within 1.8 to 3.0: a value "
                                         "outside ends at the nearer end.")},
    ValueRule{"lightgamma", 1.8, 3.0, V::Range,
              QT_TRANSLATE_NOOP("Check", "The game keeps it within 1.8 to 3.0.")},
    ValueRule{"brightness", -kNone, 2.0, V::Range,
              QT_TRANSLATE_NOOP("Check", "Above 2 is cut to 2 in multiplayer: 2 is the maximum.")},
    ValueRule{"fps_max", -kNone, 100.0, V::Range,
              QT_TRANSLATE_NOOP("Check",
                                "Above 100 needs fps_override 1, here or already in the game's "
                                "settings; gl_vsync 1 caps the frame rate at 100 as well.")},
    ValueRule{"gl_max_size", 256.0, kNone, V::Range,
              QT_TRANSLATE_NOOP("Check", "Below 256 is forced back to 256 in multiplayer.")},
    ValueRule{"cl_updaterate", -kNone, 102.0, V::Range,
              QT_TRANSLATE_NOOP("Check", "Servers send 102 updates a second at most: a higher "
                                         "value is cut to the server's.")},
    ValueRule{
        "cl_cmdrate", 60.0, kNone, V::Works,
        QT_TRANSLATE_NOOP("Check", "Below 60 is low for today's servers: 100 to 105 is usual.")},
};

// A row for the command a key is bound to. The command may have several words, and bindNote
// matches it word by word and in full, so "quit confirm" does not cover a bare quit.
struct BindRow {
    std::string_view command;
    Verdict verdict;
    std::string_view text;
};

// More than a note: isCounterStrikeCommand picks its commands by comparing a row's text with this
// one. A Counter-Strike command given another wording in kBindRows would drop out of that list.
constexpr std::string_view kCounterStrike =
    QT_TRANSLATE_NOOP("Check", "A Counter-Strike command: Half-Life itself does not know it.");

// bindRowWords keeps a list in the same order as these rows, and bindNote uses one index for both.
// The words are made from this table, so adding or moving rows keeps the two in step.
constexpr std::array kBindRows = {
    BindRow{"dropitems", V::Unknown, QT_TRANSLATE_NOOP("Check", "The command is drop.")},
    BindRow{"quit confirm", V::Works,
            QT_TRANSLATE_NOOP("Check", "The game's own bind is quit prompt: an argument may open "
                                       "the game's quit question instead of quitting.")},
    BindRow{"buyequip", V::Range,
            QT_TRANSLATE_NOOP("Check", "Opens the equipment menu, not ammunition.")},
    BindRow{"buy", V::Works, kCounterStrike},
    BindRow{"buyammo1", V::Works, kCounterStrike},
    BindRow{"buyammo2", V::Works, kCounterStrike},
    BindRow{"radio1", V::Works, kCounterStrike},
    BindRow{"radio2", V::Works, kCounterStrike},
    BindRow{"radio3", V::Works, kCounterStrike},
    BindRow{"chooseteam", V::Works, kCounterStrike},
    BindRow{"nightvision", V::Works, kCounterStrike},
    BindRow{"showbriefing", V::Works, kCounterStrike},
};

// Gives the untranslated name of a class; verdictName looks up its translation.
std::string_view verdictSource(Verdict verdict) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a class added to Verdict but not here.
    switch (verdict) {
    case V::Works:
        return QT_TRANSLATE_NOOP("Check", "works");
    case V::Saved:
        return QT_TRANSLATE_NOOP("Check", "saved by the game");
    case V::Forced:
        return QT_TRANSLATE_NOOP("Check", "forced by the game");
    case V::ServerOnly:
        return QT_TRANSLATE_NOOP("Check", "server only");
    case V::ServerCode:
        return QT_TRANSLATE_NOOP("Check", "server code only");
    case V::NoEffect:
        return QT_TRANSLATE_NOOP("Check", "no effect");
    case V::Unknown:
        return QT_TRANSLATE_NOOP("Check", "unknown today");
    case V::Range:
        return QT_TRANSLATE_NOOP("Check", "clamped or read otherwise");
    case V::BoundTwice:
        return QT_TRANSLATE_NOOP("Check", "key bound twice");
    case V::NeverFires:
        return QT_TRANSLATE_NOOP("Check", "key never fires");
    case V::ConsoleSplit:
        return QT_TRANSLATE_NOOP("Check", "split by the console");
    case V::SetAgain:
        return QT_TRANSLATE_NOOP("Check", "set again");
    case V::Loop:
        return QT_TRANSLATE_NOOP("Check", "runs itself again");
    }
    // Reached only by a value that none of the cases names; the result is then an empty text.
    return {};
}

// The note in the chosen language.
Note translated(Verdict verdict, std::string_view text) {
    // The looked-up text is copied into a string of the note's own, so noteOf can append to it
    // without touching the table or the translation.
    return {verdict, std::string(i18n::local("Check", text))};
}

// Finds the row of a name, or null when there is none. The index is built on the first call, and
// C++ makes that initialization of a local static run once even if several threads arrive
// together.
const Row* rowOf(std::string_view name) {
    static const text::NameIndex<Row> index = [] {
        std::vector<text::NameIndex<Row>::Named> named;
        // The loop must go by reference: the index keeps the address of each row, and kRows lives
        // as long as the program. The address of a loop copy would dangle after its turn.
        for (const auto& row : kRows)
            named.emplace_back(row.name, &row);
        return text::NameIndex<Row>(std::move(named));
    }();
    return index.find(name);
}

} // namespace

std::string_view verdictName(Verdict verdict) {
    return i18n::local("Check", verdictSource(verdict));
}

namespace {

// What noteOf says of a name, before its words are made.
struct Said {
    // Null when the name has no row; verdict and text then keep their defaults and say nothing
    // about the name.
    const Row* row = nullptr;
    Verdict verdict = V::Works;
    std::string_view text;
    bool saved = false; // "saved by the game", the row's text (if any) after it
};

// Gathers what both tables say of a name, without making any strings, so valueNoteOf can ask for
// the class alone. The mod's column is chosen first, because the saved test depends on the
// resulting class. For default_fov that is Saved in Half-Life, but Forced in Counter-Strike, where
// the lock then wins over a place in the saved table.
Said saidOf(std::string_view name, const NoteContext& context) {
    Said said;
    said.row = rowOf(name);
    if (said.row) {
        // Takes class and text from the same column, never one from each. In Counter-Strike,
        // lightgamma becomes Forced with its own text, while brightness, which has no such text,
        // keeps its plain columns.
        bool own = context.counterStrike && !said.row->counterStrikeText.empty();
        said.verdict = own ? said.row->counterStrikeVerdict : said.row->verdict;
        said.text = own ? said.row->counterStrikeText : said.row->text;
    }
    // What the game forces or does not know stays so; anything else it saves is saved.
    said.saved = findSavedVariable(name) &&
                 (!said.row || said.verdict == V::Works || said.verdict == V::Saved);
    return said;
}

} // namespace

// Makes the note on a name alone, whatever its value; valueNoteOf judges the value separately. A
// saved variable needs no row to get a note. The result is empty only when the name is neither
// counted as saved nor has a row.
std::optional<Note> noteOf(std::string_view name, const NoteContext& context) {
    Said said = saidOf(name, context);
    if (said.saved) {
        Note note = translated(V::Saved, kSaved);
        // Only a row of class Saved adds its sentence. A row of class Works on a saved name is
        // passed over, since its text may say that the value holds. The test for an empty text
        // avoids a trailing space, as with default_fov.
        if (said.row && said.verdict == V::Saved && !said.text.empty())
            note.text += " " + std::string(i18n::local("Check", said.text));
        return note;
    }
    // Neither table knows the name. That is not a claim that the game lacks it, so there is no
    // note.
    if (!said.row)
        return std::nullopt;
    return translated(said.verdict, said.text);
}

// Judges a value against the range of its variable. A forced variable is left out first, because
// its value does not count: lightgamma 3.5 gets the range note in Half-Life but none here in
// Counter-Strike. A saved one is still checked, so brightness 2.5 gets a range note besides the
// one from noteOf.
std::optional<Note> valueNoteOf(std::string_view name, std::string_view value,
                                const NoteContext& context) {
    // A value the game forces has no range of its own.
    if (Said said = saidOf(name, context); !said.saved && said.row && said.verdict == V::Forced)
        return std::nullopt;
    for (const auto& rule : kValueRules) {
        if (!sameConsoleName(rule.name, name))
            continue;
        // The result is empty when the text is not a number; such a value gets no range note.
        auto n = text::parseNumber(value);
        // fps_override lifts the limit of fps_max alone: fps_max 250 gets the note without it and
        // none with it. The comparison can be exact because rule.name is the table's own spelling.
        bool lifted = rule.name == "fps_max" && context.fpsOverride;
        if (n && (*n < rule.low || *n > rule.high) && !lifted)
            return translated(rule.verdict, rule.text);
    }
    // Reached when no rule has the name, and also when the value lies within its range, is no
    // number or has its limit lifted. hasValueRule tells the first case from the others.
    return std::nullopt;
}

// Asks about the name only: true even where valueNoteOf would give no note, for a value within
// range or a variable forced in the current mod.
bool hasValueRule(std::string_view name) {
    return std::any_of(kValueRules.begin(), kValueRules.end(),
                       [&](const ValueRule& rule) { return sameConsoleName(rule.name, name); });
}

// The words of each bind row's command, read once.
const std::vector<std::vector<std::string_view>>& bindRowWords() {
    // Built once, on first use. The words are views into the literals of kBindRows, which last as
    // long as the program, so the lists can be kept without copying text. Entry i belongs to row
    // i.
    static const auto words = [] {
        std::vector<std::vector<std::string_view>> out;
        for (const auto& row : kBindRows)
            appendConsoleWords(row.command, out.emplace_back());
        return out;
    }();
    return words;
}

// The words of a bound command, as views; the list is the calling thread's own, reused.
const std::vector<std::string_view>& wordsOf(std::string_view command) {
    // One list per thread, so threads don't disturb each other and the memory is reused. The
    // returned reference is good only until the same thread calls again, and its views only while
    // the text behind command lives.
    thread_local std::vector<std::string_view> words;
    // Needed because appendConsoleWords adds to the list: the words of the previous command would
    // otherwise stand before the new ones.
    words.clear();
    appendConsoleWords(command, words);
    return words;
}

// Goes from the key to the command. ESCAPE is settled by the key alone, whatever it is bound to;
// the console keys need both key and command to match; any other bind is looked up by its command.
// The mod plays no part, so the note on a Counter-Strike command comes in every game.
std::optional<Note> bindNote(std::string_view key, std::string_view command) {
    if (sameConsoleName(key, "ESCAPE"))
        return translated(
            V::Forced, QT_TRANSLATE_NOOP("Check", "Any ESCAPE bind is replaced by cancelselect."));
    // The list belongs to wordsOf, so nothing below may call wordsOf again while it is in use.
    // bindRowWords has lists of its own and leaves it alone.
    const auto& words = wordsOf(command);
    // Only a bare toggleconsole gets this note. Another command on these keys, or toggleconsole
    // with an argument, goes on to the table below.
    if ((key == "`" || key == "~") && words.size() == 1 &&
        sameConsoleName(words[0], "toggleconsole"))
        return translated(V::Forced, QT_TRANSLATE_NOOP("Check", "The game binds ` and ~ to the "
                                                                "console after config.cfg "
                                                                "anyway."));
    for (std::size_t i = 0; i < kBindRows.size(); ++i) {
        const auto& rowWords = bindRowWords()[i];
        // The sizes must be compared first: std::equal with three iterators runs over all of words
        // and would read past the end of a shorter rowWords. Equal length also makes it a match of
        // the whole command: "quit confirm" fits its row, "buy" with an argument does not fit the
        // row of buy.
        if (rowWords.size() == words.size() &&
            std::equal(words.begin(), words.end(), rowWords.begin(), sameConsoleName))
            return translated(kBindRows[i].verdict, kBindRows[i].text);
    }
    return std::nullopt;
}

// True for a command made of one word whose row carries the kCounterStrike text. Rows with another
// text don't count, so buyequip gives false although it has a row.
bool isCounterStrikeCommand(std::string_view command) {
    // Counter-Strike's own commands, by name.
    static const text::NameIndex<BindRow> index = [] {
        std::vector<text::NameIndex<BindRow>::Named> named;
        // By reference again, as the index keeps the addresses of the rows.
        for (const auto& row : kBindRows)
            if (row.text == kCounterStrike)
                named.emplace_back(row.command, &row);
        return text::NameIndex<BindRow>(std::move(named));
    }();
    // A command of one plain word is that word: most bound commands are.
    bool plain = !command.empty() && command.compare(0, 2, "//") != 0 &&
                 std::none_of(command.begin(), command.end(), [](char c) {
                     // Wrapped in a lambda, so the call takes a plain char and does not depend on
                     // the exact signature of endsConsoleWord.
                     return endsConsoleWord(c);
                 });
    // Skips splitting the command. The test above also keeps out a text that starts with //, which
    // has to be read by the console's rules and not taken as a name.
    if (plain)
        return index.find(command);
    // The slower way, for a command with spaces, quotes or the like. Only a single word can match:
    // a command followed by an argument gives two words and so false.
    const auto& words = wordsOf(command);
    return words.size() == 1 && index.find(words[0]);
}

// True for a saved variable or a name with a row that is not listed in kCommands: fov has a row
// but is a command, so it gives false. A new row for a command therefore needs an entry in
// kCommands too. The row's class does not matter: precache gives true although its class is
// Unknown.
bool isKnownVariable(std::string_view name) {
    if (findSavedVariable(name))
        return true;
    return rowOf(name) && std::none_of(kCommands.begin(), kCommands.end(), [&](auto command) {
               return sameConsoleName(command, name);
           });
}

} // namespace vetrano::config
