// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue table, in the order of the pages, each page column by column.
#include "options/catalogue.h"

#include "common/text.h"
#include "common/translate.h"
#include "options/today_options.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace vetrano::options {

namespace {

using P = Page;

// Builds the fixed tables behind the option pages and finds their rows by id. Small builders fill
// in single rows; table() collects them once, adds the rows of todayOptions() and works out which
// controls start enabled. A look-up goes through a sorted list of ids and gives the row's place as
// an int, an index into optionSpecs() or keySpecs(). The lookup functions return nothing for an
// unknown id, while the find functions and optionRead() print it and abort the program. The tables
// do not change once built, so places and spans stay good for the whole run.
OptionSpec two(std::string_view id, Page page, std::string_view group, std::string_view on,
               std::string_view onCaption, std::string_view off, std::string_view offCaption,
               bool startOn, int column) {
    // Designated initialisers must follow the order in which OptionSpec declares its members, and
    // a member left out takes its default. The state is kept as text, "1" when the `on` control is
    // the chosen one at the start and "0" when the `off` one is: "cdmus" passes false and gets
    // "0", "mus" passes true and gets "1".
    return {.id = id,
            .kind = Kind::TwoState,
            .page = page,
            .group = group,
            .control = on,
            .caption = onCaption,
            .offControl = off,
            .offCaption = offCaption,
            .start = startOn ? "1" : "0",
            .column = column};
}

// The label comes before the control here, while two() and flag() take the control first and its
// caption after it. Both are string views, so the compiler accepts them swapped. An empty label
// leaves the group title as the only name, as for "fov", and displayName() then adds nothing to
// the title.
OptionSpec text(std::string_view id, Page page, std::string_view group, std::string_view label,
                std::string_view control, std::string_view start, int limit, int column) {
    return {.id = id,
            .kind = Kind::Text,
            .page = page,
            .group = group,
            .control = control,
            .caption = label,
            .start = start,
            .limit = limit,
            .column = column};
}

// The start state becomes the text "1" or "0", and table() compares with exactly "1" when it works
// out which followers start enabled. Another spelling of a checked box would count as unchecked
// there.
OptionSpec flag(std::string_view id, Page page, std::string_view group, std::string_view control,
                std::string_view caption, bool checked, int column) {
    return {.id = id,
            .kind = Kind::Flag,
            .page = page,
            .group = group,
            .control = control,
            .caption = caption,
            .start = checked ? "1" : "0",
            .column = column};
}

// Takes a finished row by value and hands it back changed, so it can wrap a builder call right
// inside the list in table(). That keeps the hint out of the parameters of the builders, as few
// rows have one. following() works the same way.
OptionSpec withHint(OptionSpec s, std::string_view hint) {
    s.hint = hint;
    return s;
}

// Ties a row to the flag that enables it. Only the rule and the flag's id are stored, without a
// check that the flag exists, because the other rows are not at hand while one row is built.
// table() finds the flag and sets startEnabled when the list is complete.
OptionSpec following(OptionSpec s, std::string_view flagId, Rule rule) {
    s.rule = rule;
    s.enabledBy = flagId;
    return s;
}

// For the Optimization page only: the page is fixed, the id serves as the control's name too, and
// no caption is set. The items are one text with "|" between them, such as "0|1|2", and `start` is
// one of them. The "model" row is a Choice as well, but it stands on the server page and gives no
// items, so table() writes it out in full.
OptionSpec choice(std::string_view id, std::string_view group, std::string_view start,
                  std::string_view items, int column) {
    return {.id = id,
            .kind = Kind::Choice,
            .page = P::Optimization,
            .group = group,
            .control = id,
            .start = start,
            .items = items,
            .column = column};
}

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's translation tools under
// the context "Options". The translation is fetched when the text is needed, as displayName()
// does, so the tables hold source texts and do not depend on the language set when they are built.
// A look-up has to name the same context, or it will not find the entry.
constexpr std::string_view O = QT_TRANSLATE_NOOP("Options", "On"),
                           F = QT_TRANSLATE_NOOP("Options", "Off");

// The option rows, made at the first call and shared by the later ones. The steps have to keep
// their order: the rows written here, then those of todayOptions(), then one pass over both for
// the start states.
const std::vector<OptionSpec>& table() {
    // The initialiser of a static local runs once, even when several threads arrive together.
    // Nothing called from the lambda may come back to table() or optionIds(), since entering the
    // initialisation of a static again while it runs is undefined behaviour. The lambda also lets
    // the list be filled and corrected while `entries` itself is const.
    static const std::vector<OptionSpec> entries = [] {
        const auto opt = P::Optimization, srv = P::Server, key = P::Keyboard, cmd = P::CommandLine;
        // A row's place in this list is the number the look-ups return: "cdmus" is 0, "sound" is
        // 1. A row put in between shifts the ones after it, so code should ask for a place by id
        // and not write the number down. An id may occur twice when the kinds differ: "m_strafe"
        // is a Flag and, further down, a Text. The order then decides which row a look-up without
        // a kind gives.
        std::vector<OptionSpec> t = {
            // "Optimization"
            two("cdmus", opt, QT_TRANSLATE_NOOP("Options", "CD Audio"), "cdmusOn", O, "cdmusOff", F,
                false, 0),
            two("sound", opt, QT_TRANSLATE_NOOP("Options", "Sound quality"), "soundHigh",
                QT_TRANSLATE_NOOP("Options", "High"), "soundNormal",
                QT_TRANSLATE_NOOP("Options", "Normal"), false, 0),
            two("a3d", opt, QT_TRANSLATE_NOOP("Options", "A3D support"), "a3dOn", O, "a3dOff", F,
                false, 0),
            two("eax", opt, QT_TRANSLATE_NOOP("Options", "EAX support"), "EAXOn", O, "EAXOff", F,
                false, 0),
            two("mus", opt, QT_TRANSLATE_NOOP("Options", "Sound"), "SsoundON", O, "SsoundOFF", F,
                true, 0),
            two("thperson", opt, QT_TRANSLATE_NOOP("Options", "Third person view"), "thpersonON", O,
                "thpersonOFF", F, false, 0),
            text("brightnes", opt, QT_TRANSLATE_NOOP("Options", "Brightness"), "", "brightnes", "2",
                 3, 0),
            two("weapon", opt, QT_TRANSLATE_NOOP("Options", "Weapon"), "weapON",
                QT_TRANSLATE_NOOP("Options", "Show"), "weapOFF",
                QT_TRANSLATE_NOOP("Options", "Don't show"), false, 1),
            two("mmx", opt, QT_TRANSLATE_NOOP("Options", "MMX support"), "MMXOn", O, "MMXOff", F,
                true, 1),
            two("blood", opt, QT_TRANSLATE_NOOP("Options", "Blood"), "bloodOn",
                QT_TRANSLATE_NOOP("Options", "Show"), "bloodOff",
                QT_TRANSLATE_NOOP("Options", "Don't show"), true, 1),
            two("gibs", opt, QT_TRANSLATE_NOOP("Options", "Gibs"), "gibsOn",
                QT_TRANSLATE_NOOP("Options", "Show"), "gibsOff",
                QT_TRANSLATE_NOOP("Options", "Don't show"), false, 1),
            text("gibsnum", opt, QT_TRANSLATE_NOOP("Options", "Gibs"),
                 QT_TRANSLATE_NOOP("Options", "Amount:"), "gibs", "4", 0, 1),
            text("gibslife", opt, QT_TRANSLATE_NOOP("Options", "Gibs"),
                 QT_TRANSLATE_NOOP("Options", "Delay:"), "gibslife", "25", 0, 1),
            two("renmod", opt, QT_TRANSLATE_NOOP("Options", "Dithering models"), "renmodON", O,
                "renmodOFF", F, false, 1),
            text("gamma", opt, QT_TRANSLATE_NOOP("Options", "Gamma"), "", "gamma", "4", 3, 1),
            two("reverb", opt, QT_TRANSLATE_NOOP("Options", "Reverberation"), "reverbON", O,
                "reverbOFF", F, false, 2),
            two("shadows", opt, QT_TRANSLATE_NOOP("Options", "Shadows"), "shadOn", O, "shadOff", F,
                false, 2),
            two("joystick", opt, QT_TRANSLATE_NOOP("Options", "Joystick"), "joyOn",
                QT_TRANSLATE_NOOP("Options", "Used"), "joyOff",
                QT_TRANSLATE_NOOP("Options", "Not used"), false, 2),
            two("alpha", opt, QT_TRANSLATE_NOOP("Options", "Texture reflection"), "alphaON", O,
                "alphaOFF", F, false, 2),
            withHint(text("litegamma", opt, QT_TRANSLATE_NOOP("Options", "Gamma of flashes"), "",
                          "litegamma", "3", 3, 2),
                     QT_TRANSLATE_NOOP("Options", "Gamma of flashes (of gunfire, for example).")),
            two("bitfont", opt, QT_TRANSLATE_NOOP("Options", "Bitmap fonts"), "bitfontON",
                QT_TRANSLATE_NOOP("Options", "Allowed"), "bitfontOFF",
                QT_TRANSLATE_NOOP("Options", "Not allowed"), true, 2),
            text("fov", opt, QT_TRANSLATE_NOOP("Options", "Field Of View"), "", "fov", "90", 0, 3),
            two("models", opt, QT_TRANSLATE_NOOP("Options", "Model quality"), "modelHigh",
                QT_TRANSLATE_NOOP("Options", "High"), "modelNormal",
                QT_TRANSLATE_NOOP("Options", "Normal"), false, 3),
            two("dynlight", opt, QT_TRANSLATE_NOOP("Options", "Dynamic light"), "dynlightON", O,
                "dynlightOFF", F, false, 3),
            two("dith", opt, QT_TRANSLATE_NOOP("Options", "Dithering"), "dithON", O, "dithOFF", F,
                false, 3),
            two("holes", opt, QT_TRANSLATE_NOOP("Options", "\"White holes\""), "holesON",
                QT_TRANSLATE_NOOP("Options", "Allowed"), "holesOFF",
                QT_TRANSLATE_NOOP("Options", "Not allowed"), false, 3),
            two("asave", opt, QT_TRANSLATE_NOOP("Options", "Autosave"), "asaveON",
                QT_TRANSLATE_NOOP("Options", "Yes"), "asaveOFF", QT_TRANSLATE_NOOP("Options", "No"),
                false, 3),
            text("downangle", opt, QT_TRANSLATE_NOOP("Options", "Angle of view"),
                 QT_TRANSLATE_NOOP("Options", "Upward"), "downangle", "89", 0, 3),
            text("upangle", opt, QT_TRANSLATE_NOOP("Options", "Angle of view"),
                 QT_TRANSLATE_NOOP("Options", "Downward"), "upangle", "89", 3, 3),
            two("show_fps", opt, QT_TRANSLATE_NOOP("Options", "Show current FPS"), "fpsON",
                QT_TRANSLATE_NOOP("Options", "Show"), "fpsOFF",
                QT_TRANSLATE_NOOP("Options", "Don't show"), false, 4),
            two("solid", opt, QT_TRANSLATE_NOOP("Options", "Solid models"), "solidON", O,
                "solidOFF", F, true, 4),
            text("pitch", opt, QT_TRANSLATE_NOOP("Options", "Wounding effect"),
                 QT_TRANSLATE_NOOP("Options", "up/down"), "pitch", "0.600", 5, 4),
            text("roll", opt, QT_TRANSLATE_NOOP("Options", "Wounding effect"),
                 QT_TRANSLATE_NOOP("Options", "left/right"), "roll", "0.600", 5, 4),
            text("tex_size", opt, QT_TRANSLATE_NOOP("Options", "Texture size"), "", "tex_size",
                 "256", 0, 4),
            choice("ren_all", QT_TRANSLATE_NOOP("Options", "Common rendering level"), "0", "0|1|2",
                   4),
            choice("ren_mod", QT_TRANSLATE_NOOP("Options", "Model rendering level"), "0", "0|1|2",
                   4),
            two("dx3d", opt, QT_TRANSLATE_NOOP("Options", "Direct3D support"), "dir3dON", O,
                "dir3dOFF", F, false, 5),
            two("render", opt, QT_TRANSLATE_NOOP("Options", "Rendering"), "renderON",
                QT_TRANSLATE_NOOP("Options", "All objects"), "renderOFF",
                QT_TRANSLATE_NOOP("Options", "Visible only"), false, 5),
            {.id = "renmode",
             .kind = Kind::FourWay,
             .page = opt,
             .group = QT_TRANSLATE_NOOP("Options", "Rendering"),
             .control = "renmode",
             .caption = QT_TRANSLATE_NOOP("Options", "Methods"),
             .start = "biLOW",
             .column = 5},
            two("fix", opt, QT_TRANSLATE_NOOP("Options", "Aim Fix"), "fixON", O, "fixOFF", F, false,
                5),
            text("zbuf", opt, QT_TRANSLATE_NOOP("Options", "Z-buffer size"), "", "zbuf", "4096", 0,
                 5),
            two("hud_cen", opt, QT_TRANSLATE_NOOP("Options", "Names of players"), "hud_cenON",
                QT_TRANSLATE_NOOP("Options", "Centered"), "hud_cenOFF",
                QT_TRANSLATE_NOOP("Options", "Lower-left"), false, 5),
            two("prec", opt, QT_TRANSLATE_NOOP("Options", "Precacheing"), "precON",
                QT_TRANSLATE_NOOP("Options", "Allowed"), "precOFF",
                QT_TRANSLATE_NOOP("Options", "Not allowed"), true, 5),

            // "Keyboard / Mouse": the key-set choice and the mouse options
            two("FORCSBINDS", key, QT_TRANSLATE_NOOP("Options", "\"Defaults\""), "rb_csset",
                QT_TRANSLATE_NOOP("Options", "Counter-Strike keys"), "rb_hlset",
                QT_TRANSLATE_NOOP("Options", "Half-Life keys"), false, 3),
            flag("invert", key, QT_TRANSLATE_NOOP("Options", "Mouse options"), "CheckBox2",
                 QT_TRANSLATE_NOOP("Options", "Inverted mouse"), true, 0),
            flag("m_look", key, QT_TRANSLATE_NOOP("Options", "Mouse options"), "CheckBox1",
                 QT_TRANSLATE_NOOP("Options", "Mouse look"), true, 0),
            flag("m_filter", key, QT_TRANSLATE_NOOP("Options", "Mouse options"), "CheckBox5",
                 QT_TRANSLATE_NOOP("Options", "Mouse filter"), false, 0),
            following(flag("m_acenter", key, QT_TRANSLATE_NOOP("Options", "Mouse options"),
                           "CheckBox6", QT_TRANSLATE_NOOP("Options", "Auto centerign"), false, 1),
                      "m_look", Rule::FlipsWith),
            following(flag("m_strafe", key, QT_TRANSLATE_NOOP("Options", "Mouse options"),
                           "CheckBox7", QT_TRANSLATE_NOOP("Options", "Mouse strafe"), false, 1),
                      "m_look", Rule::FlipsWith),
            flag("m_inwind", key, QT_TRANSLATE_NOOP("Options", "Mouse options"), "CheckBox8",
                 QT_TRANSLATE_NOOP("Options", "Mouse in window"), true, 1),
            flag("autoaim", key, QT_TRANSLATE_NOOP("Options", "Mouse options"), "CheckBox9",
                 QT_TRANSLATE_NOOP("Options", "Auto aim"), false, 2),
            flag("pricel", key, QT_TRANSLATE_NOOP("Options", "Mouse options"), "CheckBox4",
                 QT_TRANSLATE_NOOP("Options", "Show crosshair"), true, 2),
            flag("menu_lock", key, QT_TRANSLATE_NOOP("Options", "Mouse options"), "CheckBox18",
                 QT_TRANSLATE_NOOP("Options", "Stick to menu"), true, 2),
            text("m_forward", key, QT_TRANSLATE_NOOP("Options", "Mouse options"),
                 QT_TRANSLATE_NOOP("Options", "Forward sensitivity"), "Edit4", "1", 1, 3),
            text("m_strafe", key, QT_TRANSLATE_NOOP("Options", "Mouse options"),
                 QT_TRANSLATE_NOOP("Options", "Strafe sensitivity"), "Edit5", "0.800", 5, 3),
            text("m_zoom", key, QT_TRANSLATE_NOOP("Options", "Mouse options"),
                 QT_TRANSLATE_NOOP("Options", "Aim sensitivity"), "Edit6", "1.200", 5, 3),
            text("m_pitch", key, QT_TRANSLATE_NOOP("Options", "Mouse options"),
                 QT_TRANSLATE_NOOP("Options", "Vertical sensitivity"), "Edit7", "-0.022", 6, 4),
            {.id = "sens",
             .kind = Kind::Level,
             .page = key,
             .group = QT_TRANSLATE_NOOP("Options", "Mouse options"),
             .control = "TrackBar1",
             .caption = QT_TRANSLATE_NOOP("Options", "General sensitivity"),
             .start = "4",
             .column = 4},

            // "Server / Network"
            two("dldInGame", srv, QT_TRANSLATE_NOOP("Options", "Dowload in game"), "downingameON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "downingameOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), false, 0),
            two("motion", srv, QT_TRANSLATE_NOOP("Options", "Motion estimation"), "motionON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "motionOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), true, 0),
            two("delta", srv, QT_TRANSLATE_NOOP("Options", "Delta compression"), "deltaON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "deltaOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), false, 0),
            two("spectat", srv, QT_TRANSLATE_NOOP("Options", "Spectator mode"), "spectatON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "spectatOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), false, 0),
            two("bots", srv, QT_TRANSLATE_NOOP("Options", "Bots in mp game"), "botsON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "botsOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), false, 0),
            two("falldam", srv, QT_TRANSLATE_NOOP("Options", "Falling wounds"), "falldamON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "falldamOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), false, 0),
            two("grafity", srv, QT_TRANSLATE_NOOP("Options", "Logos"), "grafityON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "grafityOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), true, 0),
            two("download", srv, QT_TRANSLATE_NOOP("Options", "Download from server"), "downloadOn",
                QT_TRANSLATE_NOOP("Options", "Enable"), "downloadOff",
                QT_TRANSLATE_NOOP("Options", "Disable"), true, 1),
            two("upload", srv, QT_TRANSLATE_NOOP("Options", "Upload to server"), "uploadOn",
                QT_TRANSLATE_NOOP("Options", "Enable"), "uploadOff",
                QT_TRANSLATE_NOOP("Options", "Disable"), true, 1),
            text("logotime", srv, QT_TRANSLATE_NOOP("Options", "Logo delay"), "", "logotime", "30",
                 3, 1),
            text("friction", srv, QT_TRANSLATE_NOOP("Options", "Friction"), "", "friction", "4", 1,
                 1),
            text("maxclient", srv, QT_TRANSLATE_NOOP("Options", "Max Clients"), "", "maxclient",
                 "8", 1, 1),
            text("decaldelay", srv, QT_TRANSLATE_NOOP("Options", "Num of visual effects"), "",
                 "decaldelay", "1000", 5, 1),
            text("gravity", srv, QT_TRANSLATE_NOOP("Options", "Gravitation"), "", "gravity", "800",
                 4, 1),
            text("specpass", srv, QT_TRANSLATE_NOOP("Options", "Spectator password"), "",
                 "specpass", "", 20, 2),
            text("servpass", srv, QT_TRANSLATE_NOOP("Options", "Enter password"), "", "servpass",
                 kNoPassword, 20, 2),
            text("servername", srv, QT_TRANSLATE_NOOP("Options", "Server Name"), "", "servername",
                 "TamrelHost", 20, 2),
            text("contime", srv, QT_TRANSLATE_NOOP("Options", "Time to connect"), "", "contime",
                 "15", 2, 2),
            two("respawn", srv, QT_TRANSLATE_NOOP("Options", "Auto respawn"), "respawnON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "respawnOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), false, 2),
            two("pause", srv, QT_TRANSLATE_NOOP("Options", "Pause by clients"), "pauseON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "pauseOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), true, 2),
            two("cheat", srv, QT_TRANSLATE_NOOP("Options", "Cheats"), "cheatON",
                QT_TRANSLATE_NOOP("Options", "Enabled"), "cheatOFF",
                QT_TRANSLATE_NOOP("Options", "Disabled"), false, 2),
            two("footstep", srv, QT_TRANSLATE_NOOP("Options", "Steps sound"), "footstepON", O,
                "footstepOFF", F, true, 3),
            two("local", srv, QT_TRANSLATE_NOOP("Options", "Local Network"), "localON", O,
                "localOFF", F, true, 3),
            two("game_t", srv, QT_TRANSLATE_NOOP("Options", "Game type"), "gameDETH",
                QT_TRANSLATE_NOOP("Options", "Deathmatch"), "gameCOOP",
                QT_TRANSLATE_NOOP("Options", "Cooperative"), true, 3),
            text("gamename", srv, QT_TRANSLATE_NOOP("Options", "Player Name"), "", "gamename",
                 "Tamrel", 20, 3),
            text("noticeweap", srv, QT_TRANSLATE_NOOP("Options", "Notifications"),
                 QT_TRANSLATE_NOOP("Options", "Weapon"), "noticeweap", "6", 1, 3),
            text("noticedeath", srv, QT_TRANSLATE_NOOP("Options", "Notifications"),
                 QT_TRANSLATE_NOOP("Options", "Death"), "noticedeath", "7", 1, 3),
            text("noticechat", srv, QT_TRANSLATE_NOOP("Options", "Notifications"),
                 QT_TRANSLATE_NOOP("Options", "Chat"), "noticechat", "7", 1, 3),
            text("ip_port", srv, QT_TRANSLATE_NOOP("Options", "Client IP port"), "", "ip_port",
                 "27005", 0, 3),
            {.id = "model",
             .kind = Kind::Choice,
             .page = srv,
             .group = QT_TRANSLATE_NOOP("Options", "Player model"),
             .control = "cb_models",
             .start = "general",
             .column = 4},
            withHint(text("speed", srv, QT_TRANSLATE_NOOP("Options", "FPS speed"), "", "speed",
                          "72", 4, 4),
                     QT_TRANSLATE_NOOP(
                         "Options",
                         "The frame rate for playing over a modem. The highest value is 5000.\n"
                         "The lower it is, the slower the game.")),
            two("netgr", srv, QT_TRANSLATE_NOOP("Options", "Net Graph Display"), "netgrON",
                QT_TRANSLATE_NOOP("Options", "Show"), "netgrOFF",
                QT_TRANSLATE_NOOP("Options", "Don't show"), false, 4),
            text("latency", srv, QT_TRANSLATE_NOOP("Options", "Pushlatency"), "", "latency", "-600",
                 5, 4),
            text("rate", srv, QT_TRANSLATE_NOOP("Options", "Data amount"), "", "rate", "1500", 6,
                 4),
            text("cmdrate", srv, QT_TRANSLATE_NOOP("Options", "Update rate"), "", "cmdrate", "30",
                 0, 4),
            text("def_port", srv, QT_TRANSLATE_NOOP("Options", "Connection port"), "", "def_port",
                 "27015", 0, 4),

            // "Command-line / Game execution": four rows of four places, then the config author
            flag("3dfx", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox3",
                 QT_TRANSLATE_NOOP("Options", "3Dfx compatibility"), true, 0),
            flag("no_joy", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox15",
                 QT_TRANSLATE_NOOP("Options", "No joystick support"), true, 1),
            flag("ram", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox12",
                 QT_TRANSLATE_NOOP("Options", "RAM amount"), true, 2),
            following(text("ram_", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "",
                           "Edit2", "32000", 6, 2),
                      "ram", Rule::FollowsFlag),
            flag("console", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox10",
                 QT_TRANSLATE_NOOP("Options", "Enable Console"), true, 3),
            flag("no_ipx", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox14",
                 QT_TRANSLATE_NOOP("Options", "No IPX support"), false, 0),
            flag("soft", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox11",
                 QT_TRANSLATE_NOOP("Options", "Software rendering"), false, 1),
            flag("xxxl", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox16",
                 QT_TRANSLATE_NOOP("Options", "XXXL scripts"), false, 2),
            following(text("xxxl_", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "",
                           "Edit3", "1024", 4, 2),
                      "xxxl", Rule::FollowsFlag),
            two("vid", cmd, QT_TRANSLATE_NOOP("Options", "Video Mode"), "vidfull",
                QT_TRANSLATE_NOOP("Options", "Fullscreen"), "vidwind",
                QT_TRANSLATE_NOOP("Options", "Windowed"), true, 3),
            flag("develop", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox21",
                 QT_TRANSLATE_NOOP("Options", "Developer mode"), false, 0),
            flag("safemode", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox20",
                 QT_TRANSLATE_NOOP("Options", "Save mode"), false, 1),
            flag("g_type", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox19",
                 QT_TRANSLATE_NOOP("Options", "Modification"), false, 2),
            following(text("g_type_", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "",
                           "Edit8", "", 32, 2),
                      "g_type", Rule::FollowsFlag),
            flag("dir_sound", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"),
                 "CheckBox17", QT_TRANSLATE_NOOP("Options", "No Direct Sound"), false, 3),
            flag("no_logo", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox13",
                 QT_TRANSLATE_NOOP("Options", "No Valve/Sierra logos"), true, 0),
            flag("driver", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "CheckBox22",
                 QT_TRANSLATE_NOOP("Options", "GL driver"), false, 1),
            following(text("driver_", cmd, QT_TRANSLATE_NOOP("Options", "Command-line params"), "",
                           "Edit9", "", 4, 1),
                      "driver", Rule::FollowsFlag),
            text("Name", cmd, QT_TRANSLATE_NOOP("Options", "Config"),
                 QT_TRANSLATE_NOOP("Options", "Author:"), "Edit1", "Ardeen", 50, 0),
        };
        // These rows go behind the written ones, so the places of the written rows do not depend
        // on how many are added, and a look-up without a kind finds the written row first if an id
        // is in both parts. They have to be in before the pass below, so that they get their start
        // state as well and a follower in one part can name a flag in the other.
        const auto today = todayOptions();
        t.reserve(t.size() + today.size()); // held for the whole run: no room to spare
        for (const auto& s : today)
            t.push_back(s);
        // A control that follows a flag starts consistent with the flag's start state.
        for (auto& s : t) {
            // A row that follows nothing keeps the startEnabled that OptionSpec gives it by
            // default.
            if (s.rule == Rule::None)
                continue;
            // A plain scan and not lookupOption(), because that one reads optionIds(), which is
            // made from table(), and table() is still being built here. The scan goes on after a
            // match, so of two matching rows the later one decides. When no row matches,
            // startEnabled keeps its default.
            for (const auto& f : t) {
                // The kind is tested because rows of other kinds may carry the same id. Then two
                // truths are compared: "ram" starts as "1" and "ram_" has FollowsFlag, true ==
                // true, so the box starts enabled. "xxxl" starts as "0", false == true, so "xxxl_"
                // starts disabled. "m_look" starts as "1" but "m_acenter" has FlipsWith, true ==
                // false, so it starts disabled. A List counts as on only when its start value is
                // "1".
                if (f.id == s.enabledBy && (f.kind == Kind::Flag || f.kind == Kind::List))
                    s.startEnabled = (f.start == "1") == (s.rule == Rule::FollowsFlag);
            }
        }
        return t;
    }();
    return entries;
}

