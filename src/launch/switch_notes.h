// SPDX-License-Identifier: GPL-3.0-or-later
// What today's engine on Linux does with each switch of the launch line.
#pragma once

#include "config/config_notes.h"
#include "launch/launch_line.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::launch {

struct SwitchNote {
    std::string switchText; // "-heapsize", "-win", ...
    config::Verdict verdict;
    std::string note;
};

// The note of a switch given `value` (the number of -heapsize), or nothing.
std::optional<SwitchNote> noteOfSwitch(std::string_view switchText, std::string_view value = {});

// The note of the switch a command-line page check box adds (for the video mode pair, the one
// its `on` or other button adds), or nothing.
std::optional<SwitchNote> noteOfCheckBox(std::string_view flag, bool on = true);

// The notes of the line's switches, in its order.
std::vector<SwitchNote> switchNotes(const LaunchLine& line);

// Whether today's engine on Linux does nothing with the switch (one it lacks, or one of Windows
// only), so that the native start leaves it out.
bool ignoredOnLinux(std::string_view switchText);

// The name today's engine knows a switch by: "-window" for "-win"; the same for most.
std::string_view linuxName(std::string_view switchText);

} // namespace vetrano::launch
