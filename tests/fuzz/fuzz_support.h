// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a scratch folder of this process and a stop on a broken property.
#pragma once

#include "common/files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <fcntl.h>
#include <unistd.h>

namespace vetrano::fuzz {

// The targets write thousands of throwaway files a second: what a power cut would keep of them
// does not matter, so the write path skips fsync.
inline const bool kNoSync = [] {
    files::setSyncing(false);
    return true;
}();

// A scratch folder of this process, in memory where the system has a memory file system, so that
// saves cost no disk writes; removed when the process ends.
struct ScratchFolder : std::string {
    ScratchFolder() {
        std::error_code ec;
        bool memory =
            std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
        std::string pattern = std::string(memory ? "/dev/shm" : "/tmp") + "/vetrano-fuzz-XXXXXX";
        assign(::mkdtemp(pattern.data()));
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(std::string(*this), ec);
    }
};

// The bytes written to an open file, as far as it takes them.
inline void writeAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// A file in this process's own scratch folder, holding the bytes: written with plain calls, as a
// stream would cost a buffer and a locale per file.
inline std::string scratchFile(const std::string& name, std::string_view bytes) {
    static const ScratchFolder folder;
    std::string path = folder + "/" + name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeAll(fd, bytes);
        ::close(fd);
    }
    return path;
}

inline std::string readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A broken property is a finding: say what and stop, so that the input is kept.
[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds)
        broken(what);
}

} // namespace vetrano::fuzz
