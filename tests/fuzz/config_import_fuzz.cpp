// SPDX-License-Identifier: GPL-3.0-or-later
// A console config from anywhere: imported into the start values; the config made from that,
// imported again, makes the same config. The check looks at the lines the input changed in that
// config and at its user script; the start values' own config is checked once. Half the inputs
// make a config an earlier one made (they differ in lines left out or kept as they were): the
// import is the same for both, so such a config is checked and imported again once.
#include "fuzz_support.h"

#include "common/text.h"
#include "config/config_check.h"
#include "config/generator.h"
#include "config/importer.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

using namespace vetrano;

namespace {

// What every run starts from, made once: the start values and their config.
struct Start {
    options::Options options;
    CrLfLines config;
    std::unordered_set<std::string_view> lines; // of the config above

    Start() {
        options::Options made = options;
        config = config::makeConfig(made, true).lines;
        (void)config::checkConfigLines({config.begin(), config.end()}, made);
        options::Options again;
        config::importConfig(config.text(), again);
        fuzz::check(config::makeConfig(again, true).lines == config,
                    "the start values' config makes the same config when imported again");
        lines.insert(config.begin(), config.end());
    }
};

// The configs already checked and imported again, by a 64-bit hash of their text: a table of
// its own room, made once, so that a run allocates nothing that outlives it (libFuzzer would look
// for a leak); once half full it takes no more.
class SeenConfigs {
public:
    // Whether the text was seen; it is from now on.
    bool seen(std::string_view text) {
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        for (char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        hash |= 1; // 0 marks a free place
        for (std::size_t at = hash & (kPlaces - 1);; at = (at + 1) & (kPlaces - 1)) {
            if (m_table[at] == hash)
                return true;
            if (m_table[at] == 0) {
                if (m_used < kPlaces / 2) {
                    m_table[at] = hash;
                    ++m_used;
                }
                return false;
            }
        }
    }

private:
    static constexpr std::size_t kPlaces = std::size_t(1) << 22;
    std::unique_ptr<std::uint64_t[]> m_table{new std::uint64_t[kPlaces]()};
    std::size_t m_used = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Start start;
    static SeenConfigs seen;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    options::Options first = start.options;
    config::importConfig(bytes, first);
    auto lines = config::makeConfig(first, true).lines;
    const std::string& text = lines.text();
    if (seen.seen(text))
        return 0;
    // The lines of the pages that the start values' config does not hold, then the user script
    // under its header, as the made config has them.
    std::size_t script = config::scriptStart(lines);
    std::size_t header = script == lines.size() ? script : script - config::userScriptHeader().size();
    std::vector<std::string_view> changed;
    for (std::size_t i = 0; i < header; ++i)
        if (!start.lines.count(lines[i]))
            changed.push_back(lines[i]);
    changed.insert(changed.end(), lines.begin() + static_cast<long>(header), lines.end());
    (void)config::checkConfigLines(changed, first);
    options::Options again = start.options;
    config::importConfig(text, again);
    fuzz::check(config::makeConfig(again, true).lines == lines,
                "an imported config makes the same config when imported again");
    return 0;
}
