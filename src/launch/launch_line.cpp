// The launch line's pieces, in the order the engine expects them.
#include "launch/launch_line.h"

#include <algorithm>
#include <array>

namespace vetrano::launch {

namespace {

enum class Value { None, Plain, Quoted };

struct Piece {
    std::string_view flag; // check box option, or the video mode pair
    std::string_view text;
    std::string_view valueBox = {};
    Value value = Value::None;
};

constexpr std::array<Piece, 14> kPieces = {{
    {"driver", "-gldrv ", "driver_", Value::Quoted},
    {"g_type", "-game ", "g_type_", Value::Quoted},
    {"3dfx", "-3dfxgamma "},
    {"no_ipx", "-noipx "},
    {"no_joy", "-nojoy "},
    {"vid", ""}, // "-full " or "-win "
    {"soft", "-soft "},
    {"console", "-console "},
    {"no_logo", "-nointro "},
    {"dir_sound", "-wavonly "},
    {"safemode", "-safe "},
    {"develop", "-dev "},
    {"xxxl", "-zone ", "xxxl_", Value::Plain},
    {"ram", "-heapsize ", "ram_", Value::Plain},
}};

constexpr std::string_view kBatchSyntax = "&|<>^%\"\r\n";

std::string describe(char c) {
    if (c == '\r' || c == '\n')
        return "a line break";
    if (c == ' ')
        return "a blank";
    if (c == '\t')
        return "a tab";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        return "a control character";
    return std::string("the character '") + c + "'";
}

std::string captionOf(std::string_view flag) {
    return std::string(options::optionSpecs()[options::findOption(flag)].caption);
}

} // namespace

std::variant<LaunchLine, Refusal> buildLaunchLine(const options::Options& options) {
    LaunchLine built{"hl.exe ", {}};
    std::string& line = built.line;
    auto addSwitch = [&built](std::string_view text) {
        built.arguments.emplace_back(text.substr(0, text.size() - 1)); // without its blank
    };
    for (const auto& piece : kPieces) {
        bool on = options.isOn(piece.flag);
        if (piece.flag == "vid") {
            line += on ? "-full " : "-win ";
            addSwitch(on ? "-full " : "-win ");
            continue;
        }
        if (!on)
            continue;
        line += piece.text;
        addSwitch(piece.text);
        if (piece.value == Value::None)
            continue;
        const std::string& value = options.text(piece.valueBox);
        if (auto bad = value.find_first_of(kBatchSyntax); bad != std::string::npos) {
            return Refusal{"The value of \"" + captionOf(piece.flag) + "\" holds " +
                           describe(value[bad]) +
                           ", which the launch file would take as a command; remove it"};
        }
        // A number's box holds a number only: anything else (a blank, a "+" or "-") would add
        // switches or console commands of its own to the game's command line.
        // A quoted value is one argument for the game, which takes one that begins with "-" or
        // "+" as a switch or a console command of its own.
        if (piece.value == Value::Quoted && !value.empty() && (value[0] == '-' || value[0] == '+'))
            return Refusal{"The value of \"" + captionOf(piece.flag) + "\" begins with " +
                           describe(value[0]) +
                           ", which the game would take as a switch or a command; remove it"};
        if (piece.value == Value::Plain) {
            if (auto bad = value.find_first_not_of("0123456789"); bad != std::string::npos)
                return Refusal{"The value of \"" + captionOf(piece.flag) + "\" holds " +
                               describe(value[bad]) + ", which is no part of a number; remove it"};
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
        return on ? "-full" : "-win";
    for (const auto& piece : kPieces) {
        if (piece.flag == flag)
            return piece.text.substr(0, piece.text.size() - 1);
    }
    return {};
}

bool takesValue(std::string_view switchText) {
    return std::any_of(kPieces.begin(), kPieces.end(), [&](const Piece& p) {
        return p.value != Value::None && p.text.substr(0, p.text.size() - 1) == switchText;
    });
}

std::string batchFileBytes(const std::string& line) { return line + "\r\n"; }

} // namespace vetrano::launch
