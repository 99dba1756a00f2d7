// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/changed_lines.h"

#include <gtest/gtest.h>

namespace vetrano {
namespace {

using Lines = std::vector<std::string>;

TEST(ChangedLines, OnlyTheLinesBetweenTheSharedStartAndEnd) {
    struct Case {
        Lines before, after;
        std::size_t first, beforeEnd, afterEnd;
    };
    const Case cases[] = {
        {{}, {}, 0, 0, 0},
        {{}, {"a", "b"}, 0, 0, 2},
        {{"a", "b"}, {}, 0, 2, 0},
        {{"a", "b", "c"}, {"a", "b", "c"}, 3, 3, 3},
        {{"a", "b", "c"}, {"a", "x", "c"}, 1, 2, 2},     // one line changed
        {{"a", "b"}, {"a", "b", "f", "g"}, 2, 2, 4},     // lines added at the end
        {{"a", "b", "c"}, {"x", "b", "c"}, 0, 1, 1},     // the first line changed
        {{"a", "c"}, {"a", "b", "c"}, 1, 1, 2},          // a line put in between
        {{"a", "b", "c"}, {"a", "c"}, 1, 2, 1},          // a line taken out
        {{"a", "a", "a"}, {"a", "a"}, 2, 3, 2},          // a repeated line: shared once only
        {{"a", "b"}, {"c", "d"}, 0, 2, 2},               // nothing shared
    };
    for (const auto& c : cases) {
        auto changed = text::changedLines(c.before, c.after);
        EXPECT_EQ(changed.first, c.first);
        EXPECT_EQ(changed.beforeEnd, c.beforeEnd);
        EXPECT_EQ(changed.afterEnd, c.afterEnd);
        // The new text is the start, its own middle and the end of the one before.
        Lines made(c.before.begin(), c.before.begin() + static_cast<long>(changed.first));
        made.insert(made.end(), c.after.begin() + static_cast<long>(changed.first),
                    c.after.begin() + static_cast<long>(changed.afterEnd));
        made.insert(made.end(), c.before.begin() + static_cast<long>(changed.beforeEnd),
                    c.before.end());
        EXPECT_EQ(made, c.after);
    }
}

} // namespace
} // namespace vetrano
