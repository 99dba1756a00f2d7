// How the cost of saving and reading a library grows with its size: every save commits once, so
// the time per entry should stay flat as the library grows.
#include "scripts/commands_library.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

using Clock = std::chrono::steady_clock;

int main() {
    auto folder = std::filesystem::temp_directory_path() / "vetrano-bench";
    std::filesystem::create_directories(folder);
    std::string path = (folder / "library.hlc").string();
    std::printf("%10s %12s %12s %14s\n", "entries", "save ms", "read ms", "save us/entry");
    for (int n : {1000, 10000, 50000}) {
        vetrano::scripts::CommandsLibrary library{"1.0", "today", "bench", {}};
        for (int i = 0; i < n; ++i)
            library.entries.push_back(
                {"Description " + std::to_string(i), "command " + std::to_string(i)});
        std::filesystem::remove(path);
        auto start = Clock::now();
        auto status = vetrano::scripts::writeCommandsLibrary(path, library);
        auto saved = Clock::now();
        auto back = vetrano::scripts::readCommandsLibrary(path);
        auto read = Clock::now();
        if (!status || back.entries.size() != library.entries.size()) {
            std::fprintf(stderr, "bench: round trip failed at %d entries\n", n);
            return 1;
        }
        double saveMs = std::chrono::duration<double, std::milli>(saved - start).count();
        double readMs = std::chrono::duration<double, std::milli>(read - saved).count();
        std::printf("%10d %12.1f %12.1f %14.2f\n", n, saveMs, readMs, saveMs * 1000 / n);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
