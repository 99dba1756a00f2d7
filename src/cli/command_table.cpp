// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's words, the files and options each command takes, and what --help says of
// each.
#include "cli/command_table.h"

#include "common/translate.h"

#include <algorithm>
#include <array>

namespace vetrano::cli {

namespace {

// Two constant tables hold the words, and the functions below either look rows up in them or
// compose text from them. helpText begins with usageLines, which asks usageOf for each command's
// line; usageOf splits the row's option list with wordsOf and finds each option's row with
// findOption. The tables keep their texts untranslated, and localText looks them up only while the
// output is built, so it follows the language chosen by then.
constexpr std::string_view kScope = "Command line";

// QT_TRANSLATE_NOOP only marks a literal for lupdate and yields it unchanged, which is why the
// context is spelled out each time instead of passing kScope. The two must stay equal, or the
// lookup misses the text.
constexpr std::string_view kOnePreferencesFile =
    QT_TRANSLATE_NOOP("Command line", "more than one preferences file given");

// The window's row, the one with an empty word, has to stay first: usageLines prints the rows in
// this order and puts its title before the first. Each name in a row's options needs a row in
// kOptions, because usageOf uses what findOption returns without a test. Setting withoutFile also
// makes the file show as required in the usage.
constexpr std::array kCommands{
    CommandWord{.file = "FILE",
                .endings = "vtr vtrc hlc cfg",
                .help = QT_TRANSLATE_NOOP("Command line", "opens the window, and FILE in it: "
                                                          "preferences, a library, or a config "
                                                          "to import")},
    CommandWord{.word = "--make-config",
                .file = "FILE.vtr",
                .options = "--with-script -o",
                .output = "OUT.cfg",
                .endings = "vtr",
                .help = QT_TRANSLATE_NOOP("Command line", "writes the config of the start values, "
                                                          "or of FILE, as \"Save config\" does"),
                .tooMany = kOnePreferencesFile},
    CommandWord{.word = "--check",
                .file = "FILE.vtr",
                .options = "--with-script",
                .endings = "vtr",
                .help = QT_TRANSLATE_NOOP("Command line", "prints what today's game does with "
                                                          "that config and with the launch line"),
                .tooMany = kOnePreferencesFile},
    CommandWord{.word = "--import-config",
                .file = "FILE.cfg",
                .options = "--over -o",
                .output = "OUT.vtr",
                .endings = "cfg",
                .help = QT_TRANSLATE_NOOP("Command line", "reads a console config over the start "
                                                          "values and writes the preferences"),
                .withoutFile =
                    QT_TRANSLATE_NOOP("Command line", "--import-config needs a config file"),
                .tooMany = QT_TRANSLATE_NOOP("Command line", "more than one config file given")},
    CommandWord{.word = "--read-game",
                .options = "-o",
                .output = "OUT.vtr",
                .help = QT_TRANSLATE_NOOP("Command line", "reads the stored mod folder's configs "
                                                          "as the game runs them and writes the "
                                                          "preferences"),
                .tooMany = QT_TRANSLATE_NOOP("Command line", "--read-game takes no file: it reads "
                                                             "the stored mod folder")},
    CommandWord{.word = "--game-diff",
                .file = "FILE.vtr",
                .options = "--with-script",
                .endings = "vtr",
                .help = QT_TRANSLATE_NOOP("Command line", "prints what FILE changes in the game, "
                                                          "one change a line"),
                .tooMany = kOnePreferencesFile},
    CommandWord{.word = "--apply-to-game",
                .file = "FILE.vtr",
                .options = "--with-script",
                .endings = "vtr",
                .help = QT_TRANSLATE_NOOP("Command line", "writes those changes to vetrano.cfg, "
                                                          "which userconfig.cfg runs last"),
                .tooMany = kOnePreferencesFile},
    CommandWord{
        .word = "--launch-line",
        .file = "FILE.vtr",
        .endings = "vtr",
        .help = QT_TRANSLATE_NOOP("Command line", "prints the launch line that runME.bat holds"),
        .tooMany = kOnePreferencesFile},
    CommandWord{.word = "--game-command",
                .file = "FILE.vtr",
                .endings = "vtr",
                .help = QT_TRANSLATE_NOOP("Command line", "prints the command that \"Run Game\" "
                                                          "starts, one argument a line"),
                .tooMany = kOnePreferencesFile},
    CommandWord{.word = "--find-games",
                .help = QT_TRANSLATE_NOOP("Command line", "lists the Half-Life mods found in this "
                                                          "user's Steam libraries"),
                .tooMany = QT_TRANSLATE_NOOP("Command line", "--find-games takes no arguments")},
    CommandWord{.word = "--version",
                .help = QT_TRANSLATE_NOOP("Command line", "prints the program's version")},
    CommandWord{.word = "--help",
                .alias = "-h",
                .help = QT_TRANSLATE_NOOP("Command line", "prints this help")},
};

// value and flag are pointers to members of Request, so a new option that fills a field is a new
// row here. usageOf also recognises -o by its value member.
constexpr std::array kOptions{
    OptionWord{.word = kLanguageWord,
               .arguments = "ru|en",
               .help = QT_TRANSLATE_NOOP("Command line", "the language of the window and the "
                                                         "messages; without it, the locale's"),
               .missing = QT_TRANSLATE_NOOP("Command line", "--lang takes ru or en")},
    OptionWord{
        .word = "--with-script",
        .help = QT_TRANSLATE_NOOP("Command line", "puts the user script into the config as well"),
        .flag = &Request::withScript},
    OptionWord{.word = "--over",
               .arguments = "PREFS.vtr",
               .help = QT_TRANSLATE_NOOP("Command line", "imports over these preferences instead "
                                                         "of the start values"),
               .missing = QT_TRANSLATE_NOOP("Command line", "--over needs a preferences file"),
               .value = &Request::over},
    OptionWord{.word = "-o",
               .arguments = "FILE",
               .help =
                   QT_TRANSLATE_NOOP("Command line", "writes into FILE instead of standard output"),
               .missing = QT_TRANSLATE_NOOP("Command line", "-o needs a file name"),
               .value = &Request::output},
};

// The left column of --help: "-h, --help", "--lang ru|en", "FILE" for the window.
std::string spelled(std::string_view word, std::string_view alias, std::string_view arguments) {
    // The alias goes first: "-h" and "--help" give "-h, --help", while "--lang" with "ru|en" and
    // no alias gives "--lang ru|en".
    std::string text(alias);
    if (!text.empty())
        text += ", ";
    text += word.empty() ? std::string_view("FILE") : word;
    if (!arguments.empty())
        text.append(" ").append(arguments);
    return text;
}

// These two overloads let helpText treat rows of either table alike. A command's file is left out,
// so its left column holds only the word and alias.
std::string spelled(const CommandWord& row) { return spelled(row.word, row.alias, ""); }
std::string spelled(const OptionWord& row) { return spelled(row.word, "", row.arguments); }

// What the usage line shows after "vetrano": the window's line the option of every command, then
// the command's word, its file (in brackets where it may be left out) and its options.
std::string usageOf(const CommandWord& row) {
    // The row of --import-config becomes " --import-config FILE.cfg [--over PREFS.vtr] [-o
    // OUT.vtr]", and the window's becomes " [--lang ru|en] [FILE]".
    std::string text;
    // Each part brings its own leading blank, so the result can follow "vetrano" directly.
    auto add = [&](std::string_view part, bool optional) {
        text.append(" ").append(optional ? "[" : "").append(part).append(optional ? "]" : "");
    };
    if (row.word.empty())
        add(spelled(*findOption(kLanguageWord)), true);
    else
        add(row.word, false);
    // A row with a message for a missing file needs that file; otherwise the file is shown in
    // brackets.
    if (!row.file.empty())
        add(row.file, row.withoutFile.empty());
    for (std::string_view word : wordsOf(row.options)) {
        const OptionWord* option = findOption(word);
        // What follows -o differs by command, OUT.cfg or OUT.vtr, so it comes from the command's
        // row; other options show their own arguments.
        add(spelled(option->word, "",
                    option->value == &Request::output ? row.output : option->arguments),
            true);
    }
    return text;
}

} // namespace

// The spans, like the row pointers returned below, refer to static tables: they stay valid for the
// whole run and nobody frees them.
std::span<const CommandWord> commands() { return kCommands; }
std::span<const OptionWord> options() { return kOptions; }

const CommandWord* findCommand(std::string_view word) {
    // Without the test for an empty word, "" would match the window's row, and also any row that
    // has no alias.
    for (const auto& row : kCommands)
        if (!word.empty() && (row.word == word || row.alias == word))
            return &row;
    return nullptr;
}

const OptionWord* findOption(std::string_view word) {
    // No option has an empty word, so "" finds nothing here without a test of its own.
    for (const auto& row : kOptions)
        if (row.word == word)
            return &row;
    return nullptr;
}

// The views point into the list's own characters, so that text must outlive the result.
std::vector<std::string_view> wordsOf(std::string_view list) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < list.size();) {
        // After the last word find returns npos, which min turns into the list's size. For "vtr
        // cfg" the words end at 3 and 7, and the next start, 8, ends the loop.
        std::size_t end = std::min(list.find(' ', at), list.size());
        // Two blanks in a row, or one at the start, give end == at; skipping that keeps empty
        // words out.
        if (end > at)
            words.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::string_view localText(std::string_view text) { return i18n::local(kScope, text); }

std::string usageLines() {
    std::string_view title = localText(QT_TRANSLATE_NOOP("Command line", "usage:"));
    // The lines below the first start under its command, however many letters the word has.
    std::size_t letters = 0;
    // Counts letters, not bytes: in UTF-8 every byte after a letter's first has 10 as its top bits
    // and is passed over. "usage:" counts 6, and a two-byte Cyrillic letter counts 1.
    for (char c : title)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    std::string text;
    for (const auto& row : kCommands) {
        // The text is empty only before the first row, which gets the title; later rows get as
        // many blanks, so each "vetrano" lines up.
        text += text.empty() ? std::string(title) : std::string(letters, ' ');
        text.append(" vetrano").append(usageOf(row)).append("\n");
    }
    return text;
}

std::string helpText() {
    std::size_t width = 0;
    // One width is measured over both tables so that the two sections share a column. The longest
    // entry now is "--over PREFS.vtr" with 16 characters.
    for (const auto& row : kCommands)
        width = std::max(width, spelled(row).size());
    for (const auto& row : kOptions)
        width = std::max(width, spelled(row).size());
    std::string text = usageLines();
    // Generic over the row type: it needs only a spelled overload and a help member.
    auto section = [&](std::string_view title, const auto& rows) {
        text.append("\n").append(localText(title)).append("\n");
        for (const auto& row : rows) {
            std::string left = spelled(row);
            // width is at least left.size(), so the subtraction can't wrap and two or more blanks
            // remain. With a width of 16, "FILE" is followed by 14.
            text.append("  ").append(left).append(width + 2 - left.size(), ' ');
            text.append(localText(row.help)).append("\n");
        }
    };
    section(QT_TRANSLATE_NOOP("Command line", "Commands:"), kCommands);
    section(QT_TRANSLATE_NOOP("Command line", "Options:"), kOptions);
    return text;
}

} // namespace vetrano::cli
