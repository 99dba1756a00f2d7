// SPDX-License-Identifier: GPL-3.0-or-later
// A preferences file from anywhere: loaded, turned into a config and a launch line, saved and
// loaded again, the second load gives the same options (every value, key and script line), so
// the same config.
#include "fuzz_support.h"

#include "config/generator.h"
#include "launch/launch_line.h"
#include "options/catalogue.h"
#include "prefs/preferences.h"

using namespace vetrano;

namespace {

// Every option's state and text, every key's action and state, and the script: all a config is
// made of.
bool sameOptions(const options::Options& a, const options::Options& b) {
    for (int i = 0; i < static_cast<int>(options::optionSpecs().size()); ++i)
        if (a.isOn(i) != b.isOn(i) || a.text(i) != b.text(i) || a.level(i) != b.level(i) ||
            a.isEnabled(i) != b.isEnabled(i))
            return false;
    for (int k = 0; k < static_cast<int>(options::keySpecs().size()); ++k)
        if (a.keyText(k) != b.keyText(k) || a.isKeyEnabled(k) != b.isKeyEnabled(k))
            return false;
    return a.script() == b.script();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path =
        fuzz::scratchFile("in.vtr", std::string_view(reinterpret_cast<const char*>(data), size));
    options::Options loaded;
    if (!prefs::loadPreferences(loaded, path).ok())
        return 0;
    (void)config::makeConfig(loaded, true);
    (void)launch::buildLaunchLine(loaded);
    std::string saved = fuzz::scratchFile("saved.vtr", "");
    if (!prefs::savePreferences(loaded, saved).ok())
        return 0;
    options::Options again;
    fuzz::check(prefs::loadPreferences(again, saved).ok(), "a saved file loads");
    fuzz::check(sameOptions(again, loaded), "a saved file gives the same options");
    return 0;
}
