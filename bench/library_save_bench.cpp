// Saving and reading a commands library of N entries: prints the median save and read times in
// milliseconds over the given rounds. Usage: library_save_bench N ROUNDS
#include "scripts/commands_library.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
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
} // namespace

int main(int argc, char** argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    auto folder = std::filesystem::temp_directory_path() /
                  ("vetrano-library-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "library.hlc").string();
    vetrano::scripts::CommandsLibrary library{"1.0", "today", "bench", {}};
    for (int i = 0; i < n; ++i)
        library.entries.push_back(
            {"Description " + std::to_string(i), "command " + std::to_string(i)});
    std::vector<double> saves, reads;
    for (int r = 0; r < rounds; ++r) {
        std::filesystem::remove(path);
        auto start = Clock::now();
        auto status = vetrano::scripts::writeCommandsLibrary(path, library);
        saves.push_back(msSince(start));
        start = Clock::now();
        auto back = vetrano::scripts::readCommandsLibrary(path);
        reads.push_back(msSince(start));
        if (!status || back.entries.size() != library.entries.size()) {
            std::fprintf(stderr, "bench: round trip failed at %d entries\n", n);
            return 1;
        }
    }
    std::filesystem::remove_all(folder);
    std::printf("%.3f %.3f\n", median(saves), median(reads));
    return 0;
}
