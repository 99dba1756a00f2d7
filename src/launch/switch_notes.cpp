// SPDX-License-Identifier: GPL-3.0-or-later
// The switch notes, one row per switch.
#include "launch/switch_notes.h"

#include "common/translate.h"

#include <array>
#include <charconv>

namespace vetrano::launch {

namespace {

using config::Verdict;

// Tells what the Linux game does with each switch of a launch line. Most facts sit in one table of
// rows, which noteOfSwitch(), ignoredOnLinux() and linuxName() each search from the top by the
// exact switch text. -heapsize has no row, because its note depends on the number given with it.
// switchNotes() walks the arguments of a line and noteOfCheckBox() starts from a check box; both
// end in noteOfSwitch(). A switch without a row gets no note, is not ignored and keeps its name.
struct Row {
    std::string_view switchText;
    Verdict verdict;
    std::string_view note;
    std::string_view linuxName = {}; // the engine's name, which the native start passes
    bool ignoredOnLinux = false;     // the native start leaves it out
};

// The fields go by position, so an ignored row writes {} for linuxName to reach the flag after it.
// Rows that stop at the note are passed on under their own name.
constexpr std::array kRows = {
    Row{"-3dfxgamma",
        Verdict::Unknown,
        QT_TRANSLATE_NOOP("Check", "The engine ignores it."),
        {},
        true},
    Row{"-gldrv",
        Verdict::Unknown,
        QT_TRANSLATE_NOOP("Check",
                          "The engine ignores it: the Linux game uses the system's OpenGL."),
        {},
        true},
    Row{"-noipx",
        Verdict::NoEffect,
        QT_TRANSLATE_NOOP("Check", "Read by the Windows game only."),
        {},
        true},
    Row{"-wavonly",
        Verdict::NoEffect,
        QT_TRANSLATE_NOOP("Check", "Read by the Windows game only."),
        {},
        true},
    Row{"-soft", Verdict::Works,
        QT_TRANSLATE_NOOP(
            "Check",
            "Asks for the software renderer, which the Linux game has had since 2023, with known "
            "faults: parts of the map missing, no kill notices or chat, a crash in full screen.")},
    Row{"-gl", Verdict::Works,
        QT_TRANSLATE_NOOP("Check", "Forces OpenGL, over a software renderer chosen in the game's "
                                   "Video options.")},
    Row{"-d3d", Verdict::Works,
        QT_TRANSLATE_NOOP("Check", "Direct3D was removed: it forces OpenGL, over a software "
                                   "renderer chosen in the game's Video options.")},
    Row{"-safe", Verdict::Range,
        QT_TRANSLATE_NOOP("Check",
                          "Safe mode also turns off sound and the mouse: it is not for play.")},
    Row{"-win", Verdict::Works,
        QT_TRANSLATE_NOOP(
            "Check",
            "The engine's name for it is -window: the game is started with -window, and runME.bat "
            "keeps -win."),
        "-window"},
    Row{"-nointro", Verdict::Works,
        QT_TRANSLATE_NOOP(
            "Check",
            "The engine's name for it is -novid: the game is started with -novid, and runME.bat "
            "keeps -nointro."),
        "-novid"},
};

// The Linux game's memory without -heapsize, and the most it takes, in kilobytes.
constexpr long kLinuxDefaultHeap = 40 * 1024;
// The notes below spell 14336, 40960 and 131072 out in their sentences, so a change of a limit has
// to be made there too.
constexpr long kMaxHeap = 131072;
// Below this the game ignores -heapsize and takes its default.
constexpr long kLeastHeap = 14336;

} // namespace

std::optional<SwitchNote> noteOfSwitch(std::string_view switchText, std::string_view value) {
    if (switchText == "-heapsize") {
        // Without a number the note explains the switch in general; noteOfCheckBox() always comes
        // here for -heapsize.
        if (value.empty())
            return SwitchNote{
                std::string(switchText), Verdict::Works,
                std::string(i18n::local(
                    "Check", QT_TRANSLATE_NOOP("Check", "The game's memory in KB: without it the "
                                                        "Linux game takes 40960; less lowers it "
                                                        "down to 14336, below which the default "
                                                        "applies, and more than 131072 is cut to "
                                                        "131072.")))};
        long kb = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), kb);
        // The whole value must be a number: "64k" stops at the k and one too large for a long sets
        // ec, and both get no note.
        if (ec != std::errc() || end != value.data() + value.size())
            return std::nullopt;
        // This test comes before the next because such a value is below the default too: 10000 is
        // ignored, while 32000 really lowers the memory.
        if (kb < kLeastHeap)
            return SwitchNote{
                std::string(switchText), Verdict::Range,
                i18n::localFill("Check",
                                QT_TRANSLATE_NOOP("Check",
                                                  "Below the 14336 KB the game takes at least, "
                                                  "%1 is ignored: the game takes its 40960 KB "
                                                  "default."),
                                {value})};
        if (kb < kLinuxDefaultHeap)
            return SwitchNote{
                std::string(switchText), Verdict::Range,
                i18n::localFill("Check",
                                QT_TRANSLATE_NOOP("Check",
                                                  "Below the 40960 KB the Linux game takes "
                                                  "without it: %1 lowers the game's memory. "
                                                  "Leave it off, or give 131072."),
                                {value})};
        if (kb > kMaxHeap)
            return SwitchNote{std::string(switchText), Verdict::Range,
                              std::string(i18n::local(
                                  "Check", QT_TRANSLATE_NOOP("Check", "The game takes at most "
                                                                      "131072 KB (128 MiB): a "
                                                                      "larger value is cut to "
                                                                      "it.")))};
        // From 40960 up to and including 131072 the number is taken as it is, so there is nothing
        // to say.
        return std::nullopt;
    }
    for (const auto& row : kRows) {
        if (row.switchText == switchText)
            return SwitchNote{std::string(row.switchText), row.verdict,
                              std::string(i18n::local("Check", row.note))};
    }
    return std::nullopt;
}

std::optional<SwitchNote> noteOfCheckBox(std::string_view flag, bool on) {
    std::string_view s = switchOf(flag, on);
    return s.empty() ? std::nullopt : noteOfSwitch(s);
}

std::vector<SwitchNote> switchNotes(const LaunchLine& line) {
    std::vector<SwitchNote> notes;
    const auto& a = line.arguments;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A value is no switch: in "-game cstrike" the second argument is passed over, even if its
        // text equals that of a row.
        if (i > 0 && takesValue(a[i - 1]))
            continue;
        // A switch that takes a value may stand last without one; the bound keeps a[i + 1] inside
        // the list, and the note is then asked for with an empty value.
        bool valued = takesValue(a[i]) && i + 1 < a.size();
        if (auto note =
                noteOfSwitch(a[i], valued ? std::string_view(a[i + 1]) : std::string_view()))
            notes.push_back(std::move(*note));
    }
    return notes;
}

bool ignoredOnLinux(std::string_view switchText) {
    for (const auto& row : kRows) {
        if (row.switchText == switchText)
            return row.ignoredOnLinux;
    }
    // A switch the table does not know counts as not ignored.
    return false;
}

std::string_view linuxName(std::string_view switchText) {
    for (const auto& row : kRows) {
        if (row.switchText == switchText && !row.linuxName.empty())
            return row.linuxName;
    }
    // This is the caller's own view, so the result must not be used after the text behind the
    // argument is gone.
    return switchText;
}

} // namespace vetrano::launch
