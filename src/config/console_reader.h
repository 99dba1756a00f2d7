// SPDX-License-Identifier: GPL-3.0-or-later
// Console text read the way the game reads a config: commands end at a line end (LF; a lone CR is
// a blank) or at a `;` outside quotes; arguments split at blanks, and each of `{ } ( ) ' , :`
// outside quotes is an argument of its own; a quoted argument runs to the next `"` or the end of
// the command; `//` at the start of an argument ends the command.
#pragma once

#include "common/text.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::config {

struct ConsoleCommand {
    std::size_t line = 0;           // 1-based line of the text
    std::string text;               // the command as it stood, without its `;` or line end
    std::vector<std::string> words; // its arguments; empty for a blank line or a comment
};

std::vector<ConsoleCommand> readConsoleText(std::string_view text);
// The same into `commands`, which keeps the room its earlier commands' texts and words had: a
// reader of many lines makes next to no allocation.
void readConsoleText(std::string_view text, std::vector<ConsoleCommand>& commands);

// The same reading with every command's text and words as views into the text read, for readers
// that only look at them: the commands of many lines in two flat lists, nothing copied.
class ConsoleViews {
public:
    struct Command {
        std::size_t line = 0;  // 1-based line of the text, counted from the `line` given to read
        std::string_view text; // as in ConsoleCommand
        std::size_t firstWord = 0, wordCount = 0;
    };
    // Appends the commands of the text, which must outlive the views.
    void read(std::string_view text, std::size_t line = 1);
    const std::vector<Command>& commands() const { return m_commands; }
    std::span<const std::string_view> words(const Command& c) const {
        return {m_words.data() + c.firstWord, c.wordCount};
    }
    void clear();
    // Whether a line (no LF in it) reads as one command: each of its `;`s is quoted.
    static bool isOneCommand(std::string_view line);
    void reserve(std::size_t commands, std::size_t words) {
        m_commands.reserve(commands);
        m_words.reserve(words);
    }

private:
    std::vector<Command> m_commands;
    std::vector<std::string_view> m_words;
};

// The text's lines as the game reads them: LF ends a line, and the CR before it goes with it; a
// lone CR ends none and is a blank to the game, so it becomes one. `loneCarriageReturns`, when
// given, receives how many there were.
std::vector<std::string> consoleLines(std::string_view text,
                                      std::size_t* loneCarriageReturns = nullptr);
// The same as views into the text, whose lone CRs are made blanks in place.
std::vector<std::string_view> consoleLineViews(std::string& text,
                                               std::size_t* loneCarriageReturns = nullptr);

// Where each of the text's lines begins, as consoleLineViews splits it (its lone CRs made blanks
// in place), and then the text's size: four bytes a line. Line i is consoleLineAt(text, starts, i).
std::vector<std::uint32_t> consoleLineStarts(std::string& text,
                                             std::size_t* loneCarriageReturns = nullptr);
// Line i of a text split by consoleLineStarts, without its end: once its lone CRs are blanks,
// every CR left in the text is that of a CR LF.
inline std::string_view consoleLineAt(std::string_view text,
                                      const std::vector<std::uint32_t>& starts, std::size_t i) {
    std::size_t begin = starts[i], end = starts[i + 1];
    if (end > begin && text[end - 1] == '\n')
        end -= end - 1 > begin && text[end - 2] == '\r' ? 2 : 1;
    return text.substr(begin, end - begin);
}

// The arguments of one command's text.
std::vector<std::string> consoleWords(std::string_view command);
// The same as views into the command, appended to `words`.
void appendConsoleWords(std::string_view command, std::vector<std::string_view>& words);

// A byte the console reads as a blank between arguments: any up to the space.
constexpr bool isConsoleBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Every character of a command is tested: tables by byte, not searches.
namespace detail {
enum CharacterClass : unsigned char { kOwnWord = 1, kEndsWord = 2, kSplits = 4 };
inline constexpr auto kCharacterClasses = [] {
    std::array<unsigned char, 256> table{};
    for (char c : std::string_view("{}()',:"))
        table[static_cast<unsigned char>(c)] = kOwnWord | kEndsWord;
    for (int c = 0; c <= ' '; ++c)
        table[static_cast<unsigned char>(c)] = kEndsWord;
    table['"'] = kEndsWord | kSplits;
    table[';'] = kSplits;
    table['\n'] |= kSplits;
    return table;
}();
} // namespace detail

// A character that is an argument of its own outside quotes: one of `{ } ( ) ' , :`.
constexpr bool isOwnWordCharacter(char c) {
    return detail::kCharacterClasses[static_cast<unsigned char>(c)] & detail::kOwnWord;
}
// A character that ends an unquoted argument: a blank, a quote or one of those.
constexpr bool endsConsoleWord(char c) {
    return detail::kCharacterClasses[static_cast<unsigned char>(c)] & detail::kEndsWord;
}
// A character that the split into commands looks at: a quote, a `;`, an LF.
constexpr bool splitsConsoleText(char c) {
    return detail::kCharacterClasses[static_cast<unsigned char>(c)] & detail::kSplits;
}
// The text without the console's blanks at either end.
std::string_view trimConsoleBlanks(std::string_view text);

// Whether two command or file names are the same for the game (ASCII letter case ignored).
inline bool sameConsoleName(std::string_view a, std::string_view b) {
    return text::equalAsciiCase(a, b);
}

} // namespace vetrano::config
