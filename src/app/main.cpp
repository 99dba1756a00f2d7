// Program start.
#include "cli/headless.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto code = vetrano::cli::runHeadless(args, std::cout, std::cerr))
        return *code;
    // Until the window exists: the config of the start values.
    return *vetrano::cli::runHeadless({"--make-config"}, std::cout, std::cerr);
}
