// SPDX-License-Identifier: GPL-3.0-or-later
// "Make config": the console lines of the options, in the game's own syntax, and the footer that
// "Save config" closes them with.
#pragma once

#include "common/crlf_lines.h"
#include "options/options.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::config {

struct GeneratedConfig {
    // The config's text as a file holds it, line by line.
    CrLfLines lines;
    // Options whose text lost characters so that the console takes the line as one command, in
    // the words the window shows them with.
    std::vector<std::string> shortened;
    // Whether any of them lost characters because the line was too long for the console.
    bool cut = false;
};

// Builds the config from the options as they stand. An empty server password box first receives
// the no-password placeholder. With `withScript` the user script follows under its own header.
GeneratedConfig makeConfig(options::Options& options, bool withScript);

// Appends the user aliases section: its header and every line of the user script as it stands,
// but for the control characters the game cannot read; the user script is then named among the
// shortened.
void appendUserScript(GeneratedConfig& config, const options::Options& options);
// The same section as views appended to `lines`: a script line that keeps every character is
// viewed where it stands, the header and the lines that lose some are kept in `kept`. Whether
// any line lost characters.
bool appendUserScriptViews(std::vector<std::string_view>& lines, std::deque<std::string>& kept,
                           const std::vector<std::string_view>& script);

// "User script", as the reports of shortened texts name it.
std::string_view userScriptName();

// The five lines "Save config" appends to the buffer each time.
const std::vector<std::string>& footerBlock();

// The header of the user aliases section, which the user script follows.
const std::vector<std::string>& userScriptHeader();

// Where the user script begins in a config's lines: after the first user aliases header; the
// end when there is none.
std::size_t scriptStart(const std::vector<std::string>& lines);
std::size_t scriptStart(const std::vector<std::string_view>& lines);
std::size_t scriptStart(const CrLfLines& lines);
// The same over `count` lines, line i being lineAt(i).
template <class LineAt> std::size_t scriptStart(std::size_t count, LineAt&& lineAt) {
    const auto& header = userScriptHeader();
    for (std::size_t at = 0; at + header.size() <= count; ++at) {
        std::size_t same = 0;
        while (same < header.size() && std::string_view(lineAt(at + same)) == header[same])
            ++same;
        if (same == header.size())
            return at + header.size();
    }
    return count;
}

// The titles of the config's sections, in the order they are written; the user aliases section
// comes last, with the user script.
inline constexpr std::string_view kOptimizationTitle = "// +> optimization section ";
inline constexpr std::string_view kControlsTitle = "// +> controls section";
inline constexpr std::string_view kMouseTitle = "// +> mouse control section";
inline constexpr std::string_view kMultiplayerTitle = "// +> multiplayer section";
inline constexpr std::string_view kTodayTitle = "// +> today's game section";
inline constexpr std::string_view kUserAliasesTitle = "// +> user aliases section";

inline constexpr std::string_view kMakerSite = "https://vetrano.example.org";
inline constexpr std::string_view kMakerMail = "vetrano@example.org";

} // namespace vetrano::config
