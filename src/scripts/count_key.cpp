// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the count key of a library.
#include "scripts/count_key.h"

#include "common/files.h"

#include <algorithm>

namespace vetrano::scripts {

// Turns the number of a library's last key into a count of keys, which countThatReadsBack then
// holds to the read-back limit.
std::size_t countAsked(const ini::IniFile& file, const CountKey& count) {
    long long last = file.readInteger(count.section, count.key, count.fallback);
    // With first 0, last 4 gives 5; last -3 gives -2, raised to 0 before the unsigned cast could
    // wrap it.
    return static_cast<std::size_t>(std::max(last - count.first + 1, 0LL));
}

Result<std::size_t> countThatReadsBack(const ini::IniFile& file, const CountKey& count,
                                       std::string_view kind) {
    std::size_t asked = countAsked(file, count);
    if (Status fits = files::checkReadBack(file.path(), asked, 0, kind); !fits)
        return fits;
    return asked;
}

} // namespace vetrano::scripts
