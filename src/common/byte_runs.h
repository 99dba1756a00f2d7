// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes packed as runs: each step some bytes as they are, then a copy of bytes met earlier (up to
// 65,535 back). Packed once at build time, as hard as it likes; unpacked fast, a few bytes more
// than a plain copy: for pictures built into the program and unpacked as they are painted.
//
// A step: a byte whose high four bits count the bytes as they are and whose low four bits the
// bytes copied less four (a count of 15 is followed by bytes that add to it, each 255 calling for
// one more); the bytes as they are; then, unless the output is full, the copy's distance back in
// two bytes, low first, and the rest of its count.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vetrano {

std::vector<unsigned char> packRuns(std::span<const unsigned char> bytes);

// Unpacks into `out`: true when the steps fill it exactly, with every copy inside what is
// already unpacked.
bool unpackRuns(std::span<const unsigned char> packed, std::span<unsigned char> out);

} // namespace vetrano