// The number of rows is part of the type: with a row too many the code does not compile, but with
// a row too few it does, and a row of default values is left at the end, so 58 has to change
// together with the rows. Key ids are a set apart from option ids: "pause" and "console" occur in
// both tables. A place in this table therefore must not be used in optionSpecs(). Within this
// table each id occurs once.
constexpr std::array<KeySpec, 58> kKeys = {{
    {"forward", QT_TRANSLATE_NOOP("Options", "Forward"), "ComboBox1", "w", true, 0},
    {"backward", QT_TRANSLATE_NOOP("Options", "Backward"), "ComboBox2", "s", true, 0},
    {"str_left", QT_TRANSLATE_NOOP("Options", "Strafe left"), "ComboBox3", "a", true, 0},
    {"str_right", QT_TRANSLATE_NOOP("Options", "Strafe right"), "ComboBox4", "d", true, 0},
    {"duck", QT_TRANSLATE_NOOP("Options", "Duck"), "ComboBox5", "CTRL", true, 0},
    {"jump", QT_TRANSLATE_NOOP("Options", "Jump"), "ComboBox6", "SPACE", true, 0},
    {"fire1", QT_TRANSLATE_NOOP("Options", "Fire"), "ComboBox7", "MOUSE1", true, 0},
    {"fire2", QT_TRANSLATE_NOOP("Options", "Alt. fire"), "ComboBox8", "MOUSE2", true, 0},
    {"up", QT_TRANSLATE_NOOP("Options", "Up"), "ComboBox9", "f", true, 0},
    {"down", QT_TRANSLATE_NOOP("Options", "Down"), "ComboBox10", "v", true, 0},
    {"left", QT_TRANSLATE_NOOP("Options", "Left"), "ComboBox11", "", true, 0},
    {"right", QT_TRANSLATE_NOOP("Options", "Right"), "ComboBox12", "", true, 0},
    {"use", QT_TRANSLATE_NOOP("Options", "Use/Action"), "ComboBox13", "e", true, 0},
    {"reload", QT_TRANSLATE_NOOP("Options", "Reload"), "ComboBox14", "r", true, 0},
    {"flash", QT_TRANSLATE_NOOP("Options", "Flash-light"), "ComboBox15", "g", true, 0},
    {"logo", QT_TRANSLATE_NOOP("Options", "Logo"), "ComboBox16", "t", true, 0},
    {"slot1", QT_TRANSLATE_NOOP("Options", "Weapon slot 1"), "ComboBox17", "1", true, 1},
    {"slot2", QT_TRANSLATE_NOOP("Options", "Weapon slot 2"), "ComboBox18", "2", true, 1},
    {"slot3", QT_TRANSLATE_NOOP("Options", "Weapon slot 3"), "ComboBox19", "3", true, 1},
    {"slot4", QT_TRANSLATE_NOOP("Options", "Weapon slot 4"), "ComboBox20", "4", true, 1},
    {"slot5", QT_TRANSLATE_NOOP("Options", "Weapon slot 5"), "ComboBox21", "5", true, 1},
    {"slot6", QT_TRANSLATE_NOOP("Options", "Weapon slot 6"), "ComboBox45", "", false, 1},
    {"slot7", QT_TRANSLATE_NOOP("Options", "Weapon slot 7"), "ComboBox46", "", false, 1},
    {"slot8", QT_TRANSLATE_NOOP("Options", "Weapon slot 8"), "ComboBox47", "", false, 1},
    {"slot9", QT_TRANSLATE_NOOP("Options", "Weapon slot 9"), "ComboBox48", "", false, 1},
    {"slot0", QT_TRANSLATE_NOOP("Options", "Weapon slot 10"), "ComboBox49", "", false, 1},
    {"ammo1", QT_TRANSLATE_NOOP("Options", "Weap. 1 ammo"), "ComboBox50", "", false, 1},
    {"ammo2", QT_TRANSLATE_NOOP("Options", "Weap. 2 ammo"), "ComboBox51", "", false, 1},
    {"buygun", QT_TRANSLATE_NOOP("Options", "Buy weapon"), "ComboBox52", "", false, 1},
    {"buyequip", QT_TRANSLATE_NOOP("Options", "Buy ammo"), "ComboBox53", "", false, 1},
    {"briefing", QT_TRANSLATE_NOOP("Options", "Briefing"), "ComboBox54", "", false, 1},
    {"nvision", QT_TRANSLATE_NOOP("Options", "Night vision"), "ComboBox55", "", false, 1},
    {"lookup", QT_TRANSLATE_NOOP("Options", "Look up"), "ComboBox22", "", true, 2},
    {"lookdown", QT_TRANSLATE_NOOP("Options", "look down"), "ComboBox23", "", true, 2},
    {"centerv", QT_TRANSLATE_NOOP("Options", "Center view"), "ComboBox24", "x", true, 2},
    {"strafe", QT_TRANSLATE_NOOP("Options", "Strafe modifier"), "ComboBox25", "", true, 2},
    {"keylook", QT_TRANSLATE_NOOP("Options", "Keyboard look mod."), "ComboBox26", "", true, 2},
    {"mouselook", QT_TRANSLATE_NOOP("Options", "Mouse look mod."), "ComboBox27", "", true, 2},
    {"run_walk", QT_TRANSLATE_NOOP("Options", "Speed/Walk"), "ComboBox28", "SHIFT", true, 2},
    {"lastweap", QT_TRANSLATE_NOOP("Options", "Last used weapon"), "ComboBox29", "q", true, 2},
    {"preweap", QT_TRANSLATE_NOOP("Options", "Previous weapon"), "ComboBox30", "z", true, 2},
    {"nextweap", QT_TRANSLATE_NOOP("Options", "Next weapon"), "ComboBox31", "c", true, 2},
    {"console", QT_TRANSLATE_NOOP("Options", "Toggle console"), "ComboBox32", "`", true, 2},
    {"radio1", QT_TRANSLATE_NOOP("Options", "Radio (standard)"), "ComboBox56", "", false, 2},
    {"radio2", QT_TRANSLATE_NOOP("Options", "Radio (team)"), "ComboBox57", "", false, 2},
    {"radio3", QT_TRANSLATE_NOOP("Options", "Radio (report)"), "ComboBox58", "", false, 2},
    {"selteam", QT_TRANSLATE_NOOP("Options", "Select team"), "ComboBox44", "", false, 2},
    {"stat", QT_TRANSLATE_NOOP("Options", "Statistic"), "ComboBox33", "TAB", true, 3},
    {"saytall", QT_TRANSLATE_NOOP("Options", "Say to all"), "ComboBox34", "y", true, 3},
    {"sayteam", QT_TRANSLATE_NOOP("Options", "Say to team"), "ComboBox35", "u", true, 3},
    {"pause", QT_TRANSLATE_NOOP("Options", "Pause"), "ComboBox36", "p", true, 3},
    {"q_save", QT_TRANSLATE_NOOP("Options", "Quick save"), "ComboBox39", "F6", true, 3},
    {"q_load", QT_TRANSLATE_NOOP("Options", "Quick load"), "ComboBox38", "F7", true, 3},
    {"screen", QT_TRANSLATE_NOOP("Options", "Screenshot"), "ComboBox37", "F8", true, 3},
    {"quit", QT_TRANSLATE_NOOP("Options", "Quit to menu"), "ComboBox40", "F9", true, 3},
    {"exit", QT_TRANSLATE_NOOP("Options", "Quit to OS"), "ComboBox41", "F10", true, 3},
    {"cancel", QT_TRANSLATE_NOOP("Options", "Cancel"), "ComboBox42", "ESCAPE", true, 3},
    {"drop", QT_TRANSLATE_NOOP("Options", "Drop weapon"), "ComboBox43", "BACKSPACE", true, 3},
}};

