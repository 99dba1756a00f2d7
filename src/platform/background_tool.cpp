// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/background_tool.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vetrano::platform {

bool startInBackground(const std::string& program, const std::string& argument) {
    // A shell started by posix_spawn starts the tool behind itself and ends at once. A fork, as
    // a detached process starts, copies the page tables of the whole window while its other
    // threads wait, and each page the window writes afterwards faults once; posix_spawn copies
    // nothing. The names reach the shell as its parameters, never read as its words.
    const char* script = "\"$0\" \"$1\" </dev/null >/dev/null 2>&1 &";
    char* const args[] = {const_cast<char*>("sh"),
                          const_cast<char*>("-c"),
                          const_cast<char*>(script),
                          const_cast<char*>(program.c_str()),
                          const_cast<char*>(argument.c_str()),
                          nullptr};
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    // No signal blocked, and a broken pipe ends the tool as it would any program.
    sigset_t none, pipe;
    sigemptyset(&none);
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &pipe);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t shell = 0;
    int failed = posix_spawn(&shell, "/bin/sh", nullptr, &attributes, args, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return false;
    int status = 0;
    while (::waitpid(shell, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace vetrano::platform
