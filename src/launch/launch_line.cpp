// SPDX-License-Identifier: GPL-3.0-or-later
// The launch line's pieces, in the order the engine expects them.
#include "launch/launch_line.h"

#include "common/translate.h"

#include <algorithm>
#include <array>

namespace vetrano::launch {

namespace {

enum class Value { None, Plain, Quoted };

struct Piece {
    std::string_view flag; // check box option, or the video mode pair; empty: the box is not empty
    std::string_view text;
    std::string_view valueBox = {};
    Value value = Value::None;
};

constexpr std::array<Piece, 16> kPieces = {{
    {"driver", "-gldrv ", "driver_", Value::Quoted},
    {"g_type", "-game ", "g_type_", Value::Quoted},
    {"3dfx", "-3dfxgamma "},
    {"no_ipx", "-noipx "},
    {"no_joy", "-nojoy "},
    {"vid", ""}, // "-full " or "-win "
    {"", "-w ", "w", Value::Plain},
    {"", "-h ", "h", Value::Plain},
    {"soft", "-soft "},
    {"console", "-console "},
    {"no_logo", "-nointro "},
    {"dir_sound", "-wavonly "},
    {"safemode", "-safe "},
    {"develop", "-dev "},
    {"xxxl", "-zone ", "xxxl_", Value::Plain},
    {"ram", "-heapsize ", "ram_", Value::Plain},
}};

// The video mode pair's two switches.
constexpr std::string_view kFullScreen = "-full ", kWindowed = "-win ";

// A switch as one argument: its text without the blank that follows it on the line.
std::string_view withoutBlank(std::string_view text) { return text.substr(0, text.size() - 1); }

constexpr std::string_view kBatchSyntax = "&|<>^%\"\r\n";

} // namespace

std::string describeCharacter(char c) { return describeCharacter(std::string_view(&c, 1)); }

std::string describeCharacter(std::string_view character) {
    auto said = [](const char* text) { return std::string(i18n::local("Messages", text)); };
    if (character.size() != 1)
        return i18n::localFill("Messages", QT_TRANSLATE_NOOP("Messages", "the character '%1'"),
                               {character});
    char c = character[0];
    if (c == '\r' || c == '\n')
        return said(QT_TRANSLATE_NOOP("Messages", "a line break"));
    if (c == ' ')
        return said(QT_TRANSLATE_NOOP("Messages", "a blank"));
    if (c == '\t')
        return said(QT_TRANSLATE_NOOP("Messages", "a tab"));
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        return said(QT_TRANSLATE_NOOP("Messages", "a control character"));
    return i18n::localFill("Messages", QT_TRANSLATE_NOOP("Messages", "the character '%1'"),
                           {character});
}

std::optional<NameFault> nameFault(std::string_view name) {
    if (!name.empty() && (name[0] == '-' || name[0] == '+'))
        return NameFault{name[0], true};
    // Steam joins the arguments it hands the game with blanks, so a blank would make more
    // arguments of one; a quote or a control character is no part of a folder's name either.
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == ' ' || c == '"' || u < 0x20 || u == 0x7F)
            return NameFault{c, false};
    }
    return std::nullopt;
}

namespace {

std::string captionOf(std::string_view flag) {
    return std::string(
        i18n::local("Options", options::optionSpecs()[options::findOption(flag)].caption));
}

// The option that names a piece in a message: its check box, or its box when it has none.
std::string_view ownerOf(const Piece& piece) {
    return piece.flag.empty() ? piece.valueBox : piece.flag;
}

// The whole character that begins at `at`: a letter typed in another keyboard layout is more
// than one byte.
std::string_view characterAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.substr(at, end - at);
}

// The refusal of a value that holds `what`, in the words of `pattern`.
Status refusal(const char* pattern, std::string_view flag, std::string_view what) {
    return Status::failure(
        i18n::localFill("Messages", pattern, {captionOf(flag), describeCharacter(what)}));
}

} // namespace

