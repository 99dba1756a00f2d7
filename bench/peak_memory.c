/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The peak memory of a command, as its own: started from this small process, the command is not
 * charged with the pages of the benchmark's Python, which a child forked from Python counts as
 * its own until it runs another program.
 *
 * usage: peak_memory COMMAND [ARGUMENT...]
 *   runs the command with standard output and error as given, and prints its peak resident
 *   memory in KiB on a line of standard error's own; exits 1 when it fails. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) != child)
        return 1;
    fprintf(stderr, "peak_memory %ld\n", usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
