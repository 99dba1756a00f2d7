// SPDX-License-Identifier: GPL-3.0-or-later
// The one command for the user: the headless commands run here, without the window's libraries;
// anything else starts the window program with the same arguments.
#include "cli/command_parser.h"
#include "cli/headless.h"
#include "common/translate.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string selfPath() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// The window program: beside this one (the build tree), else where the package puts it beside
// this one (bin/../libexec/vetrano, wherever the package was unpacked), else where it is installed.
std::string windowProgram(const std::string& self) {
    auto slash = self.find_last_of('/');
    if (slash != std::string::npos) {
        std::string folder = self.substr(0, slash + 1);
        for (const char* relative : {"vetrano-window", "../libexec/vetrano/vetrano-window"}) {
            std::string candidate = folder + relative;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return VETRANO_WINDOW_PROGRAM;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (vetrano::Status language = vetrano::cli::takeLanguage(args); !language) {
        std::cerr << "vetrano: " << language.message() << "\n" << vetrano::cli::usage();
        return 2;
    }
    if (auto code = vetrano::cli::runHeadless(args, std::cout, std::cerr))
        return *code;
    std::string self = selfPath();
    std::string window = windowProgram(self);
    // The window registers this command with the desktop, not its own program, and speaks the
    // language chosen here.
    std::string language(vetrano::i18n::languageName(vetrano::i18n::language()));
    std::vector<char*> next{window.data(), const_cast<char*>("--program"), self.data(),
                            const_cast<char*>("--lang"), language.data()};
    for (auto& a : args)
        next.push_back(a.data());
    next.push_back(nullptr);
    ::execv(window.c_str(), next.data());
    std::fprintf(stderr, "vetrano: cannot start the window program %s: %s\n", window.c_str(),
                 std::strerror(errno));
    return 1;
}
