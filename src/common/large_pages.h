// SPDX-License-Identifier: GPL-3.0-or-later
// Large buffers asked for in huge pages where the system grants them on request: filling a
// buffer of many megabytes then costs a few page faults, not thousands.
#pragma once

#include <cstddef>

namespace vetrano::memory {

// Advice only: the buffer works the same when it is not taken.
void preferLargePages(void* data, std::size_t size);

// Reserves room for `count` elements in a string or vector, in huge pages when it is large.
template <class Container> void reserveLarge(Container& c, std::size_t count) {
    c.reserve(count);
    preferLargePages(c.data(), c.capacity() * sizeof(*c.data()));
}

} // namespace vetrano::memory
