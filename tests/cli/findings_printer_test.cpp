// SPDX-License-Identifier: GPL-3.0-or-later
// The printed findings: each line's number and text, its verdict and note, in both languages,
// whatever the numbers' digits and however many findings a line has.
#include "cli/findings_printer.h"
#include "common/translate.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vetrano;

TEST(FindingsPrinter, PrintsEachFindingUnderItsLine) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 1200; ++i)
        texts.push_back("bind \"k" + std::to_string(i) + "\" \"+jump\"");
    // Views into texts, which must have its full size by now: another push_back could move the
    // strings and leave the views dangling.
    std::vector<std::string_view> lines(texts.begin(), texts.end());
    // The numbers lie around each growth in digits (9 and 10, 99 and 100, 999 and 1000). 10 and
    // 1001 come twice, and such a line is printed again for its second finding.
    const std::size_t numbers[] = {1, 2, 8, 9, 10, 10, 11, 19, 20, 99, 100, 101, 998, 999, 1000,
                                   1001, 1001, 1199, 1200};
    for (auto language : {i18n::Language::English, i18n::Language::Russian}) {
        i18n::setLanguage(language);
        std::vector<config::Finding> findings;
        std::string expected;
        for (std::size_t n : numbers) {
            // Odd and even numbers differ in verdict, multiples of 3 in note: 9 is BoundTwice with
            // "note 9", 10 is Works with "a note".
            auto verdict = n % 2 ? config::Verdict::BoundTwice : config::Verdict::Works;
            config::NoteText note(n % 3 ? std::string("a note") : "note " + std::to_string(n));
            findings.push_back({n, verdict, note});
            // Built while the loop's language is in force. Numbers count from 1, so line n is
            // lines[n - 1].
            expected += i18n::localFill("Command line", "line %1: %2",
                                        {std::to_string(n), lines[n - 1]}) +
                        "\n    " + std::string(config::verdictName(verdict)) + ": " +
                        std::string(note.str()) + "\n";
        }
        std::ostringstream out;
        cli::printFindings(findings, lines, out);
        EXPECT_EQ(out.str(), expected);
    }
    // The language is shared by the whole program, so it is set back for later tests.
    i18n::setLanguage(i18n::Language::English);
}