namespace {

// Each piece's options by index, found once: its check box (-1 for none) and its value box.
struct PieceOptions {
    int flag = -1;
    int valueBox = -1;
};

const std::array<PieceOptions, kPieces.size()>& pieceOptions() {
    static const auto found = [] {
        std::array<PieceOptions, kPieces.size()> made{};
        for (std::size_t n = 0; n < kPieces.size(); ++n) {
            if (!kPieces[n].flag.empty())
                made[n].flag = options::Options::index(kPieces[n].flag);
            if (!kPieces[n].valueBox.empty())
                made[n].valueBox = options::Options::index(kPieces[n].valueBox);
        }
        return made;
    }();
    return found;
}

} // namespace

Result<LaunchLine> buildLaunchLine(const options::Options& options) {
    LaunchLine built{"hl.exe ", {}};
    std::string& line = built.line;
    auto addSwitch = [&built](std::string_view text) {
        built.arguments.emplace_back(withoutBlank(text));
    };
    const auto& indexes = pieceOptions();
    for (std::size_t n = 0; n < kPieces.size(); ++n) {
        const Piece& piece = kPieces[n];
        const PieceOptions& at = indexes[n];
        bool on = at.flag < 0 ? !options.text(at.valueBox).empty() : options.isOn(at.flag);
        if (piece.flag == "vid") {
            line += on ? kFullScreen : kWindowed;
            addSwitch(on ? kFullScreen : kWindowed);
            continue;
        }
        // An empty mod name names no mod: the game starts its own, as it does without the switch
        // (an empty argument would vanish from what Steam hands on, and the game would take the
        // next switch for the mod).
        if (!on || (piece.flag == "g_type" && options.text(at.valueBox).empty()))
            continue;
        line += piece.text;
        addSwitch(piece.text);
        if (piece.value == Value::None)
            continue;
        const std::string& value = options.text(at.valueBox);
        if (auto bad = value.find_first_of(kBatchSyntax); bad != std::string::npos) {
            return refusal(QT_TRANSLATE_NOOP("Messages", "The value of \"%1\" holds %2, which the "
                                                         "launch file would take as a command; "
                                                         "remove it"),
                           ownerOf(piece), std::string_view(&value[bad], 1));
        }
        // A name is one argument for the game, which Steam passes on joined with blanks.
        if (piece.value == Value::Quoted) {
            if (auto fault = nameFault(value))
                return refusal(
                    fault->atStart
                        ? QT_TRANSLATE_NOOP("Messages", "The value of \"%1\" begins with %2, "
                                                        "which the game would take as a switch "
                                                        "or a command; remove it")
                        : QT_TRANSLATE_NOOP("Messages", "The value of \"%1\" holds %2, which has "
                                                        "no place in a folder or driver name; "
                                                        "remove it"),
                    ownerOf(piece), std::string_view(&fault->what, 1));
        }
        // A number's box holds a number only: anything else (a blank, a "+" or "-") would add
        // switches or console commands of its own to the game's command line.
        if (piece.value == Value::Plain) {
            if (auto bad = value.find_first_not_of("0123456789"); bad != std::string::npos)
                return refusal(QT_TRANSLATE_NOOP("Messages", "The value of \"%1\" holds %2, "
                                                             "which is no part of a number; "
                                                             "remove it"),
                               ownerOf(piece), characterAt(value, bad));
        }
        if (piece.value == Value::Quoted)
            line += "\"" + value + "\" ";
        else
            line += value + (piece.flag == "ram" ? "" : " ");
        built.arguments.push_back(value);
    }
    return built;
}

std::string_view switchOf(std::string_view flag, bool on) {
    if (flag == "vid")
        return withoutBlank(on ? kFullScreen : kWindowed);
    for (const auto& piece : kPieces) {
        if (!flag.empty() && ownerOf(piece) == flag)
            return withoutBlank(piece.text);
    }
    return {};
}

bool takesValue(std::string_view switchText) {
    return std::any_of(kPieces.begin(), kPieces.end(), [&](const Piece& p) {
        return p.value != Value::None && withoutBlank(p.text) == switchText;
    });
}

std::string batchFileBytes(const std::string& line) { return line + "\r\n"; }

} // namespace vetrano::launch