// The OpenGL names have two halves: the first word is the filter inside one mipmap level, the last
// the one between two levels. Low or High goes with the first and Bilinear or Trilinear with the
// last, so "triHI" is linear in both and "biLOW" nearest in both. The ids matter outside this
// table: "renmode" starts as "biLOW", which is the id of the first row, so renaming that row means
// changing the start value too.
constexpr std::array<RenderMethod, 4> kRenderMethods = {{
    {"biLOW", QT_TRANSLATE_NOOP("Options", "Low"), QT_TRANSLATE_NOOP("Options", "Bilinear"),
     "GL_NEAREST_MIPMAP_NEAREST"},
    {"biHI", QT_TRANSLATE_NOOP("Options", "High"), QT_TRANSLATE_NOOP("Options", "Bilinear"),
     "GL_LINEAR_MIPMAP_NEAREST"},
    {"triLOW", QT_TRANSLATE_NOOP("Options", "Low"), QT_TRANSLATE_NOOP("Options", "Trilinear"),
     "GL_NEAREST_MIPMAP_LINEAR"},
    {"triHI", QT_TRANSLATE_NOOP("Options", "High"), QT_TRANSLATE_NOOP("Options", "Trilinear"),
     "GL_LINEAR_MIPMAP_LINEAR"},
}};

} // namespace

