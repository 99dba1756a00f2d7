// SPDX-License-Identifier: GPL-3.0-or-later
// A console config from anywhere: imported into the start values; the config made from that,
// imported again, makes the same config.
#include "fuzz_support.h"

#include "common/text.h"
#include "config/config_check.h"
#include "config/generator.h"
#include "config/importer.h"

using namespace vetrano;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    options::Options first;
    config::importConfig(bytes, first);
    auto lines = config::makeConfig(first, true).lines;
    (void)config::checkConfig(lines, first);
    options::Options again;
    config::importConfig(text::joinCrLf(lines), again);
    fuzz::check(config::makeConfig(again, true).lines == lines,
                "an imported config makes the same config when imported again");
    return 0;
}
