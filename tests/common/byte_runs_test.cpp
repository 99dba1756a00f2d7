// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/byte_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using vetrano::packRuns;
using vetrano::unpackRuns;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes noise(std::size_t size, std::uint32_t seed) {
    Bytes out(size);
    for (auto& byte : out) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(seed >> 24);
    }
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Every kind of step: none, bytes as they are only, short and long counts of both (past 15 and
// past 255), runs of one byte and of a few, copies from the farthest place allowed and beyond it.
TEST(ByteRuns, WhatIsPackedUnpacksToTheSameBytes) {
    const Bytes block = noise(1000, 7);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"one byte", text("a")},
        {"shorter than a copy", text("abc")},
        {"as they are, past 15", noise(200, 1)},
        {"as they are, past 255", noise(700, 2)},
        {"a run of one byte, past 255", Bytes(70000, 0)},
        {"a run of a few", text(std::string(999, 'x')) + text("abcabcabcabcabcabcabcabcabc")},
        {"a text", text("bind w +forward; bind s +back; bind a +moveleft; bind d +moveright")},
        {"the farthest copy", block + noise(64535, 3) + block},
        {"beyond the farthest", block + noise(64536, 4) + block},
        {"noise and runs", noise(5000, 5) + Bytes(300, 9) + noise(5000, 5)},
    };
    for (const auto& c : cases) {
        Bytes packed = packRuns(c.bytes);
        Bytes out(c.bytes.size(), 0xee);
        EXPECT_TRUE(unpackRuns(packed, out)) << c.name;
        EXPECT_EQ(out, c.bytes) << c.name;
    }
    EXPECT_LT(packRuns(Bytes(70000, 0)).size(), 300u);
    EXPECT_LT(packRuns(block + noise(64535, 3) + block).size(), 66000u);
}

// Steps that do not fill the output exactly, or copy from before its start, unpack to nothing.
TEST(ByteRuns, StepsThatDoNotMakeTheOutputAreRefused) {
    const Bytes bytes = text("abcabcabcabcabcabcabc, and the rest as it is");
    const Bytes packed = packRuns(bytes);
    Bytes out(bytes.size());
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_FALSE(unpackRuns({packed.data(), size}, out)) << size; // cut short
    Bytes shorter(bytes.size() - 1), longer(bytes.size() + 1);
    EXPECT_FALSE(unpackRuns(packed, shorter));
    EXPECT_FALSE(unpackRuns(packed, longer));
    Bytes four(4), five(5);
    EXPECT_FALSE(unpackRuns(Bytes{0x10, 'a', 0x02, 0x00}, five)) << "copy from before the start";
    EXPECT_FALSE(unpackRuns(Bytes{0x10, 'a', 0x00, 0x00}, five)) << "copy from no distance";
    EXPECT_TRUE(unpackRuns(Bytes{0x10, 'a', 0x01, 0x00}, five));
    EXPECT_EQ(five, text("aaaaa"));
    EXPECT_FALSE(unpackRuns(Bytes{0x10, 'a', 0x01, 0x00}, four)) << "copy past the end";
}

} // namespace
