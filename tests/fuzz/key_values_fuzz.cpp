// SPDX-License-Identifier: GPL-3.0-or-later
// Steam's KeyValues text from anywhere: read without a crash or a hang, whatever its nesting.
#include "fuzz_support.h"

#include "games/key_values.h"

using namespace vetrano;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto entries =
        games::parseKeyValues(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)games::findKey(entries, "libraryfolders");
    return 0;
}
