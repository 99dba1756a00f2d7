// The launch line's pieces, in the order the engine expects them.
#include "launch/launch_line.h"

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
    return std::string("the character '") + c + "'";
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
            const auto& entry = options::optionSpecs()[options::findOption(piece.flag)];
            return Refusal{"The value of \"" + std::string(entry.caption) + "\" holds " +
                           describe(value[bad]) +
                           ", which the launch file would take as a command; remove it"};
        }
        if (piece.value == Value::Quoted)
            line += "\"" + value + "\" ";
        else
            line += value + (piece.flag == "ram" ? "" : " ");
        built.arguments.push_back(value);
    }
    return built;
}

std::string batchFileBytes(const std::string& line) { return line + "\r\n"; }

} // namespace vetrano::launch
