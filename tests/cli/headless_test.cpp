// The headless command line.
#include "cli/headless.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

using vetrano::cli::runHeadless;
using vetrano::test::TempDir;

namespace {

struct Run {
    std::optional<int> code;
    std::string out, err;
};

Run run(std::vector<std::string> args) {
    std::ostringstream out, err;
    Run r;
    r.code = runHeadless(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(Headless, MakeConfigWritesWhatSaveConfigWrites) {
    auto r = run({"--make-config"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, TempDir::read(VETRANO_TEST_DATA "/start-values.cfg"));

    TempDir dir;
    std::string prefs = dir.write("a b.vtr", "[Script]\r\nStrNum=1\r\nstr1=echo hi\r\n"
                                             "[NetString]\r\ngamename=x\"y\r\n");
    r = run({"--make-config", prefs, "--with-script", "-o", dir.file("out.cfg")});
    EXPECT_EQ(r.code, 0);
    std::string cfg = TempDir::read(dir.file("out.cfg"));
    EXPECT_NE(cfg.find("// +> user aliases section\r\n//\r\n \r\necho hi\r\n \r\n// +> Config"),
              std::string::npos);
    EXPECT_NE(cfg.find("name \"xy\"\r\n"), std::string::npos);
    EXPECT_NE(r.err.find("\"Player Name\""), std::string::npos);
}

TEST(Headless, LaunchLineAndErrors) {
    auto r = run({"--launch-line"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "hl.exe -3dfxgamma -nojoy -full -console -nointro -heapsize 32000\n");

    TempDir dir;
    std::string bad = dir.write("bad.vtr", "[cmd_line]\r\nram_=1&calc\r\n");
    r = run({"--launch-line", bad});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("\"RAM amount\""), std::string::npos);

    EXPECT_EQ(run({"--launch-line", dir.file("none.vtr")}).code, 1);
    EXPECT_EQ(run({"--make-config", "-o"}).code, 2);
    EXPECT_EQ(run({"--make-config", "--bogus"}).code, 2);
    EXPECT_EQ(run({"--make-config", "-o", dir.file("no/dir/x.cfg")}).code, 1);
    EXPECT_FALSE(run({"some.vtr"}).code.has_value());
    EXPECT_FALSE(run({}).code.has_value());
}

} // namespace
