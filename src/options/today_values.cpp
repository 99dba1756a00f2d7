// SPDX-License-Identifier: GPL-3.0-or-later
// The usual network values and the crosshair colour's text.
#include "options/today_values.h"

#include <charconv>

namespace vetrano::options {

namespace {

// Writes four fixed network values through Options::setText, one option at a time so that each
// write runs its reactions, and turns the crosshair colour between text and three numbers.
struct Usual {
    std::string_view option;
    std::string_view value;
};

constexpr Usual kUsual[] = {
    {"today_rate", "100000"},
    {"cl_updaterate", "102"},
    {"ex_interp", "0.01"},
    {"cmdrate", "105"},
};

} // namespace

void setUsualNetworkValues(Options& options) {
    for (const auto& u : kUsual)
        options.setText(u.option, std::string(u.value));
}

std::optional<Colour> colourOf(std::string_view text) {
    Colour colour{};
    std::size_t at = 0;
    for (std::size_t part = 0; part < colour.size(); ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != ' ')
                return std::nullopt;
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        // An empty part fails, and so does one of four digits or more, which also keeps from_chars
        // from overflowing: at most it reads 999, refused below.
        if (end == at || end - at > 3)
            return std::nullopt;
        std::from_chars(text.data() + at, text.data() + end, colour[part]);
        if (colour[part] > 255)
            return std::nullopt;
        at = end;
    }
    // Anything after the third number is refused: "50 250 50 " fails on its trailing blank.
    if (at != text.size())
        return std::nullopt;
    return colour;
}

std::string colourText(const Colour& colour) {
    return std::to_string(colour[0]) + " " + std::to_string(colour[1]) + " " +
           std::to_string(colour[2]);
}

} // namespace vetrano::options
