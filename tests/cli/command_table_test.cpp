// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's table against what is made from it (--help, the usage) and what must agree
// with it (the bash completion file, the parser).
#include "cli/command_parser.h"
#include "cli/command_table.h"
#include "cli/headless.h"
#include "common/translate.h"

#include "support/headless_run.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>

using vetrano::test::run;
using vetrano::test::TempDir;
namespace cli = vetrano::cli;
namespace i18n = vetrano::i18n;

namespace {

using Words = std::set<std::string>;

// Splits at whitespace into a set, so the table's order and a word named twice make no difference
// when the result is compared with what bash offered. An empty text gives an empty set, which the
// tests below read as "takes no file" or "has no options".
Words split(std::string_view text) {
    Words words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;)
        words.insert(w);
    return words;
}

// What the completion file offers for the last of the words, completed in the folder.
Words complete(const std::vector<std::string>& words, const std::string& folder) {
    std::string array;
    for (const auto& w : words)
        array += " '" + w + "'";
    // The cd comes first because file names are completed from the current folder. The completion
    // file follows the bash -c script and so becomes its $0, which is what "source" loads.
    // COMP_WORDS and COMP_CWORD are what bash itself sets before it calls a completion function,
    // the last word being the one completed: {"vetrano", "-"} gives COMP_CWORD=1. The answers are
    // printed one a line, so an offer with a blank in it stays whole.
    std::string script = "cd '" + folder + "' && bash -c 'source \"$0\"; COMP_WORDS=(" + array +
                         "); COMP_CWORD=" + std::to_string(words.size() - 1) +
                         "; _vetrano; printf \"%s\\n\" \"${COMPREPLY[@]}\"' " +
                         VETRANO_COMPLETION_FILE;
    Words offered;
    FILE* pipe = ::popen(script.c_str(), "r");
    // Without a shell nothing is offered, which fails the comparison with an expected set that is
    // not empty.
    if (!pipe)
        return offered;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string w(line);
        // fgets keeps the newline, which is no part of the offer.
        if (!w.empty() && w.back() == '\n')
            w.pop_back();
        // With COMPREPLY empty, printf still prints one bare newline; skipping it makes "nothing
        // offered" an empty set and not a set of one empty word.
        if (!w.empty())
            offered.insert(w);
    }
    ::pclose(pipe);
    return offered;
}

// A line of the help that names the word (after an alias, if any) and ends with the text.
bool hasLine(const std::string& help, const std::string& word, const std::string& text) {
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) {
        // Just the first place of the word in the line is looked at, so the word must stand at the
        // start of its line and not merely in another line's text.
        auto at = line.find(word);
        // Position 2 is right after the indent of two blanks. Otherwise the line must begin with
        // an option and the word must follow ", ", as "--help" does in "  -h, --help". Such a line
        // begins with two blanks and a hyphen, so a word found in it is at 2 or later and at - 2
        // cannot wrap.
        bool named = at == 2 || (at != std::string::npos && line.rfind("  -", 0) == 0 &&
                                 line.substr(at - 2, 2) == ", ");
        // The size check keeps the subtraction below from wrapping when the line is shorter than
        // the text.
        if (named && line.size() > text.size() &&
            line.compare(line.size() - text.size(), text.size(), text) == 0)
            return true;
    }
    return false;
}

// The word and the help of every command and option.
struct Word {
    std::string_view word, help;
};
// Commands first, then options. Word holds views, so the table's rows must outlive the vector. The
// command without a word, the one that takes a bare FILE, is in it too: callers have to skip it or
// put "FILE" in its place.
std::vector<Word> everyWord() {
    std::vector<Word> words;
    for (const auto& row : cli::commands())
        words.push_back({row.word, row.help});
    for (const auto& row : cli::options())
        words.push_back({row.word, row.help});
    return words;
}

// Goes through takeLanguage as the program's own words do. The choice lasts past this call, so a
// test that turns to Russian has to turn back to English, or later tests would look for English
// text in Russian output. A failed ASSERT leaves this helper alone, not the test that called it.
void useLanguage(const char* name) {
    std::vector<std::string> args{"--lang", name};
    ASSERT_TRUE(cli::takeLanguage(args).ok());
}

