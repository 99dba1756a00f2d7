// SPDX-License-Identifier: GPL-3.0-or-later
// A headless command run in the test's process: its exit code (none when it is the window's) and
// what it wrote to standard output and standard error.
#pragma once

#include "cli/headless.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vetrano::test {

struct Run {
    std::optional<int> code;
    std::string out, err;
};

inline Run run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Run r;
    r.code = cli::runHeadless(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

} // namespace vetrano::test
