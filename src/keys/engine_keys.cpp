// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own key-name table.
#include "keys/engine_keys.h"

#include "common/name_index.h"
#include "common/text.h"

#include <array>
#include <string>

namespace vetrano::keys {

namespace {

// Sorts a key name into valid, upper-case letter or unknown, and tells whether two names mean one
// key. A single character is judged by its code alone; a name of any other length is sought first
// among the fixed names here, then in the numbered families. The fixed names are indexed once,
// when such a name is first asked for.
constexpr std::string_view kNamed[] = {
    "TAB",           "ENTER",     "ESCAPE",       "SPACE",   "BACKSPACE",    "UPARROW",
    "DOWNARROW",     "LEFTARROW", "RIGHTARROW",   "ALT",     "CTRL",         "SHIFT",
    "INS",           "DEL",       "PGDN",         "PGUP",    "HOME",         "END",
    "MOUSE1",        "MOUSE2",    "MOUSE3",       "MOUSE4",  "MOUSE5",       "MWHEELUP",
    "MWHEELDOWN",    "KP_HOME",   "KP_UPARROW",   "KP_PGUP", "KP_LEFTARROW", "KP_5",
    "KP_RIGHTARROW", "KP_END",    "KP_DOWNARROW", "KP_PGDN", "KP_ENTER",     "KP_INS",
    "KP_DEL",        "KP_SLASH",  "KP_MINUS",     "KP_PLUS", "KP_MUL",       "CAPSLOCK",
    "WIN",           "PAUSE",     "SEMICOLON",
};

// The numbered families: F1..F12, JOY1..JOY4, AUX1..AUX32.
struct Family {
    std::string_view prefix;
    int last;
};
constexpr std::array<Family, 3> kFamilies = {{{"F", 12}, {"JOY", 4}, {"AUX", 32}}};

bool inFamily(std::string_view name) {
    for (const auto& f : kFamilies) {
        if (name.size() <= f.prefix.size() ||
            !text::equalAsciiCase(name.substr(0, f.prefix.size()), f.prefix))
            continue;
        std::string_view digits = name.substr(f.prefix.size());
        // The length check above leaves at least one character here, so digits[0] exists. A
        // leading zero is refused: F1 passes, F0 and F01 do not.
        if (digits.size() > 2 || digits[0] == '0')
            continue;
        int n = 0;
        bool number = true;
        for (char c : digits) {
            number = number && c >= '0' && c <= '9';
            n = n * 10 + (c - '0');
        }
        // AUX32 gives 3 * 10 + 2 = 32 and passes; AUX33 exceeds its family's last number and
        // fails.
        if (number && n >= 1 && n <= f.last)
            return true;
    }
    return false;
}

} // namespace

KeyName classifyKeyName(std::string_view name) {
    if (name.size() == 1) {
        auto c = static_cast<unsigned char>(name[0]);
        if (text::isAsciiUpper(name[0]))
            return KeyName::UpperCaseLetter;
        return c >= 33 && c <= 126 && c != '"' ? KeyName::Valid : KeyName::Unknown;
    }
    static const text::NameIndex<std::string_view> index = [] {
        std::vector<text::NameIndex<std::string_view>::Named> named;
        // The index is handed pointers into kNamed, which lasts as long as the program. The loop
        // must go by reference: a copy would leave pointers to a variable that is gone.
        for (const auto& n : kNamed)
            named.emplace_back(n, &n);
        return text::NameIndex<std::string_view>(std::move(named));
    }();
    if (index.find(name))
        return KeyName::Valid;
    return inFamily(name) ? KeyName::Valid : KeyName::Unknown;
}

bool sameKey(std::string_view a, std::string_view b) {
    // One single-character name is enough to make the comparison exact.
    if (a.size() == 1 || b.size() == 1)
        return a == b;
    return text::equalAsciiCase(a, b);
}

} // namespace vetrano::keys
