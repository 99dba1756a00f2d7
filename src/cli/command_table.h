// SPDX-License-Identifier: GPL-3.0-or-later
// Every command word and option of the command line, one row each. The parser, the usage lines and
// --help are made from this table; the bash completion file and the manual page are checked
// against it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::cli {

// What a command line asks of a headless command.
struct Request {
    std::string command; // its word
    std::string input;   // the file it reads, or empty
    std::string output;  // -o: the file it writes instead of standard output, or empty
    std::string over;    // --import-config: the preferences imported over, or empty
    bool withScript = false;
};

struct CommandWord {
    std::string_view word = {};  // "--make-config"; empty for the start of the window
    std::string_view alias = {}; // another spelling ("-h"), or empty
    std::string_view file = {};  // the file it reads as the usage shows it ("FILE.vtr"), or empty
    // Its options in the order of the usage, blank-separated; --lang goes with any command.
    std::string_view options = {};
    std::string_view output = {};  // what the usage shows after its -o ("OUT.cfg")
    std::string_view endings = {}; // the endings of the files its argument names, blank-separated
    std::string_view help = {};    // one line for --help, marked for translation
    // The messages of its mistakes, marked for translation: no file where one is needed (only
    // such a command has it), and an argument more than it takes.
    std::string_view withoutFile = {};
    std::string_view tooMany = {};
};

struct OptionWord {
    std::string_view word = {};      // "-o"
    std::string_view arguments = {}; // the value it takes, as --help shows it ("FILE"); empty: none
    std::string_view help = {};      // one line for --help, marked for translation
    std::string_view missing = {};   // the message without its value, marked for translation
    // Where the parser puts what it is given: the value, or for an option without one, the flag.
    // Neither for --lang, which sets the language of the messages.
    std::string Request::*value = nullptr;
    bool Request::*flag = nullptr;
};

// The option of every command, which sets the language of the messages.
inline constexpr std::string_view kLanguageWord = "--lang";

// The commands in the order of the usage lines: the window first.
std::span<const CommandWord> commands();
// The options.
std::span<const OptionWord> options();

// The command row of a first argument (its word or alias), or nothing.
const CommandWord* findCommand(std::string_view word);
// The option row of a word, or nothing.
const OptionWord* findOption(std::string_view word);

// The words of a blank-separated list (a row's options or endings).
std::vector<std::string_view> wordsOf(std::string_view list);

// The message of a mistake in the chosen language: the scope of the command line's texts.
std::string_view localText(std::string_view text);

// "usage: vetrano ..." with one line per command, in the chosen language.
std::string usageLines();
// The usage lines, then a line on each command and option in the chosen language.
std::string helpText();

} // namespace vetrano::cli
