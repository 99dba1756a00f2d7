// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/byte_runs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vetrano {

namespace {

// Packs bytes into steps of literal bytes followed by a back-copy, and unpacks them into a buffer
// whose size the caller already knows. The packer searches chains of earlier places with the same
// hash and takes the longest match it meets there. The unpacker replays the steps, checking each
// count and distance against both buffers before it copies. Both sides share the minimum copy
// length, which is taken off the stored count and added back, so changing it on one side alone
// breaks the format.
constexpr std::size_t kMinCopy = 4;
constexpr std::size_t kFarthest = 65535;
constexpr int kTries = 256; // earlier places of the same four bytes looked at, nearest first

// A remainder that is an exact multiple of 255 still ends with a zero byte, which tells the reader
// to stop: 270 literals leave 255 after the token's 15, written as 255, 0.
void appendCount(std::vector<unsigned char>& out, std::size_t count) {
    for (; count >= 255; count -= 255)
        out.push_back(255);
    out.push_back(static_cast<unsigned char>(count));
}

// A count whose four bits said 15: the bytes after it add to it, up to one below 255.
bool readCount(const unsigned char*& at, const unsigned char* end, std::size_t& count) {
    for (;;) {
        if (at == end)
            return false;
        unsigned char more = *at++;
        count += more;
        if (more != 255)
            return true;
    }
}

} // namespace

// Ten equal bytes pack into four: token 0x15 (one literal, copy of 5 + 4), the byte, then distance
// 1 as 1, 0. Empty input gives empty output.
std::vector<unsigned char> packRuns(std::span<const unsigned char> bytes) {
    const std::size_t size = bytes.size();
    std::vector<unsigned char> out;
    constexpr std::size_t kHashBits = 16;
    // The newest place for each hash, with -1 for none; `before` links each place to the previous
    // one with the same hash.
    std::vector<std::int64_t> last(std::size_t(1) << kHashBits, -1);
    std::vector<std::int64_t> before(size, -1);
    auto hash = [&](std::size_t at) {
        std::uint32_t four;
        std::memcpy(&four, bytes.data() + at, 4);
        return (four * 2654435761u) >> (32 - kHashBits);
    };
    std::size_t plainFrom = 0;
    // Reads `plainFrom` as the start of the pending literals, so the caller moves it on after the
    // call.
    auto step = [&](std::size_t plainTo, std::size_t copy, std::size_t distance) {
        std::size_t plain = plainTo - plainFrom;
        std::size_t copied = copy ? copy - kMinCopy : 0;
        out.push_back(static_cast<unsigned char>((std::min<std::size_t>(plain, 15) << 4) |
                                                 std::min<std::size_t>(copied, 15)));
        if (plain >= 15)
            appendCount(out, plain - 15);
        out.insert(out.end(), bytes.begin() + plainFrom, bytes.begin() + plainTo);
        if (copy) {
            out.push_back(static_cast<unsigned char>(distance & 0xff));
            out.push_back(static_cast<unsigned char>(distance >> 8));
            if (copied >= 15)
                appendCount(out, copied - 15);
        }
    };
    std::size_t at = 0;
    while (at + kMinCopy <= size) {
        std::size_t best = 0, distance = 0;
        std::int64_t from = last[hash(at)];
        for (int tries = 0; from >= 0 && at - from <= kFarthest && tries < kTries;
             ++tries, from = before[from]) {
            std::size_t length = 0;
            // Compared from the first byte, since different bytes can share a hash. The match may
            // run past `at` into itself, which the unpacker reproduces.
            while (at + length < size && bytes[from + length] == bytes[at + length])
                ++length;
            if (length > best) {
                best = length;
                distance = at - from;
            }
        }
        std::size_t next = best >= kMinCopy ? at + best : at + 1;
        // Places inside a copy are indexed too, so later matches can start there.
        for (; at < next; ++at)
            if (at + kMinCopy <= size) {
                std::size_t h = hash(at);
                before[at] = last[h];
                last[h] = static_cast<std::int64_t>(at);
            }
        if (best >= kMinCopy) {
            step(next - best, best, distance);
            plainFrom = next;
        }
    }
    // Literals left at the end go out without a distance; the unpacker stops once its output is
    // full.
    if (plainFrom < size)
        step(size, 0, 0);
    return out;
}

// On failure `out` may already be partly written.
bool unpackRuns(std::span<const unsigned char> packed, std::span<unsigned char> out) {
    const unsigned char* at = packed.data();
    const unsigned char* end = at + packed.size();
    unsigned char* to = out.data();
    unsigned char* full = to + out.size();
    // Most steps are short: sixteen bytes copied at once where both sides have room for them,
    // the count then taken.
    constexpr std::size_t kWide = 16;
    while (at != end) {
        unsigned char token = *at++;
        std::size_t plain = token >> 4;
        if (plain == 15 && !readCount(at, end, plain))
            return false;
        if (plain > std::size_t(end - at) || plain > std::size_t(full - to))
            return false;
        // Bytes copied beyond `plain` are overwritten by later steps.
        if (std::size_t(end - at) >= kWide && std::size_t(full - to) >= kWide && plain <= kWide)
            std::memcpy(to, at, kWide);
        else
            std::memcpy(to, at, plain);
        to += plain;
        at += plain;
        if (to == full)
            return at == end;
        if (end - at < 2)
            return false;
        std::size_t distance = at[0] | std::size_t(at[1]) << 8;
        at += 2;
        std::size_t copy = (token & 15);
        if (copy == 15 && !readCount(at, end, copy))
            return false;
        copy += kMinCopy;
        if (distance == 0 || distance > std::size_t(to - out.data()) ||
            copy > std::size_t(full - to))
            return false;
        const unsigned char* from = to - distance;
        unsigned char* stop = to + copy;
        if (distance == 1) {
            std::memset(to, *from, copy); // a run of one byte
            to = stop;
        } else if (distance >= kWide && copy <= kWide && std::size_t(full - to) >= kWide) {
            // A distance of at least sixteen keeps source and target from overlapping.
            std::memcpy(to, from, kWide);
            to = stop;
        } else if (distance >= 8) {
            // Eight bytes at a time, each eight already unpacked; the last ones one by one.
            for (; stop - to >= 8; to += 8, from += 8)
                std::memcpy(to, from, 8);
            while (to != stop)
                *to++ = *from++;
        } else {
            // Must go byte by byte: distance 3 and count 7 after "abc" gives "abcabca", reading
            // bytes just written.
            while (to != stop)
                *to++ = *from++; // a run of the last few bytes
        }
    }
    return to == full;
}

} // namespace vetrano
