// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as CLI11 reads it: the language taken out, each command's file and options,
// and every kind of mistake told in the command line's own words, with the usage.
#include "cli/command_parser.h"
#include "cli/headless.h"
#include "common/translate.h"

#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

using vetrano::test::ScopedEnv;
using vetrano::test::TempDir;
namespace cli = vetrano::cli;
using Args = std::vector<std::string>;
using Kind = cli::CommandLine::Kind;

namespace {

// The language the messages are in while a test runs, whatever the machine's locale.
class Parser : public ::testing::Test {
protected:
    // As a member it is built before SetUp runs and destroyed after TearDown, so it covers both.
    ScopedEnv language{"LANGUAGE", "en"};
    void SetUp() override { use({"--lang", "en"}); }
    // The language is shared by the whole process. A test that ends in Russian, as the one on
    // mistakes does, would otherwise pass it on to the next.
    void TearDown() override { use({"--lang", "en"}); }
    // The arguments come by value because takeLanguage removes the words it has read. ASSERT_TRUE
    // needs a function returning void, and a failure here leaves only this helper, not the test.
    static void use(Args args) { ASSERT_TRUE(cli::takeLanguage(args).ok()); }
};

// The first line the command writes to standard error when it refuses the arguments with 2.
std::string mistakeOf(const Args& args) {
    std::ostringstream out, err;
    auto code = cli::runHeadless(args, out, err);
    EXPECT_EQ(code, 2) << args[0];
    // A refusal goes to the error stream alone, so a script that reads the output gets nothing.
    EXPECT_TRUE(out.str().empty());
    std::string text = err.str();
    // The first line is the mistake and all after it must be the usage, to the letter. With no
    // line break, end + 1 wraps to 0 and the whole text is compared with the usage.
    auto end = text.find('\n');
    EXPECT_EQ(text.substr(end + 1), cli::usage()) << text;
    return text.substr(0, end);
}

TEST_F(Parser, TheLanguageIsTakenFromAnywhereBeforeAnEndOfOptions) {
    struct Case {
        // rest is what must be left of args once the language is taken out, in the same order.
        Args args, rest;
        vetrano::i18n::Language language;
    };
    using vetrano::i18n::Language;
    // The option and its value go and the other words keep their order. Given twice, the last one
    // counts: ru and then en ends in English. After "--" nothing is taken, so the words stay and
    // the language does not change.
    const Case cases[] = {
        {{"--lang", "ru", "--check"}, {"--check"}, Language::Russian},
        {{"--check", "--lang=ru"}, {"--check"}, Language::Russian},
        {{"my", "--lang", "ru", "file.vtr", "-style", "x"},
         {"my", "file.vtr", "-style", "x"},
         Language::Russian},
        {{"--lang", "ru", "a.vtr", "--lang", "en"}, {"a.vtr"}, Language::English},
        {{"--", "--lang", "ru"}, {"--", "--lang", "ru"}, Language::English},
        {{}, {}, Language::English},
    };
    for (const auto& c : cases) {
        // takeLanguage changes the list it is given, so it works on a copy of the constant case.
        Args args = c.args;
        EXPECT_TRUE(cli::takeLanguage(args).ok());
        EXPECT_EQ(args, c.rest);
        EXPECT_EQ(vetrano::i18n::language(), c.language) << c.args.size();
        // Back to English each time, since the last two cases expect a language that was left
        // alone.
        use({"--lang", "en"});
    }
    // A missing, an unknown and an empty value are refused in the same words, and the language in
    // use stays as it was.
    for (Args bad : {Args{"--lang"}, Args{"--lang", "de"}, Args{"--check", "--lang", ""}}) {
        EXPECT_EQ(cli::takeLanguage(bad).message(), "--lang takes ru or en");
        EXPECT_EQ(vetrano::i18n::language(), Language::English);
    }
}

TEST_F(Parser, EachMistakeInTheCommandLinesOwnWords) {
    // The spelling decides the mistake: "--over=" is the long option with an empty value, so it
    // needs a file, while "-o=" is no option at all. --help is unknown here because it comes after
    // a command.
    const std::pair<Args, std::string> cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--make-config", "--bogus"}, "unknown option --bogus"},
        {{"--make-config", "--help"}, "unknown option --help"},
        {{"--check", "-o", "x.cfg"}, "unknown option -o"},
        {{"--make-config", "-"}, "unknown option -"},
        {{"--check", "--", "x.vtr"}, "unknown option --"},
        {{"--make-config", "--with-script=1"}, "unknown option --with-script=1"},
        {{"--find-games", "-o", "x"}, "unknown option -o"},
        {{"--make-config", "-o"}, "-o needs a file name"},
        {{"--make-config", "-o", ""}, "-o needs a file name"},
        {{"--read-game", "-o"}, "-o needs a file name"},
        {{"--import-config", "a.cfg", "--over"}, "--over needs a preferences file"},
        {{"--import-config", "a.cfg", "--over="}, "--over needs a preferences file"},
        {{"--import-config"}, "--import-config needs a config file"},
        {{"--import-config", ""}, "--import-config needs a config file"},
        {{"--make-config", "-o=x.cfg"}, "unknown option -o=x.cfg"},
        {{"--make-config", "a.vtr", "-o="}, "unknown option -o="},
        {{"--read-game", "-o=g.vtr"}, "unknown option -o=g.vtr"},
        {{"--make-config", "a.vtr", "b.vtr"}, "more than one preferences file given"},
        {{"--launch-line", "a.vtr", "b.vtr"}, "more than one preferences file given"},
        {{"--import-config", "a.cfg", "b.cfg"}, "more than one config file given"},
        {{"--read-game", "x.vtr"}, "--read-game takes no file: it reads the stored mod folder"},
        {{"--find-games", "x"}, "--find-games takes no arguments"},
        // The whole line is read: an argument the command does not take is told first.
        {{"--import-config", "--with-script"}, "unknown option --with-script"},
        {{"--make-config", "--bogus", "-o"}, "unknown option --bogus"},
        {{"--make-config", "-o", "", "--bogus"}, "unknown option --bogus"},
    };
    // The cases leave out the program's name, which begins every message. The count of arguments
    // in the failure text tells apart cases of the same command.
    for (const auto& [args, text] : cases)
        EXPECT_EQ(mistakeOf(args), "vetrano: " + text) << args[0] << " " << args.size();

