// SPDX-License-Identifier: GPL-3.0-or-later
// The option catalogue: every option and key action of the option pages with its controls,
// captions, start value, limits and enabling rule. One table; every other table refers to its
// identifiers.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/translate.h"

namespace vetrano::options {

enum class Page { About, Optimization, Keyboard, Server, Scripts, Editor, CommandLine, Today };

// The positions of a track bar.
inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 9;

enum class Kind {
    TwoState, // a pair of radio buttons; "on" is the first control
    Flag,     // a check box
    Text,     // an edit box
    Choice,   // an editable drop-down box with fixed items
    FourWay,  // the four radio buttons of the rendering methods
    Level,    // a track bar, kLowestLevel to kHighestLevel
    List,     // a drop-down box of fixed entries, "As the game has it" (the empty value) first
};

// One entry of a list: the value the game takes, and the caption the box shows for it.
struct ListItem {
    std::string_view value;
    std::string_view caption;
};

// The numbers a box takes as the player types: `decimals` 0 for whole numbers.
struct NumberRange {
    double low = 0;
    double high = 0;
    int decimals = 0;
};

// How a control's enabled state follows another option.
enum class Rule {
    None,
    FollowsFlag, // enabled exactly when the flag `enabledBy` is checked, or its list is at "1"
    FlipsWith,   // its enabled state flips at each change of the flag `enabledBy`
};

struct OptionSpec {
    std::string_view id = {};
    Kind kind = Kind::Text;
    Page page = Page::Optimization;
    std::string_view group = {};   // caption of the group box that holds it
    std::string_view control = {}; // the on control, the check box, the box, the track bar
    std::string_view caption = {}; // on caption, check box caption, or the label beside a box
    std::string_view offControl = {};
    std::string_view offCaption = {};
    std::string_view start = {}; // text; "1"/"0" for pairs and flags; the level; the checked radio
    int limit = 0;               // most characters typed into a box; 0: no limit
    std::string_view items = {}; // choice items, separated by '|'
    std::string_view hint = {};  // lines separated by '\n'
    int column = 0;              // layout column within the page
    bool startEnabled = true;
    Rule rule = Rule::None;
    std::string_view enabledBy = {};
    std::span<const ListItem> list = {}; // a list's entries after "As the game has it"
    NumberRange numbers = {};            // a number box's range; high 0: no number box
};

struct KeySpec {
    std::string_view id;
    std::string_view caption;
    std::string_view control;
    std::string_view start;
    bool startEnabled;
    int column;
};

// The four radio buttons of `renmode`, in the order they are tested and stored.
struct RenderMethod {
    std::string_view control;
    std::string_view caption;
    std::string_view label;       // the row label it stands under
    std::string_view textureMode; // the value of gl_texturemode it writes
};

std::span<const OptionSpec> optionSpecs();
std::span<const KeySpec> keySpecs();
std::span<const RenderMethod> renderMethods();

// The one-character start value of the server password box, which also stands for "no password".
inline constexpr std::string_view kNoPassword = "*";

// The first entry of every list, which writes nothing.
inline constexpr std::string_view kAsTheGameHasIt =
    QT_TRANSLATE_NOOP("Options", "As the game has it");

// The entry of a list that stands for `value` (a number in any of its forms), or nothing.
const ListItem* listItemOf(const OptionSpec& entry, std::string_view value);

// How messages name an option: its group caption, and the label of its box where it has one.
std::string displayName(const OptionSpec& entry);

// Index of an option by identifier; `kind` tells the two `m_strafe` options apart. The program
// names only identifiers its tables hold: any other one stops it at once, naming the identifier.
int findOption(std::string_view id);
int findOption(std::string_view id, Kind kind);
int findKey(std::string_view id);

// What a row of another table (a config line, a preferences key) reads from its option, which
// tells the options of one identifier apart: whether it is on (a pair or a check box), its level,
// its checked rendering method, its text (an edit or a drop-down box), or whatever the first
// option of that identifier holds.
enum class Reads { State, Level, Method, Text, Value };

// The option such a row reads; stops the program as findOption does when there is none.
int optionRead(std::string_view id, Reads reads);

// The same for a caller that asks whether there is such an option or key at all.
std::optional<int> lookupOption(std::string_view id);
std::optional<int> lookupOption(std::string_view id, Kind kind);
std::optional<int> lookupKey(std::string_view id);

} // namespace vetrano::options
