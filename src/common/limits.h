// Bounds on what a shared file can make the program do.
#pragma once

namespace vetrano {

// The most lines or entries a count key of a file can ask for, whatever it says: a file from
// elsewhere must not be able to make the program build a list without end.
inline constexpr int kMaxCountFromFile = 100000;

} // namespace vetrano
