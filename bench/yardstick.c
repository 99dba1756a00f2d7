/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The yardstick of the command-line rows: the least a program can do that reads what vetrano
 * reads and writes what it writes.
 *
 * usage: yardstick read|tokenize INPUT [BYTES OUTPUT]
 *   read      reads INPUT whole;
 *   tokenize  reads INPUT whole and splits it once into lines and the console's words (quotes,
 *             ';' between commands, '//' comments);
 *   then, with BYTES and OUTPUT, writes the bytes of the file BYTES to OUTPUT durably: a
 *   temporary file, fsync, rename, fsync of the folder; OUTPUT "-" writes them to standard
 *   output, as a program printing its findings does. */
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char* readAll(const char* path, size_t* size) {
    int fd = open(path, O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        exit(1);
    char* data = malloc((size_t)st.st_size + 1);
    size_t got = 0;
    while (got < (size_t)st.st_size) {
        ssize_t n = read(fd, data + got, (size_t)st.st_size - got);
        if (n <= 0)
            exit(1);
        got += (size_t)n;
    }
    close(fd);
    *size = got;
    return data;
}

/* Words of every command of every line, counted. */
static size_t tokenize(const char* p, size_t size) {
    size_t words = 0;
    const char* end = p + size;
    while (p < end) {
        while (p < end && *p != '\n' && (unsigned char)*p <= ' ')
            ++p;
        if (p >= end)
            break;
        if (*p == '\n' || *p == ';') {
            ++p;
            continue;
        }
        if (p + 1 < end && p[0] == '/' && p[1] == '/') {
            while (p < end && *p != '\n')
                ++p;
            continue;
        }
        ++words;
        if (*p == '"') {
            for (++p; p < end && *p != '"' && *p != '\n'; ++p) {
            }
            if (p < end && *p == '"')
                ++p;
            continue;
        }
        while (p < end && (unsigned char)*p > ' ' && *p != ';' && *p != '"')
            ++p;
    }
    return words;
}

static void writeAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n <= 0)
            exit(1);
        done += (size_t)n;
    }
}

static void writeDurably(const char* path, const char* data, size_t size) {
    char temp[4096];
    snprintf(temp, sizeof temp, "%s.yardstick-tmp", path);
    int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        exit(1);
    writeAll(fd, data, size);
    if (fsync(fd) != 0 || close(fd) != 0 || rename(temp, path) != 0)
        exit(1);
    char folder[4096];
    snprintf(folder, sizeof folder, "%s", path);
    int dir = open(dirname(folder), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || fsync(dir) != 0)
        exit(1);
    close(dir);
}

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5)
        return 2;
    size_t size = 0;
    char* input = readAll(argv[2], &size);
    if (strcmp(argv[1], "tokenize") == 0 && tokenize(input, size) == (size_t)-1)
        return 1;
    if (argc == 5) {
        size_t outSize = 0;
        char* out = readAll(argv[3], &outSize);
        if (strcmp(argv[4], "-") == 0)
            writeAll(STDOUT_FILENO, out, outSize);
        else
            writeDurably(argv[4], out, outSize);
        free(out);
    }
    free(input);
    return 0;
}
