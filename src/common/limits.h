// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds on what a shared file can make the program do.
#pragma once

namespace vetrano {

// The most lines or entries a count key of a file can ask for, whatever it says: a file from
// elsewhere must not be able to make the program build a list without end.
inline constexpr int kMaxCountFromFile = 100000;

// The largest file the program reads: ten times the largest library players share, so that a file
// of millions of empty lines cannot take gigabytes.
inline constexpr long long kMaxFileBytes = 64LL << 20;

} // namespace vetrano