// The first call builds the table. The span looks at a vector that lasts until the program ends
// and is not changed after it is built, so it may be kept. Element i is the row that
// lookupOption() and findOption() call i.
std::span<const OptionSpec> optionSpecs() { return table(); }
// The array is a compile-time constant, so this call builds nothing. Element i is the key that
// lookupKey() and findKey() call i.
std::span<const KeySpec> keySpecs() { return kKeys; }
std::span<const RenderMethod> renderMethods() { return kRenderMethods; }

// Gives the translated title of the group and, for a Text or List row that has a caption, the
// translated caption after " - ". In the source language "gibsnum" becomes "Gibs - Amount", while
// "fov", whose caption is empty, stays "Field Of View".
std::string displayName(const OptionSpec& entry) {
    std::string name(i18n::local("Options", entry.group));
    // In a Text row the caption is the label of the box, and it tells apart rows of one group,
    // such as "pitch" and "roll" under "Wounding effect". In a TwoState row the caption belongs to
    // one of the two buttons, "High" for "sound", and would name a state and not the option, so
    // such a row gets its group title alone.
    if ((entry.kind == Kind::Text || entry.kind == Kind::List) && !entry.caption.empty()) {
        std::string_view label = i18n::local("Options", entry.caption);
        // The colon is looked for after the translation, so it is the translated label that loses
        // it. Only one plain ":" at the very end goes; a blank before it or a different colon sign
        // would stay. The view gets shorter, while the text it looks at is left alone.
        if (label.ends_with(':'))
            label.remove_suffix(1);
        name += " - ";
        name += label;
    }
    return name;
}

