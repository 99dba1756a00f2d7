// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a scratch folder of this process and a stop on a broken property.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace vetrano::fuzz {

// A file in this process's own scratch folder, holding the bytes.
inline std::string scratchFile(const std::string& name, std::string_view bytes) {
    static const std::string folder = [] {
        std::string pattern = "/tmp/vetrano-fuzz-XXXXXX";
        return std::string(::mkdtemp(pattern.data()));
    }();
    std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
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