TEST(CommandTable, CompletionOffersEveryCommandAndEachCommandsOptions) {
    TempDir dir;
    // "--lang" is added by hand because it belongs to no command's row.
    Words all{"--lang"};
    // An alias is offered beside its word; a row without one, or without a word, adds nothing for
    // it.
    for (const auto& row : cli::commands())
        for (auto w : {row.word, row.alias})
            if (!w.empty())
                all.insert(std::string(w));
    EXPECT_EQ(complete({"vetrano", "-"}, dir.path()), all);
    // After "--lang" the word is its value, so the two languages are offered and no command or
    // file.
    EXPECT_EQ(complete({"vetrano", "--lang", ""}, dir.path()), (Words{"ru", "en"}));
    for (const auto& row : cli::commands()) {
        if (row.word.empty())
            continue;
        // Equality is tested, not inclusion: an option the row lacks fails here just as one the
        // completion forgot.
        Words expected = split(row.options);
        expected.insert("--lang");
        EXPECT_EQ(complete({"vetrano", std::string(row.word), "-"}, dir.path()), expected)
            << row.word;
        // With the language given first, the command is the fourth word and no longer the second,
        // so the completion has to find it past "--lang ru".
        EXPECT_EQ(complete({"vetrano", "--lang", "ru", std::string(row.word), "-"}, dir.path()),
                  expected)
            << row.word;
    }
}

// Makes files of all the endings in one folder, then asks for completion after each command. A
// command must offer the files of its own endings and leave out those that belong to the others.
TEST(CommandTable, CompletionOffersTheFilesOfEachCommandsEndings) {
    TempDir dir;
    Words endings;
    for (const auto& row : cli::commands())
        for (const auto& e : split(row.endings))
            endings.insert(e);
    // Two files for an ending: one with a blank in its name, which must come back as one offer,
    // and one named in capitals. For "cfg" they are "my cfg.cfg" and "UPPER.CFG", so the capital
    // ending has to be matched as well; other endings keep their letters.
    for (const auto& e : endings) {
        dir.write("my " + e + "." + e, "");
        dir.write("UPPER." + std::string(e == "cfg" ? "CFG" : e), "");
    }
    // No command has the ending "txt", so this file must stay out of the offers until the last
    // check, where "-o" asks for it.
    dir.write("notes.txt", "");
    dir.write("sub/x.txt", "");
    for (const auto& row : cli::commands()) {
        Words expected;
        for (const auto& e : split(row.endings)) {
            expected.insert("my " + e + "." + e);
            expected.insert("UPPER." + std::string(e == "cfg" ? "CFG" : e));
        }
        // A folder may lead to a fitting file, so it is offered wherever files are. A command that
        // takes no file must not offer it either.
        if (!expected.empty())
            expected.insert("sub");
        // The last word is empty, as after a blank typed behind the command, so nothing narrows
        // the offers. The row without a word is completed right after "vetrano".
        std::vector<std::string> words{"vetrano"};
        if (!row.word.empty())
            words.emplace_back(row.word);
        words.emplace_back("");
        EXPECT_EQ(complete(words, dir.path()), expected) << row.word;
    }
    // The value of "-o" is a file to write, so its ending does not matter: "no" is completed to
    // notes.txt, which the command itself would not offer.
    EXPECT_EQ(complete({"vetrano", "--make-config", "-o", "no"}, dir.path()), (Words{"notes.txt"}));
}

// Runs each command that takes a file with each option in turn and looks at nothing but whether
// the option was called unknown. The run may well fail for another reason, such as a folder that
// is not set; that does not count here.
TEST(CommandTable, TheParserTakesEachCommandsOptionsAndNoOther) {
    TempDir dir;
    // The commands on the stored folders find none in a home of the test's own.
    vetrano::test::ScopedEnv config("XDG_CONFIG_HOME", dir.file("config"));
    for (const auto& row : cli::commands()) {
        if (row.endings.empty() || row.word.empty())
            continue;
        Words taken = split(row.options);
        for (const auto& option : cli::options()) {
            // takeLanguage deals with this one before a command is parsed, so no row lists it.
            if (option.word == "--lang")
                continue;
            std::vector<std::string> args{std::string(row.word), std::string(option.word)};
            // An option that wants a value gets one, so that a missing value is not what the
            // parser complains of. The path is in the test's folder, where anything written is
            // cleared away.
            if (!option.arguments.empty())
                args.push_back(dir.file("out"));
            bool unknown = run(args).err.find("unknown option") != std::string::npos;
            // Both directions at once: an option in the row must be known, and one outside it must
            // be refused.
            EXPECT_EQ(unknown, !taken.count(std::string(option.word)))
                << row.word << " " << option.word;
        }
    }
}