// Finds the list item a value stands for, first by its text and then by its number, so that a
// number written in another way still finds its item. The result points into entry.list and must
// not be used after that list is gone. It is null when nothing matches, which includes an entry
// with an empty list, so callers have to test it.
const ListItem* listItemOf(const OptionSpec& entry, std::string_view value) {
    // Before "::" the compiler looks only for namespaces and types, so this `text` is the
    // namespace and not the builder function text() above. The value is parsed once, ahead of the
    // loop, since it is the same for each item.
    auto number = text::parseNumber(value);
    for (const auto& item : entry.list) {
        // Both tests are made on one item before the next item is looked at, so the order of the
        // list counts: an earlier item with an equal number is returned before a later one with
        // the very same text.
        if (item.value == value)
            return &item;
        if (!number)
            continue; // a text that is no number matches an entry's text only
        // An item whose own text is no number is passed over here, and `n` is only read after the
        // test that it holds something. The comparison is exact, with no tolerance for values that
        // are merely close.
        if (auto n = text::parseNumber(item.value); n && *n == *number)
            return &item;
    }
    return nullptr;
}

namespace {

// The places of a table's rows sorted by id, made once: a look-up is a binary search. Rows of one
// id keep their order.
template <class Rows> std::vector<std::pair<std::string_view, int>> sortedIds(const Rows& rows) {
    // Each pair holds an id and the place of its row. The ids are views and not copies, so the
    // list must not outlive the texts they look at; both tables it is used for last for the whole
    // run.
    std::vector<std::pair<std::string_view, int>> ids;
    for (std::size_t i = 0; i < rows.size(); ++i)
        ids.emplace_back(rows[i].id, static_cast<int>(i));
    // The sort has to be stable because lookupOption(id) takes the first row of a range. With
    // std::sort it would be open which of the two "m_strafe" rows comes first, and the answer
    // could differ from one standard library to another.
    std::stable_sort(ids.begin(), ids.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return ids;
}

// The rows of that id, in table order.
std::span<const std::pair<std::string_view, int>>
rowsWithId(const std::vector<std::pair<std::string_view, int>>& ids, std::string_view id) {
    // The comparison looks at the ids alone, in the same order that sortedIds() used; a binary
    // search gives no meaningful result on a list sorted in another way. The 0 in the pair
    // searched for only fills the second place and is never read.
    auto [from, to] = std::equal_range(
        ids.begin(), ids.end(), std::pair<std::string_view, int>{id, 0},
        [](const auto& a, const auto& b) { return a.first < b.first; });
    // An unknown id gives two equal iterators and so an empty span, which a caller must rule out
    // before it takes front(). The span looks into `ids`, so that vector has to outlive it; the
    // callers here pass static ones.
    return {from, to};
}

// The sorted list is kept beside the table because the table itself has to stay in page order. The
// first call also builds the table if nothing has asked for it yet. Being made only once, the list
// relies on the table never getting or losing a row afterwards.
const std::vector<std::pair<std::string_view, int>>& optionIds() {
    static const auto ids = sortedIds(table());
    return ids;
}

} // namespace

// Gives the first row of that id in table order, whatever its kind. For "m_strafe" this is the
// check box; the sensitivity box of the same id can only be reached by the look-up that takes a
// kind.
std::optional<int> lookupOption(std::string_view id) {
    auto rows = rowsWithId(optionIds(), id);
    // The test for an empty range must come first, as front() of an empty span is undefined.
    return rows.empty() ? std::nullopt : std::optional<int>(rows.front().second);
}

// Goes through the rows of that id and takes the first of the wanted kind: "m_strafe" with
// Kind::Text passes over the Flag and gives the sensitivity box. An id that exists only in other
// kinds gives nothing, just like an unknown one, so the caller cannot tell the two cases apart.
std::optional<int> lookupOption(std::string_view id, Kind kind) {
    const auto& t = table();
    for (const auto& [name, i] : rowsWithId(optionIds(), id)) {
        // Places are kept as int for the callers, while a vector is indexed by an unsigned size,
        // hence the cast. It cannot meet a negative number, since sortedIds() counts the places up
        // from 0.
        if (t[static_cast<std::size_t>(i)].kind == kind)
            return i;
    }
    return std::nullopt;
}

// The keys have a sorted list of their own, made at the first call, so looking up a key does not
// build the option table. Taking the first row is enough here, because no id occurs twice among
// the keys.
std::optional<int> lookupKey(std::string_view id) {
    static const auto ids = sortedIds(kKeys);
    auto rows = rowsWithId(ids, id);
    return rows.empty() ? std::nullopt : std::optional<int>(rows.front().second);
}

namespace {

// Ends the program over an id that has no row. The attribute tells the compiler that the call does
// not come back, which is why the find functions may end with it and need no return value after
// it. An id that may legitimately be missing belongs in lookupOption() or lookupKey() instead.
[[noreturn]] void unknown(const char* what, std::string_view id) {
    // A string view need not end in a zero byte, so a plain %s could read past its end. "%.*s"
    // takes the length first and stops there; it expects an int, hence the cast.
    std::fprintf(stderr, "vetrano: no %s \"%.*s\" in the catalogue\n", what,
                 static_cast<int>(id.size()), id.data());
    // abort() ends the program at once, without running destructors or exit handlers, so work that
    // is not yet written out is lost.
    std::abort();
}

} // namespace

// For an id the caller expects to be in the table: the result is always a valid place, so it needs
// no test. When an id has several rows this is the first one, as with lookupOption(id).
int findOption(std::string_view id) {
    if (auto i = lookupOption(id))
        return *i;
    unknown("option", id);
}

// Aborts also when the id exists but has no row of this kind. The message names only the id, so if
// that id is plainly in the table, the kind asked for is the thing to check.
int findOption(std::string_view id, Kind kind) {
    if (auto i = lookupOption(id, kind))
        return *i;
    unknown("option", id);
}

// Turns the way a value is going to be read into the kind of row that holds such a value, so an id
// shared by two rows leads to the fitting one: "m_strafe" gives the check box for Reads::State and
// the sensitivity box for Reads::Text. Like findOption(), it aborts when there is no such row, so
// the result can be used without a test.
int optionRead(std::string_view id, Reads reads) {
    // The first kind is tried with the look-up that may come back empty and only the second with
    // findOption(), so the program ends only when neither kind has a row. Were both tried with
    // findOption(), a Flag could never be reached through Reads::State. If an id has rows of both
    // kinds, the first kind named wins.
    auto either = [id](Kind a, Kind b) {
        auto i = lookupOption(id, a);
        return i ? *i : findOption(id, b);
    };
    switch (reads) {
    case Reads::State:
        return either(Kind::TwoState, Kind::Flag);
    case Reads::Level:
        return findOption(id, Kind::Level);
    case Reads::Method:
        return findOption(id, Kind::FourWay);
    case Reads::Text:
        return either(Kind::Text, Kind::Choice);
    // Reads::Value sets no condition on the kind, so it leaves the switch for the look-up by id
    // alone, which gives the first row of that id. For "m_strafe" that is the check box.
    case Reads::Value:
        break;
    }
    return findOption(id);
}

// The same contract as findOption(), for the key table: a valid index into keySpecs(), or the end
// of the program. The message says "key" instead of "option", which tells the two tables apart for
// an id like "pause".
int findKey(std::string_view id) {
    if (auto k = lookupKey(id))
        return *k;
    unknown("key", id);
}

} // namespace vetrano::options
