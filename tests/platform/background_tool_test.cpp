// SPDX-License-Identifier: GPL-3.0-or-later
// A tool started in the background: its names taken as they are, and no child left behind.
#include "platform/background_tool.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>

using vetrano::test::TempDir;

namespace {

TEST(BackgroundTool, RunsTheToolWithItsArgumentAsItIsAndLeavesNoChild) {
    struct Case {
        const char* folder;
        const char* argument;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"tools", "/plain/folder"},
             {"my \"odd\" $tools", "a b; echo 'x' $(id) `id` &"},
         }) {
        TempDir dir;
        // The tool writes how many arguments it was given and the first, then a mark of its end.
        const std::string folder = std::string(c.folder) + "/";
        std::string tool =
            dir.write(folder + "tool", "#!/bin/sh\n"
                                       "printf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/said\"\n"
                                       ": > \"$(dirname \"$0\")/done\"\n");
        ::chmod(tool.c_str(), 0755);
        ASSERT_TRUE(vetrano::platform::startInBackground(tool, c.argument)) << c.folder;
        // What started it has been waited for, and the tool is no child of this program.
        errno = 0;
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
        const std::string done = dir.file(folder + "done");
        for (int i = 0; i < 1000 && !std::filesystem::exists(done); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(TempDir::read(dir.file(folder + "said")), std::string("1|") + c.argument);
    }
}

} // namespace
