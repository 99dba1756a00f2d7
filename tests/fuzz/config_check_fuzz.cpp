// SPDX-License-Identifier: GPL-3.0-or-later
// The check of any config with any user script, in any context: it ends, and every finding names
// a line of the config, in line order.
#include "fuzz_support.h"

#include "config/config_check.h"
#include "config/console_reader.h"
#include "config/generator.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace vetrano;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static const char* const kMods[] = {"", "valve", "cstrike", "dod", "tfc", "czero"};
    config::CheckContext context;
    context.mod = kMods[in.ConsumeIntegralInRange<std::size_t>(0, 5)];
    context.fileName = in.ConsumeBool() ? "autoexec.cfg" : in.ConsumeRandomLengthString(16);
    context.runFromUserconfig = in.ConsumeBool();
    bool cs = in.ConsumeBool();
    // The config's own lines, then the user script under its header, as "Make config" puts it.
    auto lines = config::consoleLines(in.ConsumeRandomLengthString(4096));
    auto script = config::consoleLines(in.ConsumeRemainingBytesAsString());
    if (!script.empty()) {
        auto header = config::userScriptHeader();
        lines.insert(lines.end(), header.begin(), header.end());
        lines.insert(lines.end(), script.begin(), script.end());
    }
    options::Options options;
    options.setOn("FORCSBINDS", cs);
    options.setScript(script);
    auto findings = config::checkConfig(lines, options, context);
    std::size_t last = 0;
    for (const auto& f : findings) {
        fuzz::check(f.line >= 1 && f.line <= std::max<std::size_t>(lines.size(), 1),
                    "a finding names a line of the config");
        fuzz::check(f.line >= last, "findings come in line order");
        last = f.line;
    }
    (void)config::summarize(findings);
    return 0;
}
