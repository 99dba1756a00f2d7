// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a check as a user without root's rights, so that folder and file permissions hold as they
// do for players: in a child process that gives up root when the tests run as root.
#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace vetrano::test {

inline constexpr uid_t kNobody = 65534;

// True when the check returned true.
inline bool asUnprivilegedUser(const std::function<bool()>& check) {
    if (::geteuid() != 0)
        return check();
    pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace vetrano::test
