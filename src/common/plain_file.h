// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file that anyone may have made or linked to anything: only a regular file, opened
// without blocking (a pipe or a device never holds the program up), of at most a given size. The
// files under /proc, /sys and /dev (but the memory files of /dev/shm) are the kernel's: a "regular"
// file there may wait for ever or never end, so a file the program comes upon by itself is never
// read there.
#pragma once

#include "common/file_bytes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vetrano::files {

// Why a file was not read.
enum class Unread { Missing, NotRegular, KernelFile, TooLarge, Failed };

struct PlainRead {
    std::optional<std::string> bytes;
    Unread why = Unread::Failed; // when there are no bytes
    std::string real;            // where the path leads, for a file of the kernel
    bool found = false;          // something is at the path: it was looked at, but not read
};

struct ReadRule {
    std::size_t maxBytes;
    bool outsideKernel = false; // nothing whose resolved path is one of the kernel's files
    bool resolved = false;      // the path's links are resolved already: none is followed
};

PlainRead readPlain(const std::string& path, const ReadRule& rule);

// The same file read the same way, its bytes given to take(block) in turn, each block at most
// `blockBytes` long, through one buffer: no copy of the whole file is made. The result holds an
// empty text when the file was read to its end, why not otherwise.
PlainRead readPlainBlocks(const std::string& path, const ReadRule& rule,
                          const std::function<void(std::string_view)>& take,
                          std::size_t blockBytes = 1 << 16);

// The same file read the same way, but mapped rather than copied where it can be (a file of more
// than a stretch of PassedBytes that the system lets map): for a large file walked a stretch at a
// time. Whether another program cut the file short or changed it while it was held so, the
// bytes' intact() tells.
struct MappedRead {
    std::optional<FileBytes> bytes;
    Unread why = Unread::Failed; // when there are no bytes
    bool found = false;          // as in PlainRead
};
MappedRead mapPlain(const std::string& path, const ReadRule& rule);

// Whether a path whose links are resolved is one of the kernel's files.
bool inKernelFolder(std::string_view real);

} // namespace vetrano::files