TEST(CommandTable, UsageAndHelpInBothLanguages) {
    // The English help is kept before the language changes, since the loop below compares both
    // texts while Russian is in force.
    useLanguage("en");
    std::string english = run({"--help"}).out;
    EXPECT_EQ(run({"-h"}).out, english);
    // rfind from 0 matches at the start alone, so this says that the help begins with the usage.
    EXPECT_EQ(english.rfind(cli::usage(), 0), 0u) << english;
    EXPECT_EQ(cli::usage().rfind("usage: vetrano [--lang ru|en] [FILE]\n"
                                 "       vetrano --make-config [FILE.vtr] [--with-script] [-o "
                                 "OUT.cfg]\n",
                                 0),
              0u);
    useLanguage("ru");
    std::string russian = run({"--help"}).out;
    EXPECT_EQ(russian.rfind(cli::usage(), 0), 0u);
    EXPECT_NE(russian.find("\nКоманды:\n"), std::string::npos) << russian;
    EXPECT_EQ(russian.rfind("использование: vetrano [--lang ru|en] [FILE]\n"
                            "               vetrano --make-config",
                            0),
              0u);
    EXPECT_NE(english.find("\nCommands:\n"), std::string::npos) << english;
    // A line on each command and option: its words as they are, its text in the language.
    for (const auto& row : everyWord()) {
        // The row without a word is listed in the help as "FILE".
        std::string word(row.word.empty() ? std::string_view("FILE") : row.word);
        std::string text(row.help);
        EXPECT_TRUE(hasLine(english, word, text)) << word << "\n" << english;
        // i18n::local answers in the language in force, so the loop has to run before the change
        // back to English.
        EXPECT_TRUE(hasLine(russian, word, std::string(i18n::local("Command line", text)))) << word;
        // Catches a help text left untranslated. A translation that contains the English text
        // whole would fail here as well.
        EXPECT_EQ(russian.find(text), std::string::npos) << text;
    }
    useLanguage("en");
}

// In a manual page, the line after ".TP" is the heading of an entry, so those lines are gathered
// and each word of the table is looked for in them.
TEST(CommandTable, TheManualPageHasAnEntryOnEachCommandAndOption) {
    std::istringstream page(TempDir::read(VETRANO_MANUAL_PAGE));
    std::vector<std::string> entries; // the first line of each ".TP" paragraph
    for (std::string line, previous; std::getline(page, line); previous = line)
        if (previous == ".TP")
            entries.push_back(line);
    for (const auto& row : everyWord()) {
        if (row.word.empty())
            continue;
        // The page writes a hyphen as "\-", so the word is put in that form before it is searched
        // for.
        std::string roff; // "\-\-check"
        for (char c : row.word)
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        // The heading must be set in bold, by .B or a macro that begins with it. The blank before
        // the word keeps "-o" from being found inside "--over", where another "\-" stands in
        // front.
        bool found = std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
            return e.rfind(".B", 0) == 0 && e.find(" " + roff) != std::string::npos;
        });
        EXPECT_TRUE(found) << row.word;
    }
}

// The text of a manual page's lines as man shows it: the fonts of .B, .I, .RB and the like
// dropped, their alternating parts joined, "\-" a hyphen.
std::string roffText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        std::istringstream in(line);
        std::string macro, part, shown;
        in >> macro;
        // The macro is counted with its dot: ".RB" has three characters and joins its parts
        // without blanks, while ".B" has two and keeps a blank between them. So ".RB [ \-o ]"
        // becomes "[-o]", and ".B a b" becomes "a b".
        bool alternating = macro.size() == 3; // .RB, .BI, .IR...
        // std::ws eats the blanks first and sets eof at the line's end, so trailing blanks do not
        // add an empty part.
        while (in >> std::ws && !in.eof()) {
            // A part in quotes keeps its blanks; the quotes themselves are dropped.
            if (in.peek() == '"') {
                in.get();
                std::getline(in, part, '"');
            } else {
                in >> part;
            }
            if (!alternating && !shown.empty())
                shown += ' ';
            shown += part;
        }
        // A line that starts with no macro is plain text and is taken whole, since its first word
        // was read as the macro above. For an empty line macro[0] is the string's terminator, so
        // it stays empty.
        if (macro[0] != '.')
            shown = line;
        for (auto at = shown.find("\\-"); at != std::string::npos; at = shown.find("\\-", at))
            shown.replace(at, 2, "-");
        // Lines are joined by one blank, and an empty one adds none.
        if (!text.empty() && !shown.empty())
            text += ' ';
        text += shown;
    }
    return text;
}

