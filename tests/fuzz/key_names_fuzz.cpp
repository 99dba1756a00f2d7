// SPDX-License-Identifier: GPL-3.0-or-later
// The key-name list from any bytes: every name is one line, none holds a line break.
#include "fuzz_support.h"

#include "keys/key_names.h"

using namespace vetrano;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto names = keys::parseKeyNames(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& n : names)
        fuzz::check(n.find_first_of("\r\n") == std::string::npos, "a name is one line");
    return 0;
}