    // The words are looked up when the mistake is made, so the same arguments now give the Russian
    // text. TearDown sets English again.
    use({"--lang", "ru"});
    EXPECT_EQ(mistakeOf({"--make-config", "-o"}), "vetrano: после -o нужно имя файла");
    EXPECT_EQ(mistakeOf({"--import-config", "a.cfg", "b.cfg"}),
              "vetrano: указано больше одного файла конфига");
}

TEST_F(Parser, TheRequestOfEachSpelling) {
    struct Case {
        Args args;
        cli::Request request;
    };
    // A request lists the command, input, output, file to import over and script flag. A repeated
    // option keeps its last value: "-oa.cfg" and then "-o b.cfg" gives b.cfg. The word after -o is
    // its value even with a dash in front, so "-o -x" writes to a file named -x.
    const Case cases[] = {
        {{"--make-config", "p.vtr", "--with-script", "-o", "a.cfg"},
         {"--make-config", "p.vtr", "a.cfg", "", true}},
        {{"--make-config", "-oa.cfg", "-o", "b.cfg"}, {"--make-config", "", "b.cfg", "", false}},
        {{"--make-config", "-o", "-x", "--with-script", "--with-script"},
         {"--make-config", "", "-x", "", true}},
        {{"--import-config", "--over=p.vtr", "c.cfg", "--over", "q.vtr"},
         {"--import-config", "c.cfg", "", "q.vtr", false}},
        {{"--read-game", "-o", "g.vtr"}, {"--read-game", "", "g.vtr", "", false}},
        {{"--game-command"}, {"--game-command", "", "", "", false}},
    };
    for (const auto& c : cases) {
        auto line = cli::readCommandLine(c.args);
        // An ASSERT, because the request means nothing when the line was refused; the mistake is
        // printed instead.
        ASSERT_EQ(line.kind, Kind::Command) << line.mistake;
        const auto& r = line.request;
        // Tied together, the fields are compared one by one in order, with no comparison needed on
        // Request itself.
        EXPECT_EQ(std::tie(r.command, r.input, r.output, r.over, r.withScript),
                  std::tie(c.request.command, c.request.input, c.request.output, c.request.over,
                           c.request.withScript))
            << c.args[1];
    }
}

TEST_F(Parser, HelpAndVersionReadNothingAfterThemAndAnythingElseIsTheWindow) {
    // The first word decides: --help before --version is help, and the reverse is the version.
    // Even an unknown option after either is no mistake. A line that starts with no command, such
    // as "-style fusion a.vtr", is left to the window.
    const std::pair<Args, Kind> cases[] = {
        {{"--help", "x"}, Kind::Help},         {{"-h", "--bogus"}, Kind::Help},
        {{"--help", "--version"}, Kind::Help}, {{"--version", "--help"}, Kind::Version},
        {{"--version", "-o"}, Kind::Version},  {{}, Kind::Window},
        {{"some file.vtr"}, Kind::Window},     {{"-style", "fusion", "a.vtr"}, Kind::Window},
    };
    for (const auto& [args, kind] : cases)
        EXPECT_EQ(cli::readCommandLine(args).kind, kind) << args.size();
}

// Each command takes the file of its row, where it has one: one, and none where it may be left
// out; a second is refused in its row's words, as is any file for a command without one.
TEST_F(Parser, EachCommandTakesTheFileOfItsRow) {
    TempDir dir;
    // Declared after dir, so it is destroyed first and the folder outlasts the variable that names
    // it.
    ScopedEnv config("XDG_CONFIG_HOME", dir.file("config"));
    // The expectations come from the table itself, so a command added there is tested without a
    // change here.
    for (const auto& row : cli::commands()) {
        // A row without a word cannot be typed as a command, and one without a text for too many
        // files has nothing to compare with.
        if (row.word.empty() || row.tooMany.empty())
            continue;
        std::string word(row.word);
        auto none = cli::readCommandLine({word});
        // An empty withoutFile means that the file may be left out, as with --make-config;
        // otherwise its absence is a mistake, as with --import-config.
        EXPECT_EQ(none.kind, row.withoutFile.empty() ? Kind::Command : Kind::Mistake) << word;
        auto one = cli::readCommandLine({word, "a"});
        EXPECT_EQ(one.kind, row.file.empty() ? Kind::Mistake : Kind::Command) << word;
        EXPECT_EQ(one.request.input, row.file.empty() ? "" : "a") << word;
        // A command that takes no file says the same for two as for one. The others accept "a" and
        // refuse "b" in the row's words.
        EXPECT_EQ(cli::readCommandLine({word, "a", "b"}).mistake,
                  row.file.empty() ? one.mistake : std::string(row.tooMany))
            << word;
    }
}

} // namespace
