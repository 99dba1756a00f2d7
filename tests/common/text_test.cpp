// SPDX-License-Identifier: GPL-3.0-or-later
// Fields printed for a terminal: every control and every stray byte escaped, and the escapes
// turned back give the very bytes.
#include "common/text.h"

#include <gtest/gtest.h>

using namespace vetrano;

namespace {

// The escapes undone: \\, \n, \r, \t and \xHH.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        char c = text[++i];
        if (c == 'x') {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        }
    }
    return out;
}

TEST(Text, EscapedControlsAndStrayBytesTurnBackIntoTheSameBytes) {
    const struct {
        std::string_view text, escaped;
    } cases[] = {
        {"a\nb\tc\r\\", "a\\nb\\tc\\r\\\\"},
        {"\x1b[31m\x07", "\\x1b[31m\\x07"},
        {"a\x7f"
         "b",
         "a\\x7fb"},
        // The C1 controls as UTF-8, first and last.
        {"c1\xc2\x9b"
         "31m",
         "c1\\xc2\\x9b31m"},
        {"\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f"},
        // Bytes of no valid UTF-8 character: a lone C1 byte, a cut sequence, an overlong one.
        {"a\x9b"
         "b",
         "a\\x9bb"},
        {"\xd0", "\\xd0"},
        {"\xe2\x82x", "\\xe2\\x82x"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xff\xfe", "\\xff\\xfe"},
        // Printable characters stay as they are.
        {"\xc2\xa0\xd0\x9f\xd1\x80\xd0\xb8\xe2\x82\xac\xf0\x9f\x8e\xae",
         "\xc2\xa0\xd0\x9f\xd1\x80\xd0\xb8\xe2\x82\xac\xf0\x9f\x8e\xae"},
        {"Half-Life", "Half-Life"},
    };
    for (const auto& c : cases) {
        std::string escaped = text::escapeControls(c.text);
        EXPECT_EQ(escaped, c.escaped) << c.text;
        EXPECT_EQ(unescaped(escaped), c.text) << c.escaped;
    }
}

} // namespace
