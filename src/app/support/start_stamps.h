// SPDX-License-Identifier: GPL-3.0-or-later
// Where the start's time and memory go: with VETRANO_START_STAMPS set, each stamp prints to the
// standard error the milliseconds since the program's first stamp, the time since the last one
// and the main thread's processor time in it, and the process's peak and present resident memory. Without it a stamp costs one test.
#pragma once

namespace vetrano::app {

void startStamp(const char* what);
// A stamp with a number after its name: a page's index, a step's count.
void startStamp(const char* what, int number);

} // namespace vetrano::app
