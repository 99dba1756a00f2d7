// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/start_stamps.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vetrano::app {

namespace {

using Clock = std::chrono::steady_clock;

// VmHWM and VmRSS of /proc/self/status, in KiB.
void residentKiB(long& peak, long& now) {
    // Both stay 0 when the status file does not open or lacks the line.
    peak = now = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            // atol skips the blanks after the six-character label and stops at the unit that
            // follows the number.
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                peak = std::atol(line + 6);
            else if (std::strncmp(line, "VmRSS:", 6) == 0)
                now = std::atol(line + 6);
        }
        std::fclose(status);
    }
}

} // namespace

// Each stamp is measured against the one before it, kept in the function's statics. The
// environment is read at the first call alone, so setting the variable later has no effect. The
// processor clock is the calling thread's: differences mean something only between stamps made on
// the same thread.
void startStamp(const char* what, int number) {
    static const bool enabled = std::getenv("VETRANO_START_STAMPS") != nullptr;
    if (!enabled)
        return;
    static const Clock::time_point first = Clock::now();
    static Clock::time_point last = first;
    // Starts at 0, so the first stamp shows all the processor time its thread has used until then.
    static double lastCpu = 0;
    Clock::time_point now = Clock::now();
    timespec cpu{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    double cpuMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
    long peak = 0, resident = 0;
    residentKiB(peak, resident);
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    char name[96];
    // A negative number means a name alone, which is how the one-argument form calls this. Names
    // are cut at 95 characters.
    if (number >= 0)
        std::snprintf(name, sizeof name, "%s %d", what, number);
    else
        std::snprintf(name, sizeof name, "%s", what);
    std::fprintf(stderr, "stamp %8.2f ms %+7.2f  cpu %+7.2f  peak %6ld KiB  now %6ld KiB  %s\n",
                 ms(now - first), ms(now - last), cpuMs - lastCpu, peak, resident, name);
    last = now;
    lastCpu = cpuMs;
}

void startStamp(const char* what) { startStamp(what, -1); }

} // namespace vetrano::app
