// SPDX-License-Identifier: GPL-3.0-or-later
// Mapped files that another program may cut short. A read of a mapped page the file no longer
// holds (cut short meanwhile, or an I/O error of the file system under it) raises SIGBUS, where
// a read() would have returned short or failed. While a mapping is watched here, such a fault
// puts zero pages in place of the whole mapping and marks it broken, and the process goes on: the
// holder asks broken() after its walk and takes the file as one that could not be read.
//
// The handler is the process's for SIGBUS while any mapping is watched; a fault elsewhere goes to
// the handler that was there before (a sanitizer's, or the default that ends the process). Any
// thread may fault; watch() and unwatch() may be called from any thread.
#pragma once

#include <cstddef>

namespace vetrano::files::mapfaults {

// Watches the mapping [at, at + size); the number to ask and let go of it with, or -1 when no
// more can be watched (the caller then reads the file instead).
int watch(void* at, std::size_t size);
// Whether a fault broke the mapping: its bytes are zeros from the fault on.
bool broken(int watched);
void unwatch(int watched);

} // namespace vetrano::files::mapfaults
