// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on today's game, one row per name.
#include "config/config_notes.h"

#include "common/text.h"
#include "common/translate.h"
#include "config/console_reader.h"

#include <array>
#include <limits>

namespace vetrano::config {

namespace {

using V = Verdict;

struct Row {
    std::string_view name;
    Verdict verdict;
    std::string_view text;
};

constexpr std::string_view kSaved = QT_TRANSLATE_NOOP(
    "Check",
    "Saved by the game in config.cfg and set again at start, after this config: the value here "
    "loses unless the config runs from userconfig.cfg.");
constexpr std::string_view kNotStored =
    QT_TRANSLATE_NOOP("Check", "Not stored in config.cfg, so the value here holds.");
constexpr std::string_view kRemoved =
    QT_TRANSLATE_NOOP("Check", "No such setting in today's game: the line is ignored.");
constexpr std::string_view kServerCode = QT_TRANSLATE_NOOP(
    "Check",
    "A setting of the game's server code, which does not exist until a map is loaded: dropped "
    "at start. It belongs in listenserver.cfg in the mod folder, which a server you host runs on "
    "every map.");
constexpr std::string_view kServer =
    QT_TRANSLATE_NOOP("Check", "Matters only for a server you host.");

constexpr std::array kRows = {
    Row{"unbindall", V::Works,
        QT_TRANSLATE_NOOP(
            "Check",
            "Run from userconfig.cfg it also wipes the binds made in the game's own key menu.")},
    Row{"bgmvolume", V::Saved,
        QT_TRANSLATE_NOOP(
            "Check",
            "Saved by the game and set again at start. 0 pauses the music track, anything else "
            "resumes it; the music volume is MP3Volume (0 to 1).")},
    Row{"precache", V::Unknown, kRemoved},
    Row{"vid_d3d", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "Direct3D was removed from the game: the line is ignored.")},
    Row{"gl_smoothmodels", V::Unknown, kRemoved},
    Row{"s_reverb", V::Unknown,
        QT_TRANSLATE_NOOP(
            "Check", "No such setting in today's game: room_off 1 turns the room effects off.")},
    Row{"cl_gibcount", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "Exists only in Team Fortress Classic.")},
    Row{"cl_giblife", V::Unknown,
        QT_TRANSLATE_NOOP("Check", "Exists only in Team Fortress Classic.")},
    Row{"sv_challengetime", V::Unknown, kRemoved},
    Row{"pushlatency", V::Unknown, kRemoved},
    Row{"cl_rate", V::Unknown,
        QT_TRANSLATE_NOOP(
            "Check",
            "No such setting in today's game: the rate is rate (a server keeps it within 1000 to "
            "100000), and the game sets its stored value again at start.")},
    Row{"spectator", V::Unknown, kRemoved},
    Row{"cl_spectator_password", V::Unknown, kRemoved},
    Row{"_windowed_mouse", V::Unknown,
        QT_TRANSLATE_NOOP(
            "Check",
            "No such setting in today's game: the mouse is kept in the window by cl_mousegrab.")},
    Row{"r_mmx", V::NoEffect,
        QT_TRANSLATE_NOOP("Check", "For the software renderer only: no effect in OpenGL.")},
    Row{"gl_playermip", V::NoEffect, QT_TRANSLATE_NOOP("Check", "No effect in today's renderer.")},
    Row{"s_a3d", V::NoEffect,
        QT_TRANSLATE_NOOP("Check", "A3D sound was removed from the game in 2013: no effect.")},
    Row{"s_eax", V::NoEffect,
        QT_TRANSLATE_NOOP("Check", "EAX sound was removed from the game in 2013: no effect.")},
    Row{"v_kickpitch", V::NoEffect, QT_TRANSLATE_NOOP("Check", "No effect in today's game.")},
    Row{"v_kickroll", V::NoEffect, QT_TRANSLATE_NOOP("Check", "No effect in today's game.")},
    Row{"host_speeds", V::Works,
        QT_TRANSLATE_NOOP(
            "Check", "Prints the time of each frame's parts, not a frame counter: the counter is "
                     "cl_showfps 1.")},
    Row{"gl_zmax", V::Forced,
        QT_TRANSLATE_NOOP("Check", "Replaced by the server's sv_zmax on every map.")},
    Row{"r_dynamic", V::Forced, QT_TRANSLATE_NOOP("Check", "Forced to 1 in multiplayer.")},
    Row{"chase_active", V::Forced, QT_TRANSLATE_NOOP("Check", "Forced to 0 in multiplayer.")},
    Row{"deathmatch", V::Forced,
        QT_TRANSLATE_NOOP("Check", "Follows maxplayers: the game sets it itself.")},
    Row{"coop", V::Forced,
        QT_TRANSLATE_NOOP(
            "Check",
            "Stock Half-Life has no co-op rules: it falls back to the single-player rules.")},
    Row{"fov", V::Unknown,
        QT_TRANSLATE_NOOP("Check",
                          "A server command, not a setting (cheats only in Half-Life, ignored in "
                          "Counter-Strike): "
                          "the field of view is default_fov, which Counter-Strike locks to 90.")},
    Row{"lightgamma", V::Works, QT_TRANSLATE_NOOP("Check", "Counter-Strike forces it to 2.5.")},
    Row{"brightness", V::Saved,
        QT_TRANSLATE_NOOP(
            "Check",
            "Saved by the game and set again at start: 0 to 2, and 2 is the multiplayer maximum.")},
    Row{"r_drawviewmodel", V::Works,
        QT_TRANSLATE_NOOP("Check", "0 hides the weapon in the player's hands.")},
    Row{"cl_nodelta", V::Works, QT_TRANSLATE_NOOP("Check", "1 turns delta compression off.")},
    Row{"cl_cmdrate", V::Saved,
        QT_TRANSLATE_NOOP(
            "Check",
            "Saved by the game and set again at start. 30 is low for today's servers: 100 to 105 "
            "is usual.")},
    Row{"fps_max", V::Saved, kSaved},
    Row{"name", V::Saved, kSaved},
    Row{"net_graph", V::Saved, kSaved},
    Row{"sensitivity", V::Saved, kSaved},
    Row{"m_pitch", V::Saved, kSaved},
    Row{"m_filter", V::Saved, kSaved},
    Row{"m_forward", V::Saved, kSaved},
    Row{"m_side", V::Saved, kSaved},
    Row{"m_yaw", V::Saved, kSaved},
    Row{"crosshair", V::Saved, kSaved},
    Row{"gl_texturemode", V::Saved, kSaved},
    Row{"gl_max_size", V::Saved, kSaved},
    Row{"gl_picmip", V::Saved, kSaved},
    Row{"hisound", V::Saved, kSaved},
    Row{"violence_hblood", V::Saved, kSaved},
    Row{"violence_hgibs", V::Saved, kSaved},
    Row{"violence_ablood", V::Saved, kSaved},
    Row{"violence_agibs", V::Saved, kSaved},
    Row{"joystick", V::Saved, kSaved},
    Row{"mp_decals", V::Saved, kSaved},
    Row{"cl_allowdownload", V::Saved, kSaved},
    Row{"cl_allowupload", V::Saved, kSaved},
    Row{"cl_download_ingame", V::Saved, kSaved},
    Row{"model", V::Saved,
        QT_TRANSLATE_NOOP(
            "Check",
            "Saved by the game and set again at start. Counter-Strike ignores it: the team class "
            "chooses the model.")},
    Row{"hud_centerid", V::Saved, kSaved},
    Row{"hud_deathnotice_time", V::Saved, kSaved},
    Row{"hud_capturemouse", V::Saved, kSaved},
    Row{"zoom_sensitivity_ratio", V::Saved, kSaved},
    Row{"lookspring", V::Saved, kSaved},
    Row{"lookstrafe", V::Saved, kSaved},
    Row{"sv_aim", V::Saved, kSaved},
    Row{"cl_himodels", V::Works, kNotStored},
    Row{"nosound", V::Works, kNotStored},
    Row{"gl_cull", V::Works, kNotStored},
    Row{"gl_flipmatrix", V::Works, kNotStored},
    Row{"gl_lightholes", V::Works, kNotStored},
    Row{"cl_solid_players", V::Works, kNotStored},
    Row{"hud_drawhistory_time", V::Works, kNotStored},
    Row{"hud_saytext_time", V::Works, kNotStored},
    Row{"clientport", V::Works, kNotStored},
    Row{"cl_gaitestimation", V::Works, kNotStored},
    Row{"cl_pitchup", V::Works, kNotStored},
    Row{"cl_pitchdown", V::Works,
        QT_TRANSLATE_NOOP("Check", "Not stored in config.cfg, so the value here holds; "
                                   "Counter-Strike locks it.")},
    Row{"bitmapfonts", V::Works, kNotStored},
    Row{"r_shadows", V::Works, kNotStored},
    Row{"r_mirroralpha", V::Works, kNotStored},
    Row{"decalfrequency", V::ServerCode, kServerCode},
    Row{"mp_allowmonsters", V::ServerCode, kServerCode},
    Row{"mp_flashlight", V::ServerCode, kServerCode},
    Row{"mp_falldamage", V::ServerCode, kServerCode},
    Row{"mp_forcerespawn", V::ServerCode, kServerCode},
    Row{"sv_friction", V::ServerOnly, kServer},
    Row{"sv_gravity", V::ServerOnly,
        QT_TRANSLATE_NOOP("Check", "Matters only for a server you host, and is set back to 800 "
                                   "on every map.")},
    Row{"hostname", V::ServerOnly,
        QT_TRANSLATE_NOOP(
            "Check",
            "Matters only for a server you host; the game's \"Create Server\" dialog sets it "
            "itself.")},
    Row{"port", V::ServerOnly, kServer},
    Row{"mp_footsteps", V::ServerOnly, kServer},
    Row{"pausable", V::ServerOnly,
        QT_TRANSLATE_NOOP("Check", "Matters only for a server you host; Counter-Strike sets 0.")},
    Row{"sv_cheats", V::ServerOnly, kServer},
    Row{"sv_lan", V::ServerOnly,
        QT_TRANSLATE_NOOP(
            "Check",
            "Matters only for a server you host; the game's \"Create Server\" dialog sets it "
            "itself.")},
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

// A value outside [low, high] gives the variable this note instead of its row's.
struct ValueRule {
    std::string_view name;
    double low, high;
    Note note;
};

constexpr double kNone = std::numeric_limits<double>::infinity();

constexpr std::array kValueRules = {
    ValueRule{
        "gamma",
        1.8,
        3.0,
        {V::Range, QT_TRANSLATE_NOOP("Check", "The game keeps gamma within 1.8 to 3.0: a value "
                                              "outside ends at the nearer end.")}},
    ValueRule{
        "lightgamma",
        1.8,
        3.0,
        {V::Range,
         QT_TRANSLATE_NOOP("Check",
                           "The game keeps it within 1.8 to 3.0, and Counter-Strike forces 2.5.")}},
    ValueRule{"brightness",
              -kNone,
              2.0,
              {V::Range, QT_TRANSLATE_NOOP(
                             "Check", "Above 2 is cut to 2 in multiplayer: 2 is the maximum.")}},
    ValueRule{
        "fps_max",
        -kNone,
        100.0,
        {V::Range,
         QT_TRANSLATE_NOOP(
             "Check", "The game caps the frame rate at 100 unless fps_override 1 is set too.")}},
    ValueRule{"cl_updaterate",
              -kNone,
              102.0,
              {V::Range, QT_TRANSLATE_NOOP("Check", "Servers send 102 updates a second at most: "
                                                    "a higher value is cut to the server's.")}},
    ValueRule{
        "gl_max_size",
        256.0,
        kNone,
        {V::Range, QT_TRANSLATE_NOOP("Check", "Below 256 is forced back to 256 in multiplayer.")}},
};

struct BindRow {
    std::string_view command;
    Note note;
};

constexpr std::string_view kCounterStrike =
    QT_TRANSLATE_NOOP("Check", "Works in Counter-Strike; unknown in Half-Life itself.");

constexpr std::array kBindRows = {
    BindRow{"dropitems",
            {V::Unknown, QT_TRANSLATE_NOOP("Check", "No such command: the command is drop.")}},
    BindRow{"quit confirm",
            {V::Range, QT_TRANSLATE_NOOP(
                           "Check", "quit with an argument does not quit; \"quit to the menu\" is "
                                    "disconnect.")}},
    BindRow{"buyequip",
            {V::Range, QT_TRANSLATE_NOOP("Check", "Opens the equipment menu, not ammunition.")}},
    BindRow{"buy", {V::Works, kCounterStrike}},
    BindRow{"buyammo1", {V::Works, kCounterStrike}},
    BindRow{"buyammo2", {V::Works, kCounterStrike}},
    BindRow{"radio1", {V::Works, kCounterStrike}},
    BindRow{"radio2", {V::Works, kCounterStrike}},
    BindRow{"radio3", {V::Works, kCounterStrike}},
    BindRow{"chooseteam", {V::Works, kCounterStrike}},
    BindRow{"nightvision", {V::Works, kCounterStrike}},
    BindRow{"showbriefing", {V::Works, kCounterStrike}},
};

} // namespace

