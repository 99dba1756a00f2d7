// SPDX-License-Identifier: GPL-3.0-or-later
// The "Today's game" page's part of the catalogue.
#include "options/today_options.h"

#include "common/translate.h"

#include <array>

namespace vetrano::options {

namespace {

// Builds the option entries of one catalogue page as a table held in a vector. Two helpers fill in
// the fields that a choice list or a numeric field needs, and the crosshair colour, which fits
// neither, is written out in full. The order of the table is the order returned, and a last pass
// ties one entry to another. Captions and hints are only marked for translation here, so the
// entries carry the source text and whoever shows them has to translate it.
constexpr std::array<ListItem, 2> kOnOff = {{
    {"1", QT_TRANSLATE_NOOP("Options", "On")},
    {"0", QT_TRANSLATE_NOOP("Options", "Off")},
}};

// The same two values as kOnOff with Off in front; the custom acceleration entry alone uses this
// order.
constexpr std::array<ListItem, 2> kOffOn = {{
    {"0", QT_TRANSLATE_NOOP("Options", "Off")},
    {"1", QT_TRANSLATE_NOOP("Options", "On")},
}};

// Both fields hold the same digits, so no caption here needs a translation mark.
constexpr std::array<ListItem, 5> kAnisotropy = {{
    {"1", "1"},
    {"2", "2"},
    {"4", "4"},
    {"8", "8"},
    {"16", "16"},
}};

// The first field is the option's value and has to stay untranslated; only the second is marked,
// though both read alike in English.
constexpr std::array<ListItem, 4> kCrosshairSizes = {{
    {"auto", QT_TRANSLATE_NOOP("Options", "auto")},
    {"small", QT_TRANSLATE_NOOP("Options", "small")},
    {"medium", QT_TRANSLATE_NOOP("Options", "medium")},
    {"large", QT_TRANSLATE_NOOP("Options", "large")},
}};

// The variable's name serves as the identifier and as the control's name, so it is passed once.
// The span only points at its items: the tables above last as long as the program, while one built
// inside a function would be gone once that function returned.
OptionSpec listed(std::string_view variable, std::string_view group, std::string_view caption,
                  std::span<const ListItem> items, std::string_view hint, int column) {
    // Designated initialisers have to stand in the order in which OptionSpec declares its members.
    // Those not named here, such as limit and numbers, keep their defaults.
    return {.id = variable,
            .kind = Kind::List,
            .page = Page::Today,
            .group = group,
            .control = variable,
            .caption = caption,
            .hint = hint,
            .column = column,
            .list = items};
}

// Takes the identifier and the control's name apart, as the two differ for the start size: w goes
// with width and h with height. In the whole-number calls below the limit equals the digits of the
// upper bound: 6 for 100000, 4 for 1000, 5 for 99999. Raising a bound by a digit therefore calls
// for a look at the limit as well.
OptionSpec number(std::string_view id, std::string_view control, std::string_view group,
                  std::string_view caption, NumberRange range, int limit, std::string_view hint,
                  int column) {
    // A number is still an option of kind Text; the range in numbers tells it from the crosshair
    // colour, which sets none.
    return {.id = id,
            .kind = Kind::Text,
            .page = Page::Today,
            .group = group,
            .control = control,
            .caption = caption,
            .limit = limit,
            .hint = hint,
            .column = column,
            .numbers = range};
}

} // namespace

// Makes the entries anew on each call and returns them by value. Video, Frame rate and Mouse stand
// in column 0, Network, Weapons and crosshair and Start in column 1; a new entry belongs beside
// the others of its group, with the same column number.
std::vector<OptionSpec> todayOptions() {
    // Each group's name is written once, so that its entries carry the very same text. The views
    // point at string literals, which outlive this function.
    constexpr std::string_view video = QT_TRANSLATE_NOOP("Options", "Video"),
                               frames = QT_TRANSLATE_NOOP("Options", "Frame rate"),
                               mouse = QT_TRANSLATE_NOOP("Options", "Mouse"),
                               network = QT_TRANSLATE_NOOP("Options", "Network"),
                               weapons = QT_TRANSLATE_NOOP("Options", "Weapons and crosshair"),
                               start = QT_TRANSLATE_NOOP("Options", "Start");
    // Access by name in Options reaches the first option of an identifier, so a repeated one would
    // hide the later entry. setUsualNetworkValues writes today_rate, cl_updaterate and ex_interp
    // by name, and its values 100000, 102 and 0.01 have to stay inside the ranges given here;
    // 100000 is already the upper bound of the rate. The crosshair colour's limit of 11 is the
    // length of 255 255 255, the longest text colourOf accepts.
    std::vector<OptionSpec> t = {
        listed("gl_widescreen_yfov", video,
               QT_TRANSLATE_NOOP("Options", "Widescreen field of view"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "On a wide screen the view grows wider instead of "
                                            "being cut at the top and the bottom.\nSome mods "
                                            "draw wrongly with it."),
               0),
        listed("gl_vsync", video, QT_TRANSLATE_NOOP("Options", "Vertical sync"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "Waits for the screen's refresh, so that the picture "
                                            "does not tear.\nIt also caps the frame rate at 100 "
                                            "unless \"Frame rate above 100\" is on."),
               0),
        listed("gl_ansio", video, QT_TRANSLATE_NOOP("Options", "Anisotropic filtering"),
               kAnisotropy,
               QT_TRANSLATE_NOOP("Options", "Keeps textures sharp when seen at a slant: 1 is "
                                            "off, 16 (the game's own choice) the sharpest."),
               0),
        listed("gl_use_shaders", video, QT_TRANSLATE_NOOP("Options", "Shaders"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "The renderer's shader path. A server may forbid "
                                            "it."),
               0),
        listed("r_shadows", video, QT_TRANSLATE_NOOP("Options", "Model shadows"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "Simple shadows under players and models, back "
                                            "since the 2023 update.\nOlder builds crashed with "
                                            "them."),
               0),
        listed("cl_showfps", video, QT_TRANSLATE_NOOP("Options", "Frame counter"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "Shows the frame rate in a corner of the screen."), 0),
        listed("fps_override", frames, QT_TRANSLATE_NOOP("Options", "Frame rate above 100"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "The game caps the frame rate at 100. A cap above "
                                            "100 in \"FPS speed\" (on the \"Server / Network\" "
                                            "page) needs this on."),
               0),
        listed("m_rawinput", mouse, QT_TRANSLATE_NOOP("Options", "Raw input"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "Reads the mouse directly, without the desktop's "
                                            "pointer speed and acceleration."),
               0),
        listed("cl_mousegrab", mouse,
               QT_TRANSLATE_NOOP("Options", "Keep the pointer in the window"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "Keeps the pointer inside the game's window. Today's "
                                            "game has this in place of \"Mouse in window\"."),
               0),
        listed("m_customaccel", mouse, QT_TRANSLATE_NOOP("Options", "Custom acceleration"), kOffOn,
               QT_TRANSLATE_NOOP("Options", "The game's own mouse acceleration: on, a quick "
                                            "movement turns further than a slow one, by the "
                                            "scale below."),
               0),
        number("m_customaccel_scale", "m_customaccel_scale", mouse,
               QT_TRANSLATE_NOOP("Options", "Scale:"), {0, 10, 3}, 6,
               QT_TRANSLATE_NOOP("Options", "How strongly the custom acceleration acts."), 0),
        number("today_rate", "today_rate", network, QT_TRANSLATE_NOOP("Options", "Rate"),
               {1000, 100000, 0}, 6,
               QT_TRANSLATE_NOOP("Options", "The most data a second the server sends you, in "
                                            "bytes; 100000 is usual today.\nThe game takes this, "
                                            "not \"Data amount\", which sets a name today's game "
                                            "lacks."),
               1),
        number("cl_updaterate", "cl_updaterate", network,
               QT_TRANSLATE_NOOP("Options", "Updates from the server"), {10, 1000, 0}, 4,
               QT_TRANSLATE_NOOP("Options", "How many updates a second you ask of the server; "
                                            "servers send 102 at most."),
               1),
        number("ex_interp", "ex_interp", network, QT_TRANSLATE_NOOP("Options", "Interpolation"),
               {0, 1, 3}, 5,
               QT_TRANSLATE_NOOP("Options", "How far back in seconds the other players are shown, "
                                            "to smooth their movement; 0.01 is usual today."),
               1),
        listed("hud_fastswitch", weapons, QT_TRANSLATE_NOOP("Options", "Fast weapon switch"),
               kOnOff,
               QT_TRANSLATE_NOOP("Options", "A weapon key takes the weapon at once, without a "
                                            "click to confirm it."),
               1),
        {.id = "cl_crosshair_color",
         .kind = Kind::Text,
         .page = Page::Today,
         .group = weapons,
         .control = "cl_crosshair_color",
         .caption = QT_TRANSLATE_NOOP("Options", "Crosshair colour"),
         .limit = 11,
         .hint = QT_TRANSLATE_NOOP("Options", "Red, green and blue, 0 to 255 each, with blanks "
                                              "between: 50 250 50 is green.\nCounter-Strike "
                                              "only."),
         .column = 1},
        listed("cl_crosshair_size", weapons, QT_TRANSLATE_NOOP("Options", "Crosshair size"),
               kCrosshairSizes,
               QT_TRANSLATE_NOOP("Options", "\"auto\" follows the screen's resolution.\n"
                                            "Counter-Strike only."),
               1),
        listed("cl_crosshair_translucent", weapons,
               QT_TRANSLATE_NOOP("Options", "Translucent crosshair"), kOnOff,
               QT_TRANSLATE_NOOP("Options", "Draws the crosshair see-through.\nCounter-Strike "
                                            "only."),
               1),
        listed("cl_dynamiccrosshair", weapons, QT_TRANSLATE_NOOP("Options", "Dynamic crosshair"),
               kOnOff,
               QT_TRANSLATE_NOOP("Options", "The crosshair opens up while you move and shoot.\n"
                                            "Counter-Strike only."),
               1),
        number("w", "width", start, QT_TRANSLATE_NOOP("Options", "Width"), {1, 99999, 0}, 5,
               QT_TRANSLATE_NOOP("Options", "The game's width in pixels when it starts (-w). "
                                            "Full screen or a window is the choice of \"Video "
                                            "Mode\" on the \"Command-line / Game execution\" "
                                            "page."),
               1),
        number("h", "height", start, QT_TRANSLATE_NOOP("Options", "Height"), {1, 99999, 0}, 5,
               QT_TRANSLATE_NOOP("Options", "The game's height in pixels when it starts (-h)."), 1),
    };
    // The scale counts only while custom acceleration is on.
    for (auto& s : t) {
        // The entry is found by its identifier, not its place, so moving it does no harm here. If
        // the identifier is changed in the table alone, nothing matches and the scale loses its
        // rule without an error.
        if (s.id == "m_customaccel_scale") {
            s.rule = Rule::FollowsFlag;
            s.enabledBy = "m_customaccel";
        }
    }
    return t;
}

} // namespace vetrano::options
