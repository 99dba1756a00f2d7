// SPDX-License-Identifier: GPL-3.0-or-later
// Bind and alias line forms.
#include "scripts/script_lines.h"

namespace vetrano::scripts {

namespace {
// Builds bind and alias lines alike: a keyword, then two texts in double quotes.
std::string quotedPair(std::string_view keyword, std::string_view first, std::string_view second) {
    std::string line(keyword);
    line += " \"";
    // The text goes in unescaped; an empty one still leaves its pair of quotes, so the second
    // keeps its place.
    line += first;
    line += "\" \"";
    line += second;
    line += '"';
    return line;
}
} // namespace

std::string bindLine(std::string_view key, std::string_view action) {
    return quotedPair("bind", key, action);
}

std::string aliasLine(std::string_view name, std::string_view body) {
    return quotedPair("alias", name, body);
}

} // namespace vetrano::scripts
