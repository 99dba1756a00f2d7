// SPDX-License-Identifier: GPL-3.0-or-later
// A preferences file from anywhere: loaded, turned into a config and a launch line, saved and
// loaded again, the second load gives the same config.
#include "fuzz_support.h"

#include "config/generator.h"
#include "launch/launch_line.h"
#include "prefs/preferences.h"

using namespace vetrano;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path =
        fuzz::scratchFile("in.vtr", std::string_view(reinterpret_cast<const char*>(data), size));
    options::Options loaded;
    if (!prefs::loadPreferences(loaded, path).ok())
        return 0;
    auto config = config::makeConfig(loaded, true);
    (void)launch::buildLaunchLine(loaded);
    std::string saved = fuzz::scratchFile("saved.vtr", "");
    if (!prefs::savePreferences(loaded, saved).ok())
        return 0;
    options::Options again;
    fuzz::check(prefs::loadPreferences(again, saved).ok(), "a saved file loads");
    fuzz::check(config::makeConfig(again, true).lines == config.lines,
                "a saved file gives the same config");
    return 0;
}
