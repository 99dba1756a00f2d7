// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and reading commands libraries of the given sizes: prints, for each size, a line with the
// entries and the median save and read times in milliseconds over the given rounds.
// Usage: library_save_bench ROUNDS N [N ...]
//
// The sizes take turns within each round, so that a drift of the machine's speed touches them
// all alike; each save and each read of each size runs in a process of its own, so that every one
// starts from the same fresh heap (a small library would otherwise reuse the memory the one before
// it freed).
#include "scripts/commands_library.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Entries of one length at every size, so that only their number grows.
vetrano::scripts::CommandsLibrary libraryOf(int n) {
    vetrano::scripts::CommandsLibrary library{"1.0", "today", "bench", {}};
    for (int i = 0; i < n; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%07d", i);
        library.entries.push_back(
            {std::string("Description ") + number, std::string("command ") + number});
    }
    return library;
}

// Writes and reads a buffer larger than the processor's caches.
void sweepCaches() {
    static std::vector<char> sweep(std::size_t{96} << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64)
        sweep[i] = static_cast<char>(sweep[i] + 1);
}

// The milliseconds `measure` takes to tell, run in a child process of its own; below 0 on failure.
template <class F> double inChild(F measure) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        double ms = measure();
        ::_exit(ms >= 0 && ::write(pipeEnds[1], &ms, sizeof ms) == sizeof ms ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    double ms = -1;
    bool got = child > 0 && ::read(pipeEnds[0], &ms, sizeof ms) == sizeof ms;
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// One save, then one read in a process of its own: a read in the process that saved would find
// the save's freed memory ready for it, all of it for a small library and not for a large one,
// and a library is read by a program that starts afresh. {save ms, read ms}, or false on failure.
bool timeRound(const vetrano::scripts::CommandsLibrary& library, const std::string& path,
               double times[2]) {
    times[0] = inChild([&] {
        std::filesystem::remove(path);
        auto start = Clock::now();
        auto status = vetrano::scripts::writeCommandsLibrary(path, library);
        return status ? msSince(start) : -1;
    });
    times[1] = inChild([&] {
        // A library is read long after it was written: what the write left in the processor's
        // caches is swept out first, alike at every size.
        sweepCaches();
        auto start = Clock::now();
        auto back = vetrano::scripts::readCommandsLibrary(path);
        double ms = msSince(start);
        return back.ok() && back->entries.size() == library.entries.size() ? ms : -1;
    });
    return times[0] >= 0 && times[1] >= 0;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {1000, 10000};
    auto folder = std::filesystem::temp_directory_path() /
                  ("vetrano-library-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<vetrano::scripts::CommandsLibrary> libraries;
    for (int n : sizes)
        libraries.push_back(libraryOf(n));
    std::vector<std::vector<double>> saves(sizes.size()), reads(sizes.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            double times[2] = {0, 0};
            std::string path = (folder / ("library-" + std::to_string(sizes[s]) + ".hlc")).string();
            if (!timeRound(libraries[s], path, times)) {
                std::fprintf(stderr, "bench: round trip failed at %d entries\n", sizes[s]);
                std::filesystem::remove_all(folder);
                return 1;
            }
            saves[s].push_back(times[0]);
            reads[s].push_back(times[1]);
        }
    }
    std::filesystem::remove_all(folder);
    for (std::size_t s = 0; s < sizes.size(); ++s)
        std::printf("%d %.3f %.3f\n", sizes[s], median(saves[s]), median(reads[s]));
    return 0;
}
