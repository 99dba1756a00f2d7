// SPDX-License-Identifier: GPL-3.0-or-later
// Lists of texts in one buffer.
#include "common/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vetrano::TextList;

namespace {

std::vector<std::string> entries(const TextList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.emplace_back(list[i]);
    return out;
}

TEST(TextListTest, AListMadeInTheTextHoldsWhatItsViewsShowed) {
    // Views in order (some touching, some empty, the first at the very start and the last at
    // the very end), out of order, overlapping, and lying outside the text: the entries are the
    // same either way, and only a list made in place takes the text.
    const std::string whole = "alpha beta\ngamma;delta\n\nepsilon";
    std::string other = "elsewhere";
    struct Case {
        std::vector<std::pair<std::size_t, std::size_t>> spans; // in `whole`, or npos: `other`
        bool inPlace;
    } cases[] = {
        {{}, true},
        {{{0, 5}, {6, 4}, {11, 5}, {17, 5}, {23, 0}, {24, 7}}, true},
        {{{0, 10}, {10, 1}, {11, 0}, {11, 11}}, true},
        {{{24, 7}}, true},
        {{{6, 4}, {0, 5}}, false},
        {{{0, 6}, {5, 5}}, false},
        {{{0, 5}, {std::string::npos, 9}, {6, 4}}, false},
    };
    for (const auto& c : cases) {
        std::string text = whole;
        std::vector<std::string_view> views;
        std::vector<std::string> expected;
        for (auto [at, size] : c.spans) {
            views.push_back(at == std::string::npos ? std::string_view(other)
                                                    : std::string_view(text).substr(at, size));
            expected.emplace_back(views.back());
        }
        EXPECT_EQ(entries(TextList(std::span<const std::string_view>(views))), expected);
        TextList list(std::move(text), views);
        EXPECT_EQ(entries(list), expected);
        if (!c.inPlace) {
            EXPECT_EQ(text, whole) << c.spans.size(); // copied: the text is left as it was
        }
    }
}

} // namespace