namespace {

std::string_view verdictSource(Verdict verdict) {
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
    }
    return {};
}

// The note in the chosen language.
Note translated(Note note) { return {note.verdict, i18n::local("Check", note.text)}; }

} // namespace

std::string_view verdictName(Verdict verdict) {
    return i18n::local("Check", verdictSource(verdict));
}

std::optional<Note> noteOf(std::string_view name, std::string_view value, bool fpsOverride) {
    for (const auto& rule : kValueRules) {
        if (!sameConsoleName(rule.name, name))
            continue;
        auto n = text::parseNumber(value);
        bool lifted = rule.name == "fps_max" && fpsOverride;
        if (n && (*n < rule.low || *n > rule.high) && !lifted)
            return translated(rule.note);
    }
    for (const auto& row : kRows) {
        if (sameConsoleName(row.name, name))
            return translated(Note{row.verdict, row.text});
    }
    return std::nullopt;
}

std::optional<Note> bindNote(std::string_view key, std::string_view command) {
    if (sameConsoleName(key, "ESCAPE"))
        return translated(Note{
            V::Forced, QT_TRANSLATE_NOOP("Check", "Any ESCAPE bind is replaced by cancelselect.")});
    auto words = consoleWords(command);
    if ((key == "`" || key == "~") && words.size() == 1 &&
        sameConsoleName(words[0], "toggleconsole"))
        return translated(Note{V::Forced, QT_TRANSLATE_NOOP("Check", "The game binds ` and ~ to "
                                                                     "the console after "
                                                                     "config.cfg anyway.")});
    for (const auto& row : kBindRows) {
        auto rowWords = consoleWords(row.command);
        if (rowWords.size() == words.size() &&
            std::equal(words.begin(), words.end(), rowWords.begin(), sameConsoleName))
            return translated(row.note);
    }
    return std::nullopt;
}

} // namespace vetrano::config