// The lines of a manual page's section, from its .SH line to the next.
std::vector<std::string> sectionOf(const std::string& page, const std::string& title) {
    std::istringstream in(page);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // The title has to match to the end of the line. The heading itself is not kept, and the
        // next .SH closes the section. A section that is not there gives no lines.
        if (line.rfind(".SH ", 0) == 0)
            inside = line == ".SH " + title;
        else if (inside)
            lines.push_back(line);
    }
    return lines;
}

TEST(CommandTable, TheManualPagesSynopsisIsTheUsage) {
    // The usage follows the language in force, and the page is compared with the English one.
    useLanguage("en");
    // One command a line, the lines parted by ".br".
    std::string synopsis;
    std::vector<std::string> entry;
    auto lines = sectionOf(TempDir::read(VETRANO_MANUAL_PAGE), "SYNOPSIS");
    // A closing ".br" makes the loop finish the last command, which has no separator of its own
    // behind it.
    lines.push_back(".br");
    for (const auto& line : lines) {
        if (line != ".br") {
            entry.push_back(line);
            continue;
        }
        synopsis += roffText(entry) + "\n";
        entry.clear();
    }
    // The usage without its title: "usage:" and the blanks under it.
    std::string usage;
    std::istringstream in(cli::usage());
    // Cuts "usage: " from the first line and the blanks from the others. Each line of the usage
    // must name vetrano, or find gives npos and substr throws.
    for (std::string line; std::getline(in, line);)
        usage += line.substr(line.find("vetrano")) + "\n";
    EXPECT_EQ(synopsis, usage);
}

// Each option's paragraph starts "With" the commands that take it.
TEST(CommandTable, TheManualPageNamesTheCommandsOfEachOption) {
    auto lines = sectionOf(TempDir::read(VETRANO_MANUAL_PAGE), "OPTIONS");
    for (const auto& option : cli::options()) {
        if (option.word == cli::kLanguageWord)
            continue;
        // Turns the table round: from the options of each command to the commands of this option.
        Words expected;
        for (const auto& row : cli::commands())
            if (split(row.options).count(std::string(option.word)))
                expected.insert(std::string(row.word));
        // The paragraph: from the line after the one that names the option to the next ".TP".
        std::vector<std::string> paragraph;
        bool inside = false;
        // Starts at 1 because each step looks at the line before. The heading after ".TP" decides
        // whether the paragraph is this option's. The word must fill the heading or be followed by
        // a blank, so one option is not taken for a longer one that begins alike.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i - 1] == ".TP")
                inside = roffText({lines[i]}).rfind(std::string(option.word) + " ", 0) == 0 ||
                         roffText({lines[i]}) == option.word;
            else if (lines[i] == ".TP")
                inside = false;
            else if (inside)
                paragraph.push_back(lines[i]);
        }
        std::string text = roffText(paragraph);
        // Also fails when no heading matched, as the text is then empty. The ASSERT ends the test,
        // since the rest would compare nothing useful.
        ASSERT_EQ(text.rfind("With ", 0), 0u) << option.word << ": " << text;
        // The commands are named before the colon. Words such as "--check" further on belong to
        // the description and must not count.
        std::string with = text.substr(0, text.find(':'));
        Words named;
        // Two hyphens are required, so a short option in the sentence is not taken for a command.
        std::regex word("--[a-z-]+");
        for (auto it = std::sregex_iterator(with.begin(), with.end(), word);
             it != std::sregex_iterator(); ++it)
            named.insert(it->str());
        EXPECT_EQ(named, expected) << option.word;
    }
}

TEST(CommandTable, VersionIsOneLine) {
    auto r = run({"--version"});
    EXPECT_EQ(r.code, 0);
    // regex_match covers the whole output, so text before or after the line, or a second newline,
    // fails. Both "1.2" and "1.2.3" fit.
    EXPECT_TRUE(std::regex_match(r.out, std::regex("vetrano [0-9]+\\.[0-9]+(\\.[0-9]+)?\n")))
        << r.out;
}

} // namespace
