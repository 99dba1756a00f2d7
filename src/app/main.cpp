// Program start: a headless command, or the window.
#include "app/application.h"
#include "cli/headless.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto code = vetrano::cli::runHeadless(args, std::cout, std::cerr))
        return *code;
    return vetrano::app::runWindow(argc, argv);
}
