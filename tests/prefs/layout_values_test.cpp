// SPDX-License-Identifier: GPL-3.0-or-later
// The values of the layout's keys found in one walk of each section are those the INI file's
// reads find, key by key, in whatever file.
#include "prefs/layout_values.h"

#include "prefs/preferences.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace vetrano;

namespace {

TEST(LayoutValues, FindWhatReadsKeyByKeyFind) {
    test::TempDir dir;
    auto saved = prefs::newPreferencesFile(options::Options());
    ASSERT_TRUE(saved.ok());
    const std::string files[] = {
        *saved,
        // Keys out of the layout's order, in other letter cases, with blanks, quotes and a
        // second line of the same key, which is not read.
        "[OptiBool]\r\nSOUND=0\r\n cdmus \t= 0 \r\nsound=1\r\nMus=\"1\"\r\n[optistring]\r\n"
        "fov='100'\r\nFov=80\r\nrenmode=triLOW\r\n",
        // Only the first section of a name is read; a key of another section is not taken.
        "[Keys]\r\nforward=a\r\n[NetString]\r\nforward=b\r\nfov=1\r\n[keys]\r\nforward=c\r\n"
        "back=d\r\n",
        // Names in other alphabets that fold to the layout's: the Kelvin sign, the long s.
        "[Keys]\r\n\xE2\x84\xAA"
        "eylook=kelvin\r\nkeylook=ascii\r\n[OptiBool]\r\n\xC5\xBF"
        "ound=0\r\n",
        // A byte-order mark before a key and before a header; comments, lines without '=',
        // an empty name, lone CRs and LFs.
        "\xEF\xBB\xBF[Mouse]\r\n\xEF\xBB\xBFsens=7\r;m_look=0\r\nm_filter\r\n=1\nlookstrafe=\r\n"
        "m_strafe=0.5\r\nm_strafe=1\r\n",
        // Windows-1251 text, which is not UTF-8.
        "[owner]\r\nName=\xC8\xE3\xF0\xEE\xEA\r\n[Today]\r\ngl_vsync=1\r\nW=800\r\n",
        // Nothing the layout reads.
        "[Script]\r\nStrNum=1\r\nstr1=echo\r\nsound=0\r\n",
        "",
    };
    for (const std::string& bytes : files) {
        ini::IniFile file(dir.write("p.vtr", bytes));
        const prefs::LayoutValues values(file);
        for (const auto& e : prefs::layout()) {
            if (e.kind == prefs::EntryKind::Script)
                continue;
            std::optional<std::string_view> expected;
            if (file.hasKey(e.section, e.key))
                expected = file.readView(e.section, e.key, "");
            EXPECT_EQ(values.of(e), expected) << e.section << "/" << e.key << " in " << bytes;
            EXPECT_EQ(values.of(e.section, e.key), expected) << e.section << "/" << e.key;
        }
    }
}

} // namespace
