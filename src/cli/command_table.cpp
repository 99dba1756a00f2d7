// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's words and what --help says of each.
#include "cli/command_table.h"

#include "common/translate.h"

#include <algorithm>
#include <array>

namespace vetrano::cli {

namespace {

constexpr std::string_view kScope = "Command line";

constexpr std::array kCommands{
    CommandWord{"", "", "[--lang ru|en] [FILE]", "", "vtr vtrc hlc cfg",
                QT_TRANSLATE_NOOP("Command line",
                                  "opens the window, and FILE in it: preferences, a library, or a "
                                  "config to import")},
    CommandWord{"--make-config", "", "[FILE.vtr] [--with-script] [-o OUT.cfg]", "--with-script -o",
                "vtr",
                QT_TRANSLATE_NOOP("Command line", "writes the config of the start values, or of "
                                                  "FILE, as \"Save config\" does")},
    CommandWord{"--check", "", "[FILE.vtr] [--with-script]", "--with-script", "vtr",
                QT_TRANSLATE_NOOP("Command line", "prints what today's game does with that config "
                                                  "and with the launch line")},
    CommandWord{"--import-config", "", "FILE.cfg [--over PREFS.vtr] [-o OUT.vtr]", "--over -o",
                "cfg",
                QT_TRANSLATE_NOOP("Command line", "reads a console config over the start values "
                                                  "and writes the preferences")},
    CommandWord{"--read-game", "", "[-o OUT.vtr]", "-o", "",
                QT_TRANSLATE_NOOP("Command line", "reads the stored mod folder's configs as the "
                                                  "game runs them and writes the preferences")},
    CommandWord{"--game-diff", "", "[FILE.vtr] [--with-script]", "--with-script", "vtr",
                QT_TRANSLATE_NOOP("Command line", "prints what FILE changes in the game, one "
                                                  "change a line")},
    CommandWord{"--apply-to-game", "", "[FILE.vtr] [--with-script]", "--with-script", "vtr",
                QT_TRANSLATE_NOOP("Command line", "writes those changes to vetrano.cfg, which "
                                                  "userconfig.cfg runs last")},
    CommandWord{"--launch-line", "", "[FILE.vtr]", "", "vtr",
                QT_TRANSLATE_NOOP("Command line", "prints the launch line that runME.bat holds")},
    CommandWord{"--game-command", "", "[FILE.vtr]", "", "vtr",
                QT_TRANSLATE_NOOP("Command line", "prints the command that \"Run Game\" starts, "
                                                  "one argument a line")},
    CommandWord{"--find-games", "", "", "", "",
                QT_TRANSLATE_NOOP("Command line",
                                  "lists the Half-Life mods found in this user's Steam libraries")},
    CommandWord{"--version", "", "", "", "",
                QT_TRANSLATE_NOOP("Command line", "prints the program's version")},
    CommandWord{"--help", "-h", "", "", "", QT_TRANSLATE_NOOP("Command line", "prints this help")},
};

constexpr std::array kOptions{
    CommandWord{"--lang", "", "ru|en", "", "",
                QT_TRANSLATE_NOOP("Command line", "the language of the window and the messages; "
                                                  "without it, the locale's")},
    CommandWord{"--with-script", "", "", "", "",
                QT_TRANSLATE_NOOP("Command line", "puts the user script into the config as well")},
    CommandWord{"--over", "", "PREFS.vtr", "", "",
                QT_TRANSLATE_NOOP("Command line", "imports over these preferences instead of the "
                                                  "start values")},
    CommandWord{"-o", "", "FILE", "", "",
                QT_TRANSLATE_NOOP("Command line", "writes into FILE instead of standard output")},
};

// The left column of --help: "-h, --help", "--lang ru|en", "FILE" for the window.
std::string spelled(const CommandWord& row, bool option) {
    std::string text(row.alias);
    if (!text.empty())
        text += ", ";
    text += row.word.empty() ? std::string_view("FILE") : row.word;
    if (option && !row.arguments.empty())
        text.append(" ").append(row.arguments);
    return text;
}

} // namespace

std::span<const CommandWord> commands() { return kCommands; }
std::span<const CommandWord> options() { return kOptions; }

const CommandWord* findCommand(std::string_view word) {
    for (const auto& row : kCommands)
        if (!word.empty() && (row.word == word || row.alias == word))
            return &row;
    return nullptr;
}

std::string usageLines() {
    std::string_view title = i18n::local(kScope, QT_TRANSLATE_NOOP("Command line", "usage:"));
    // The lines below the first start under its command, however many letters the word has.
    std::size_t letters = 0;
    for (char c : title)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    std::string text;
    for (const auto& row : kCommands) {
        text += text.empty() ? std::string(title) : std::string(letters, ' ');
        text += " vetrano";
        for (std::string_view part : {row.word, row.arguments})
            if (!part.empty())
                text.append(" ").append(part);
        text += '\n';
    }
    return text;
}

std::string helpText() {
    std::size_t width = 0;
    for (const auto& row : kCommands)
        width = std::max(width, spelled(row, false).size());
    for (const auto& row : kOptions)
        width = std::max(width, spelled(row, true).size());
    std::string text = usageLines();
    auto section = [&](std::string_view title, std::span<const CommandWord> rows, bool option) {
        text.append("\n").append(i18n::local(kScope, title)).append("\n");
        for (const auto& row : rows) {
            std::string left = spelled(row, option);
            text.append("  ").append(left).append(width + 2 - left.size(), ' ');
            text.append(i18n::local(kScope, row.help)).append("\n");
        }
    };
    section(QT_TRANSLATE_NOOP("Command line", "Commands:"), commands(), false);
    section(QT_TRANSLATE_NOOP("Command line", "Options:"), options(), true);
    return text;
}

} // namespace vetrano::cli
