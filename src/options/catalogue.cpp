// The catalogue table, in the order of the pages, each page column by column.
#include "options/catalogue.h"

#include <array>
#include <vector>

namespace vetrano::options {

namespace {

using P = Page;

OptionSpec two(std::string_view id, Page page, std::string_view group, std::string_view on,
               std::string_view onCaption, std::string_view off, std::string_view offCaption,
               bool startOn, int column) {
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

OptionSpec withHint(OptionSpec s, std::string_view hint) {
    s.hint = hint;
    return s;
}

OptionSpec following(OptionSpec s, std::string_view flagId, Rule rule) {
    s.rule = rule;
    s.enabledBy = flagId;
    return s;
}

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

constexpr std::string_view O = "On", F = "Off";

const std::vector<OptionSpec>& table() {
    static const std::vector<OptionSpec> entries = [] {
        const auto opt = P::Optimization, srv = P::Server, key = P::Keyboard, cmd = P::CommandLine;
        std::vector<OptionSpec> t = {
            // "Optimization"
            two("cdmus", opt, "CD Audio", "cdmusOn", O, "cdmusOff", F, false, 0),
            two("sound", opt, "Sound quality", "soundHigh", "High", "soundNormal", "Normal", false,
                0),
            two("a3d", opt, "A3D support", "a3dOn", O, "a3dOff", F, false, 0),
            two("eax", opt, "EAX support", "EAXOn", O, "EAXOff", F, false, 0),
            two("mus", opt, "Sound", "SsoundON", O, "SsoundOFF", F, true, 0),
            two("thperson", opt, "Third person view", "thpersonON", O, "thpersonOFF", F, false, 0),
            text("brightnes", opt, "Brightness", "", "brightnes", "2", 3, 0),
            two("weapon", opt, "Weapon", "weapON", "Show", "weapOFF", "Don't show", false, 1),
            two("mmx", opt, "MMX support", "MMXOn", O, "MMXOff", F, true, 1),
            two("blood", opt, "Blood", "bloodOn", "Show", "bloodOff", "Don't show", true, 1),
            two("gibs", opt, "Gibs", "gibsOn", "Show", "gibsOff", "Don't show", false, 1),
            text("gibsnum", opt, "Gibs", "Amount:", "gibs", "4", 0, 1),
            text("gibslife", opt, "Gibs", "Delay:", "gibslife", "25", 0, 1),
            two("renmod", opt, "Dithering models", "renmodON", O, "renmodOFF", F, false, 1),
            text("gamma", opt, "Gamma", "", "gamma", "4", 3, 1),
            two("reverb", opt, "Reverberation", "reverbON", O, "reverbOFF", F, false, 2),
            two("shadows", opt, "Shadows", "shadOn", O, "shadOff", F, false, 2),
            two("joystick", opt, "Joystick", "joyOn", "Used", "joyOff", "Not used", false, 2),
            two("alpha", opt, "Texture reflection", "alphaON", O, "alphaOFF", F, false, 2),
            withHint(text("litegamma", opt, "Gamma of flashes", "", "litegamma", "3", 3, 2),
                     "Гамма впышки (например при стельбе из оружия)."),
            two("bitfont", opt, "Bitmap fonts", "bitfontON", "Allowed", "bitfontOFF", "Not allowed",
                true, 2),
            text("fov", opt, "Field Of View", "", "fov", "90", 0, 3),
            two("models", opt, "Model quality", "modelHigh", "High", "modelNormal", "Normal", false,
                3),
            two("dynlight", opt, "Dynamic light", "dynlightON", O, "dynlightOFF", F, false, 3),
            two("dith", opt, "Dithering", "dithON", O, "dithOFF", F, false, 3),
            two("holes", opt, "\"White holes\"", "holesON", "Allowed", "holesOFF", "Not allowed",
                false, 3),
            two("asave", opt, "Autosave", "asaveON", "Yes", "asaveOFF", "No", false, 3),
            text("downangle", opt, "Angle of view", "Upward", "downangle", "89", 0, 3),
            text("upangle", opt, "Angle of view", "Downward", "upangle", "89", 3, 3),
            two("show_fps", opt, "Show current FPS", "fpsON", "Show", "fpsOFF", "Don't show", false,
                4),
            two("solid", opt, "Solid models", "solidON", O, "solidOFF", F, true, 4),
            text("pitch", opt, "Wounding effect", "up/down", "pitch", "0.600", 5, 4),
            text("roll", opt, "Wounding effect", "left/right", "roll", "0.600", 5, 4),
            text("tex_size", opt, "Texture size", "", "tex_size", "256", 0, 4),
            choice("ren_all", "Common rendering level", "0", "0|1|2", 4),
            choice("ren_mod", "Model rendering level", "0", "0|1|2", 4),
            two("dx3d", opt, "Direct3D support", "dir3dON", O, "dir3dOFF", F, false, 5),
            two("render", opt, "Rendering", "renderON", "All objects", "renderOFF", "Visible only",
                false, 5),
            {.id = "renmode",
             .kind = Kind::FourWay,
             .page = opt,
             .group = "Rendering",
             .control = "renmode",
             .caption = "Methods",
             .start = "biLOW",
             .column = 5},
            two("fix", opt, "Aim Fix", "fixON", O, "fixOFF", F, false, 5),
            text("zbuf", opt, "Z-buffer size", "", "zbuf", "4096", 0, 5),
            two("hud_cen", opt, "Names of players", "hud_cenON", "Centered", "hud_cenOFF",
                "Lower-left", false, 5),
            two("prec", opt, "Precacheing", "precON", "Allowed", "precOFF", "Not allowed", true, 5),

            // "Keyboard / Mouse": the key-set choice and the mouse options
            two("FORCSBINDS", key, "\"Defaults\"", "rb_csset", "Counter-Strike keys", "rb_hlset",
                "Half-Life keys", false, 3),
            flag("invert", key, "Mouse options", "CheckBox2", "Inverted mouse", true, 0),
            flag("m_look", key, "Mouse options", "CheckBox1", "Mouse look", true, 0),
            flag("m_filter", key, "Mouse options", "CheckBox5", "Mouse filter", false, 0),
            following(
                flag("m_acenter", key, "Mouse options", "CheckBox6", "Auto centerign", false, 1),
                "m_look", Rule::FlipsWith),
            following(flag("m_strafe", key, "Mouse options", "CheckBox7", "Mouse strafe", false, 1),
                      "m_look", Rule::FlipsWith),
            flag("m_inwind", key, "Mouse options", "CheckBox8", "Mouse in window", true, 1),
            flag("autoaim", key, "Mouse options", "CheckBox9", "Auto aim", false, 2),
            flag("pricel", key, "Mouse options", "CheckBox4", "Show crosshair", true, 2),
            flag("menu_lock", key, "Mouse options", "CheckBox18", "Stick to menu", true, 2),
            text("m_forward", key, "Mouse options", "Forward sensitivity", "Edit4", "1", 1, 3),
            text("m_strafe", key, "Mouse options", "Strafe sensitivity", "Edit5", "0.800", 5, 3),
            text("m_zoom", key, "Mouse options", "Aim sensitivity", "Edit6", "1.200", 5, 3),
            text("m_pitch", key, "Mouse options", "Vertical sensitivity", "Edit7", "-0.022", 6, 4),
            {.id = "sens",
             .kind = Kind::Level,
             .page = key,
             .group = "Mouse options",
             .control = "TrackBar1",
             .caption = "General sensitivity",
             .start = "4",
             .column = 4},

            // "Server / Network"
            two("dldInGame", srv, "Dowload in game", "downingameON", "Enabled", "downingameOFF",
                "Disabled", false, 0),
            two("motion", srv, "Motion estimation", "motionON", "Enabled", "motionOFF", "Disabled",
                true, 0),
            two("delta", srv, "Delta compression", "deltaON", "Enabled", "deltaOFF", "Disabled",
                false, 0),
            two("spectat", srv, "Spectator mode", "spectatON", "Enabled", "spectatOFF", "Disabled",
                false, 0),
            two("bots", srv, "Bots in mp game", "botsON", "Enabled", "botsOFF", "Disabled", false,
                0),
            two("falldam", srv, "Falling wounds", "falldamON", "Enabled", "falldamOFF", "Disabled",
                false, 0),
            two("grafity", srv, "Logos", "grafityON", "Enabled", "grafityOFF", "Disabled", true, 0),
            two("download", srv, "Download from server", "downloadOn", "Enable", "downloadOff",
                "Disable", true, 1),
            two("upload", srv, "Upload to server", "uploadOn", "Enable", "uploadOff", "Disable",
                true, 1),
            text("logotime", srv, "Logo delay", "", "logotime", "30", 3, 1),
            text("friction", srv, "Friction", "", "friction", "4", 1, 1),
            text("maxclient", srv, "Max Clients", "", "maxclient", "8", 1, 1),
            text("decaldelay", srv, "Num of visual effects", "", "decaldelay", "1000", 5, 1),
            text("gravity", srv, "Gravitation", "", "gravity", "800", 4, 1),
            text("specpass", srv, "Spectator password", "", "specpass", "", 20, 2),
            text("servpass", srv, "Enter password", "", "servpass", kNoPassword, 20, 2),
            text("servername", srv, "Server Name", "", "servername", "TamrelHost", 20, 2),
            text("contime", srv, "Time to connect", "", "contime", "15", 2, 2),
            two("respawn", srv, "Auto respawn", "respawnON", "Enabled", "respawnOFF", "Disabled",
                false, 2),
            two("pause", srv, "Pause by clients", "pauseON", "Enabled", "pauseOFF", "Disabled",
                true, 2),
            two("cheat", srv, "Cheats", "cheatON", "Enabled", "cheatOFF", "Disabled", false, 2),
            two("footstep", srv, "Steps sound", "footstepON", O, "footstepOFF", F, true, 3),
            two("local", srv, "Local Network", "localON", O, "localOFF", F, true, 3),
            two("game_t", srv, "Game type", "gameDETH", "Deathmatch", "gameCOOP", "Cooperative",
                true, 3),
            text("gamename", srv, "Player Name", "", "gamename", "Tamrel", 20, 3),
            text("noticeweap", srv, "Notifications", "Weapon", "noticeweap", "6", 1, 3),
            text("noticedeath", srv, "Notifications", "Death", "noticedeath", "7", 1, 3),
            text("noticechat", srv, "Notifications", "Chat", "noticechat", "7", 1, 3),
            text("ip_port", srv, "Client IP port", "", "ip_port", "27005", 0, 3),
            {.id = "model",
             .kind = Kind::Choice,
             .page = srv,
             .group = "Player model",
             .control = "cb_models",
             .start = "general",
             .column = 4},
            withHint(text("speed", srv, "FPS speed", "", "speed", "72", 4, 4),
                     "Укажите скорость кадров для игры по Модему. Максимальное\n"
                     "значение 5000. Чем меньше, тем тормознее."),
            two("netgr", srv, "Net Graph Display", "netgrON", "Show", "netgrOFF", "Don't show",
                false, 4),
            text("latency", srv, "Pushlatency", "", "latency", "-600", 5, 4),
            text("rate", srv, "Data amount", "", "rate", "1500", 6, 4),
            text("cmdrate", srv, "Update rate", "", "cmdrate", "30", 0, 4),
            text("def_port", srv, "Connection port", "", "def_port", "27015", 0, 4),

            // "Command-line / Game execution": four rows of four places, then the config author
            flag("3dfx", cmd, "Command-line params", "CheckBox3", "3Dfx compatibility", true, 0),
            flag("no_joy", cmd, "Command-line params", "CheckBox15", "No joystick support", true,
                 1),
            flag("ram", cmd, "Command-line params", "CheckBox12", "RAM amount", true, 2),
            following(text("ram_", cmd, "Command-line params", "", "Edit2", "32000", 6, 2), "ram",
                      Rule::FollowsFlag),
            flag("console", cmd, "Command-line params", "CheckBox10", "Enable Console", true, 3),
            flag("no_ipx", cmd, "Command-line params", "CheckBox14", "No IPX support", false, 0),
            flag("soft", cmd, "Command-line params", "CheckBox11", "Software rendering", false, 1),
            flag("xxxl", cmd, "Command-line params", "CheckBox16", "XXXL scripts", false, 2),
            following(text("xxxl_", cmd, "Command-line params", "", "Edit3", "1024", 4, 2), "xxxl",
                      Rule::FollowsFlag),
            two("vid", cmd, "Video Mode", "vidfull", "Fullscreen", "vidwind", "Windowed", true, 3),
            flag("develop", cmd, "Command-line params", "CheckBox21", "Developer mode", false, 0),
            flag("safemode", cmd, "Command-line params", "CheckBox20", "Save mode", false, 1),
            flag("g_type", cmd, "Command-line params", "CheckBox19", "Modification", false, 2),
            following(text("g_type_", cmd, "Command-line params", "", "Edit8", "", 4, 2), "g_type",
                      Rule::FollowsFlag),
            flag("dir_sound", cmd, "Command-line params", "CheckBox17", "No Direct Sound", false,
                 3),
            flag("no_logo", cmd, "Command-line params", "CheckBox13", "No Valve/Sierra logos", true,
                 0),
            flag("driver", cmd, "Command-line params", "CheckBox22", "GL driver", false, 1),
            following(text("driver_", cmd, "Command-line params", "", "Edit9", "", 4, 1), "driver",
                      Rule::FollowsFlag),
            text("Name", cmd, "Config", "Author:", "Edit1", "Ardeen", 50, 0),
        };
        // A control that follows a flag starts consistent with the flag's start state.
        for (auto& s : t) {
            if (s.rule == Rule::None)
                continue;
            for (const auto& f : t) {
                if (f.id == s.enabledBy && f.kind == Kind::Flag)
                    s.startEnabled = (f.start == "1") == (s.rule == Rule::FollowsFlag);
            }
        }
        return t;
    }();
    return entries;
}

constexpr std::array<KeySpec, 58> kKeys = {{
    {"forward", "Forward", "ComboBox1", "w", true, 0},
    {"backward", "Backward", "ComboBox2", "s", true, 0},
    {"str_left", "Strafe left", "ComboBox3", "a", true, 0},
    {"str_right", "Strafe right", "ComboBox4", "d", true, 0},
    {"duck", "Duck", "ComboBox5", "CTRL", true, 0},
    {"jump", "Jump", "ComboBox6", "SPACE", true, 0},
    {"fire1", "Fire", "ComboBox7", "MOUSE1", true, 0},
    {"fire2", "Alt. fire", "ComboBox8", "MOUSE2", true, 0},
    {"up", "Up", "ComboBox9", "f", true, 0},
    {"down", "Down", "ComboBox10", "v", true, 0},
    {"left", "Left", "ComboBox11", "", true, 0},
    {"right", "Right", "ComboBox12", "", true, 0},
    {"use", "Use/Action", "ComboBox13", "e", true, 0},
    {"reload", "Reload", "ComboBox14", "r", true, 0},
    {"flash", "Flash-light", "ComboBox15", "g", true, 0},
    {"logo", "Logo", "ComboBox16", "t", true, 0},
    {"slot1", "Weapon slot 1", "ComboBox17", "1", true, 1},
    {"slot2", "Weapon slot 2", "ComboBox18", "2", true, 1},
    {"slot3", "Weapon slot 3", "ComboBox19", "3", true, 1},
    {"slot4", "Weapon slot 4", "ComboBox20", "4", true, 1},
    {"slot5", "Weapon slot 5", "ComboBox21", "5", true, 1},
    {"slot6", "Weapon slot 6", "ComboBox45", "", false, 1},
    {"slot7", "Weapon slot 7", "ComboBox46", "", false, 1},
    {"slot8", "Weapon slot 8", "ComboBox47", "", false, 1},
    {"slot9", "Weapon slot 9", "ComboBox48", "", false, 1},
    {"slot0", "Weapon slot 10", "ComboBox49", "", false, 1},
    {"ammo1", "Weap. 1 ammo", "ComboBox50", "", false, 1},
    {"ammo2", "Weap. 2 ammo", "ComboBox51", "", false, 1},
    {"buygun", "Buy weapon", "ComboBox52", "", false, 1},
    {"buyequip", "Buy ammo", "ComboBox53", "", false, 1},
    {"briefing", "Briefing", "ComboBox54", "", false, 1},
    {"nvision", "Night vision", "ComboBox55", "", false, 1},
    {"lookup", "Look up", "ComboBox22", "", true, 2},
    {"lookdown", "look down", "ComboBox23", "", true, 2},
    {"centerv", "Center view", "ComboBox24", "x", true, 2},
    {"strafe", "Strafe modifier", "ComboBox25", "", true, 2},
    {"keylook", "Keyboard look mod.", "ComboBox26", "", true, 2},
    {"mouselook", "Mouse look mod.", "ComboBox27", "", true, 2},
    {"run_walk", "Speed/Walk", "ComboBox28", "SHIFT", true, 2},
    {"lastweap", "Last used weapon", "ComboBox29", "q", true, 2},
    {"preweap", "Previous weapon", "ComboBox30", "z", true, 2},
    {"nextweap", "Next weapon", "ComboBox31", "c", true, 2},
    {"console", "Toggle console", "ComboBox32", "`", true, 2},
    {"radio1", "Radio (standard)", "ComboBox56", "", false, 2},
    {"radio2", "Radio (team)", "ComboBox57", "", false, 2},
    {"radio3", "Radio (report)", "ComboBox58", "", false, 2},
    {"selteam", "Select team", "ComboBox44", "", false, 2},
    {"stat", "Statistic", "ComboBox33", "TAB", true, 3},
    {"saytall", "Say to all", "ComboBox34", "y", true, 3},
    {"sayteam", "Say to team", "ComboBox35", "u", true, 3},
    {"pause", "Pause", "ComboBox36", "p", true, 3},
    {"q_save", "Quick save", "ComboBox39", "F6", true, 3},
    {"q_load", "Quick load", "ComboBox38", "F7", true, 3},
    {"screen", "Screenshot", "ComboBox37", "F8", true, 3},
    {"quit", "Quit to menu", "ComboBox40", "F9", true, 3},
    {"exit", "Quit to OS", "ComboBox41", "F10", true, 3},
    {"cancel", "Cancel", "ComboBox42", "ESCAPE", true, 3},
    {"drop", "Drop weapon", "ComboBox43", "BACKSPACE", true, 3},
}};

constexpr std::array<RenderMethod, 4> kRenderMethods = {{
    {"biLOW", "Low", "Bilinear"},
    {"biHI", "High", "Bilinear"},
    {"triLOW", "Low", "Trilinear"},
    {"triHI", "High", "Trilinear"},
}};

} // namespace

std::span<const OptionSpec> optionSpecs() { return table(); }
std::span<const KeySpec> keySpecs() { return kKeys; }
std::span<const RenderMethod> renderMethods() { return kRenderMethods; }

std::string displayName(const OptionSpec& entry) {
    std::string name(entry.group);
    if (entry.kind == Kind::Text && !entry.caption.empty()) {
        std::string_view label = entry.caption;
        if (label.ends_with(':'))
            label.remove_suffix(1);
        name += " - ";
        name += label;
    }
    return name;
}

int findOption(std::string_view id) {
    const auto& t = table();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int findOption(std::string_view id, Kind kind) {
    const auto& t = table();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].id == id && t[i].kind == kind)
            return static_cast<int>(i);
    }
    return -1;
}

int findKey(std::string_view id) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace vetrano::options
