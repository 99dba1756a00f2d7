// SPDX-License-Identifier: GPL-3.0-or-later
// The config sections' tables, row by row in the order the lines are written.
#include "config/config_tables.h"

#include "options/catalogue.h"

#include <array>
#include <functional>

namespace vetrano::config {

namespace {

using K = RowKind;

// Makes a State row, the on/off kind. The defaults give "1" when on and "0" when off; a row whose
// variable runs the other way passes both values itself, so "mus" switched on gives nosound "0",
// and "invert" switched on gives m_pitch "-0.022".
constexpr SettingRow st(std::string_view option, std::string_view variable,
                        std::string_view on = "1", std::string_view off = "0") {
    return {option, K::State, variable, on, off};
}
constexpr SettingRow tx(std::string_view option, std::string_view variable) {
    return {option, K::Text, variable};
}

// The array's size is written out and must follow the rows: one row too many does not compile, but
// one too few leaves an empty row at the end, a State row with no option and no variable name.
constexpr std::array<SettingRow, 42> kOptimization = {{
    st("cdmus", "bgmvolume"),
    st("prec", "precache"),
    st("hud_cen", "hud_centerid"),
    st("fix", "gl_flipmatrix"),
    st("dx3d", "vid_d3d"),
    st("netgr", "net_graph"),
    st("models", "cl_himodels"),
    st("sound", "hisound"),
    st("mmx", "r_mmx"),
    st("shadows", "r_shadows"),
    st("a3d", "s_a3d"),
    st("show_fps", "host_speeds"),
    st("eax", "s_eax"),
    st("blood", "violence_hblood"),
    st("gibs", "violence_hgibs"),
    st("renmod", "gl_smoothmodels"),
    st("bitfont", "bitmapfonts"),
    {"renmode", K::RenderMode, "gl_texturemode"},
    tx("gibsnum", "cl_gibcount"),
    tx("zbuf", "gl_zmax"),
    tx("tex_size", "gl_max_size"),
    tx("gibslife", "cl_giblife"),
    tx("ren_all", "gl_picmip"),
    tx("ren_mod", "gl_playermip"),
    tx("fov", "fov"),
    st("joystick", "joystick"),
    st("mus", "nosound", "0", "1"),
    st("dynlight", "r_dynamic"),
    st("dith", "gl_smoothmodels"),
    st("weapon", "r_drawviewmodel"),
    st("alpha", "r_mirroralpha"),
    st("reverb", "s_reverb"),
    st("render", "gl_cull", "0", "1"),
    st("holes", "gl_lightholes"),
    {"asave", K::BareWhenOn, "autosave"},
    st("thperson", "chase_active"),
    st("solid", "cl_solid_players"),
    tx("pitch", "v_kickpitch"),
    tx("roll", "v_kickroll"),
    tx("brightnes", "brightness"),
    tx("gamma", "gamma"),
    tx("litegamma", "lightgamma"),
}};

// The third string is given only where Counter-Strike needs another command, as in the "drop" row;
// left empty, it means that the second string serves for both.
constexpr std::array<BindRow, 58> kBinds = {{
    {"forward", "+forward"},
    {"backward", "+back"},
    {"str_left", "+moveleft"},
    {"str_right", "+moveright"},
    {"duck", "+duck"},
    {"jump", "+jump"},
    {"fire1", "+attack"},
    {"fire2", "+attack2"},
    {"up", "+moveup"},
    {"down", "+movedown"},
    {"left", "+left"},
    {"right", "+right"},
    {"use", "+use"},
    {"reload", "+reload"},
    {"flash", "impulse 100"},
    {"logo", "impulse 201"},
    {"slot1", "slot1"},
    {"slot2", "slot2"},
    {"slot3", "slot3"},
    {"slot4", "slot4"},
    {"slot5", "slot5"},
    {"slot6", "slot6"},
    {"slot7", "slot7"},
    {"slot8", "slot8"},
    {"slot9", "slot9"},
    {"slot0", "slot10"},
    {"ammo1", "buyammo1"},
    {"ammo2", "buyammo2"},
    {"buygun", "buy"},
    {"buyequip", "buyequip"},
    {"briefing", "showbriefing"},
    {"nvision", "nightvision"},
    {"radio1", "radio1"},
    {"radio2", "radio2"},
    {"radio3", "radio3"},
    {"selteam", "chooseteam"},
    {"lookup", "+lookup"},
    {"lookdown", "+lookdown"},
    {"centerv", "centerview"},
    {"strafe", "+strafe"},
    {"keylook", "+klook"},
    {"mouselook", "+mlook"},
    {"run_walk", "+speed"},
    {"lastweap", "lastinv"},
    {"preweap", "invprev"},
    {"nextweap", "invnext"},
    {"console", "toggleconsole"},
    {"stat", "+showscores"},
    {"saytall", "messagemode"},
    {"sayteam", "messagemode2"},
    {"pause", "pause"},
    {"screen", "snapshot"},
    {"q_load", "load quick"},
    {"q_save", "save quick"},
    {"quit", "quit confirm"},
    {"exit", "quit"},
    {"cancel", "escape"},
    {"drop", "dropitems", "drop"},
}};

// An option name need not be unique here: "m_strafe" stands once as a State row for lookstrafe and
// once as a Text row for m_side. The row's kind tells the two apart when the option is looked up,
// so changing a kind can change which control the row means.
constexpr std::array<SettingRow, 16> kMouse = {{
    {"m_look", K::BareWhenOn, "+mlook"},
    st("invert", "m_pitch", "-0.022", "0.022"),
    st("m_filter", "m_filter"),
    st("m_acenter", "lookspring"),
    st("m_strafe", "lookstrafe"),
    st("m_inwind", "_windowed_mouse"),
    st("autoaim", "sv_aim"),
    st("pricel", "crosshair"),
    st("menu_lock", "hud_capturemouse"),
    {"sens", K::Level, "sensitivity"},
    tx("m_forward", "m_forward"),
    tx("m_strafe", "m_side"),
    tx("m_zoom", "zoom_sensitivity_ratio"),
    tx("m_pitch", "m_pitch"),
    tx("downangle", "cl_pitchdown"),
    tx("upangle", "cl_pitchup"),
}};

// In the "game_t" row the variable is empty because the on and off values are themselves the
// variable names: the line is deathmatch "1" or coop "1".
constexpr std::array<SettingRow, 34> kMultiplayer = {{
    tx("logotime", "decalfrequency"),
    tx("friction", "sv_friction"),
    tx("servername", "hostname"),
    tx("decaldelay", "mp_decals"),
    tx("contime", "sv_challengetime"),
    tx("gravity", "sv_gravity"),
    tx("noticedeath", "hud_deathnotice_time"),
    tx("noticeweap", "hud_drawhistory_time"),
    tx("noticechat", "hud_saytext_time"),
    tx("ip_port", "clientport"),
    tx("cmdrate", "cl_cmdrate"),
    tx("gamename", "name"),
    tx("speed", "fps_max"),
    tx("latency", "pushlatency"),
    tx("rate", "cl_rate"),
    tx("def_port", "port"),
    {"specpass", K::OmitEmpty, "cl_spectator_password"},
    {"servpass", K::Password, "password"},
    st("dldInGame", "cl_download_ingame"),
    st("motion", "cl_gaitestimation"),
    st("delta", "cl_nodelta"),
    st("spectat", "spectator"),
    st("download", "cl_allowdownload"),
    st("upload", "cl_allowupload"),
    st("bots", "mp_allowmonsters"),
    st("falldam", "mp_falldamage"),
    st("grafity", "mp_flashlight"),
    st("footstep", "mp_footsteps"),
    st("respawn", "mp_forcerespawn"),
    st("pause", "pausable"),
    st("cheat", "sv_cheats"),
    st("local", "sv_lan"),
    {"game_t", K::GameType, "", "deathmatch", "coop"},
    tx("model", "model"),
}};

// Today's game section: the settings of the "Today's game" page that are console variables.
constexpr SettingRow ws(std::string_view variable) { return {variable, K::WhenSet, variable}; }

// Here an option is named after its variable, except "today_rate": the name "rate" already belongs
// to the multiplayer row that writes cl_rate, while this one writes the variable rate.
constexpr std::array<SettingRow, 19> kToday = {{
    ws("gl_widescreen_yfov"),
    ws("gl_vsync"),
    ws("gl_ansio"),
    ws("gl_use_shaders"),
    ws("r_shadows"),
    ws("cl_showfps"),
    ws("fps_override"),
    ws("m_rawinput"),
    ws("cl_mousegrab"),
    ws("m_customaccel"),
    ws("m_customaccel_scale"),
    {"today_rate", K::WhenSet, "rate"},
    ws("cl_updaterate"),
    ws("ex_interp"),
    ws("hud_fastswitch"),
    ws("cl_crosshair_color"),
    ws("cl_crosshair_size"),
    ws("cl_crosshair_translucent"),
    ws("cl_dynamiccrosshair"),
}};

} // namespace

std::span<const SettingRow> optimizationRows() { return kOptimization; }
std::span<const BindRow> bindRows() { return kBinds; }
std::span<const SettingRow> mouseRows() { return kMouse; }
std::span<const SettingRow> multiplayerRows() { return kMultiplayer; }
std::span<const SettingRow> todayRows() { return kToday; }

// The bind rows are left out, being of another type. The pointers lead into the constant tables
// themselves, so they stay valid for the whole run, and optionOf() can recognise each row by its
// address.
std::vector<const SettingRow*> settingRows() {
    std::vector<const SettingRow*> rows;
    // This order is the order of the config's lines, so moving a table here moves its settings in
    // the result.
    for (auto table : {optimizationRows(), mouseRows(), multiplayerRows(), todayRows()})
        for (const auto& row : table)
            rows.push_back(&row);
    return rows;
}

namespace {

// Tells the option lookup what sort of reading a row needs from its control, which settles names
// shared by two controls.
options::Reads reads(RowKind kind) {
    using options::Reads;
    // There is no default case, so a compiler can warn when a new RowKind is not handled here. The
    // kinds that read a box's text leave the switch for the common return below.
    switch (kind) {
    case RowKind::State:
    case RowKind::BareWhenOn:
    case RowKind::GameType:
        return Reads::State;
    case RowKind::Level:
        return Reads::Level;
    case RowKind::RenderMode:
        return Reads::Method;
    case RowKind::WhenSet:
        return Reads::Value;
    case RowKind::Text:
    case RowKind::OmitEmpty:
    case RowKind::Password:
        break;
    }
    return Reads::Text;
}

int optionFound(const SettingRow& row) { return options::optionRead(row.option, reads(row.kind)); }

} // namespace

// Finds the row by address, not by content: a row inside one of the tables gets its stored index,
// while a copy of a row lies outside them all and is looked up by name and kind at the end. Both
// ways give the same option.
int optionOf(const SettingRow& row) {
    // Every row's option, found once, by the row's place in its table.
    struct Table {
        std::span<const SettingRow> rows;
        std::vector<int> options;
    };
    // Built on the first call only; the language makes this initialisation safe when several
    // threads arrive at once.
    static const auto tables = [] {
        std::vector<Table> made;
        for (auto rows : {optimizationRows(), mouseRows(), multiplayerRows(), todayRows()}) {
            // The reference holds only until the next emplace_back, which may move the elements,
            // so each table is filled before the next is added.
            Table& table = made.emplace_back(Table{rows, {}});
            // Options are added in row order, so options[i] belongs to rows[i]; the lookup below
            // depends on it.
            for (const auto& r : rows)
                table.options.push_back(optionFound(r));
        }
        return made;
    }();
    // The row may belong to another array than the one compared, and the built-in < promises no
    // order for such pointers; std::less does.
    const std::less<const SettingRow*> before;
    for (const auto& table : tables) {
        const SettingRow* first = table.rows.data();
        // The range excludes its end. For the "m_filter" row the optimization table does not
        // match, then the mouse table does with a distance of 2, so the third stored option is
        // returned.
        if (!before(&row, first) && before(&row, first + table.rows.size()))
            return table.options[static_cast<std::size_t>(&row - first)];
    }
    return optionFound(row);
}

// Works as optionOf() does, with a single table: a row of bindRows() is answered from the stored
// list by its position, another row by a search for its key name.
int keyOf(const BindRow& row) {
    // Every row's key box, found once.
    static const auto byRow = [] {
        std::vector<int> keys;
        for (const auto& r : bindRows())
            keys.push_back(options::findKey(r.key));
        return keys;
    }();
    auto rows = bindRows();
    return &row >= rows.data() && &row < rows.data() + rows.size()
               ? byRow[static_cast<std::size_t>(&row - rows.data())]
               : options::findKey(row.key);
}

// Goes through the methods in turn and takes the first whose control has this name; an unknown
// name gives an empty view, which the caller must expect.
std::string_view textureMode(std::string_view method) {
    for (const auto& m : options::renderMethods()) {
        if (m.control == method)
            return m.textureMode;
    }
    return {};
}

} // namespace vetrano::config
