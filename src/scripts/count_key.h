// SPDX-License-Identifier: GPL-3.0-or-later
// The count key of a library (NumOfCom, StrNum): how many numbered keys it asks for, and the
// refusal of a count that a library of this program could not be saved with and read back whole.
#pragma once

#include "common/status.h"
#include "ini/ini_file.h"

#include <cstddef>
#include <string_view>

namespace vetrano::scripts {

// The key's value is the number of the last numbered key, the first being `first`; a missing key
// (or one holding no integer) reads as `fallback`; a value below `first` asks for none.
struct CountKey {
    std::string_view section;
    std::string_view key;
    int fallback;
    int first;
};

std::size_t countAsked(const ini::IniFile& file, const CountKey& count);

// The same, refused when it asks for more than a library reads back, naming the file and the
// count: "<file> would give <count> <kind>, more than ...". `kind` is marked for translation.
Result<std::size_t> countThatReadsBack(const ini::IniFile& file, const CountKey& count,
                                       std::string_view kind);

} // namespace vetrano::scripts
