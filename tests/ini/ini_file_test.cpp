// SPDX-License-Identifier: GPL-3.0-or-later
// The INI facility against the corners of files made on Windows.
#include "ini/ini_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

using vetrano::ini::IniFile;
using vetrano::test::TempDir;

namespace {

// Exercises IniFile on real files in a temporary folder: a test writes exact bytes, opens them,
// reads or edits, and compares values, the text from serialize, or the bytes on disk after commit.
// Tables of rows cover reading and single writes. The larger tests carry out the same edits in two
// ways, such as a short and a padded section, a bulk list write and separate writes, or a read and
// a mapped file, and demand equal results. Edits reach the disk at commit, so checks of the file
// come after it.
struct ReadCase {
    const char* file;
    const char* section;
    const char* key;
    const char* expected;
};

// GoogleTest builds a new fixture object for each test, so files do not carry over from one test
// to the next.
class IniTest : public ::testing::Test {
protected:
    TempDir dir;
    // The name is fixed, so a second call within a test replaces the first file. The loops over
    // rows rely on this.
    std::string make(const std::string& bytes) { return dir.write("t.ini", bytes); }
};

TEST_F(IniTest, ReadsValuesAsWindowsDoes) {
    // Blanks around the value go first, then one matching pair of quotes: "  v  " in quotes keeps
    // its inner blanks, a lone quote stays, and '"v"' loses just the outer pair. The first of two
    // equal keys wins, and so does the first of two equal sections: j under the second [s] is not
    // found through "S". A key ahead of the first header belongs to no section, not even the one
    // with an empty name.
    const ReadCase cases[] = {
        {"[S]\r\n  Key \t=\t v  x \r\n", "s", "KEY", "v  x"},
        {"[S]\r\nk=  \"  v  \"  \r\n", "S", "k", "  v  "},
        {"[S]\r\nk=\"v\r\n", "S", "k", "\"v"},
        {"[S]\r\nj='v\"\r\n", "S", "j", "'v\""},
        {"[S]\r\nk='\"v\"'\r\n", "S", "k", "\"v\""},
        {"[S]\r\n ;k=v\r\n", "S", "k", "<default>"},
        {"[S]\r\n#h=w\r\n", "S", "#h", "w"},
        {"k=v\r\n[S]\r\n", "", "k", "<default>"},
        {"[S]k=v\r\n", "S", "k", "<default>"},
        {"[a]b]\r\nj=1\r\n", "a", "j", "1"},
        {"[ a ]\r\nj=2\r\n", "A", "j", "2"},
        {"[S]\r\nk=1\r\nk=9\r\n[s]\r\nj=3\r\n", "S", "k", "1"},
        {"[S]\r\nk=1\r\n[s]\r\nj=3\r\n", "S", "j", "<default>"},
        {"[S]\r\na=b=c\r\n", "S", "a", "b=c"},
        {"[S]\r\nk=\"\"\r\n", "S", "k", ""},
        {"[S]\r\nk=\r\n", "S", "k", ""},
        {"[S]\nnoequals\nk=v ;x", "S", "k", "v ;x"},
        {"[S]\rk=cr\r", "S", "k", "cr"},
        {"[Раздел]\r\nключ=значение\r\n", "РАЗДЕЛ", "КЛЮЧ", "значение"},
    };
    for (const auto& c : cases) {
        IniFile f(make(c.file));
        // The marker as default separates a key that is not found from one whose value is empty.
        EXPECT_EQ(f.readString(c.section, c.key, "<default>"), c.expected) << c.file;
    }
}

TEST_F(IniTest, ReadsAValueWhole) {
    // Long enough to show that a value is not cut to a small fixed buffer.
    std::string longValue(5000, 'x');
    IniFile f(make("[S]\r\nk=" + longValue + "\r\n"));
    EXPECT_EQ(f.readString("S", "k", ""), longValue);
}

TEST_F(IniTest, ReadsIntegersAndFlags) {
    // Text that is not wholly a number, or does not fit, gives the default 7: "12abc" and
    // "2147483648", one above the largest int. Hexadecimal may fill 32 bits, so "$FFFFFFFF" is -1,
    // and a leading zero does not mean octal: "012" is 12. The smallest int is written as a
    // subtraction because 2147483648 is not an int literal.
    const std::pair<const char*, int> cases[] = {
        {"0x1A", 26},      {"$1a", 26}, {"+5", 5},
        {"12abc", 7},      {"012", 12}, {"2147483648", 7},
        {"$FFFFFFFF", -1}, {"", 7},     {"-2147483648", -2147483647 - 1},
        {"0x", 7},         {"$", 7},    {" 4 ", 4},
    };
    for (const auto& [value, expected] : cases) {
        IniFile f(make(std::string("[S]\r\nk=") + value + "\r\n"));
        EXPECT_EQ(f.readInteger("S", "k", 7), expected) << value;
    }
    // Numbers other than zero are true, negative ones included. The default for c is true, so the
    // false it gives must come from the stored 0.
    IniFile f(make("[S]\r\na=2\r\nb=-1\r\nc=0\r\nd=true\r\ne=\r\n"));
    EXPECT_TRUE(f.readBool("S", "a", false));
    EXPECT_TRUE(f.readBool("S", "b", false));
    EXPECT_FALSE(f.readBool("S", "c", true));
    EXPECT_TRUE(f.readBool("S", "d", true));
    EXPECT_FALSE(f.readBool("S", "e", false));
    EXPECT_FALSE(f.readBool("S", "missing", false));
}

TEST_F(IniTest, ListsSectionsInFileOrderWithDuplicates) {
    // S and s are both listed, though a look-up treats them as one name. The key before the first
    // header adds no section, while "[]" adds one with an empty name.
    IniFile f(make("x=1\r\n[S]\r\nk=1\r\n[T]\r\n[s]\r\n[]\r\n"));
    EXPECT_EQ(f.sections(), (std::vector<std::string>{"S", "T", "s", ""}));
}

// One write and its result: the expected text is the whole file, so a changed neighbour line fails
// the row too.
struct WriteCase {
    const char* before; // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(IniTest, WritesChangeOnlyWhatTheyUpdate) {
    // A new key goes after the section's last key line, ahead of closing comments: z lands between
    // a=1 and ;c3. An update keeps the key's spelling and the blanks after the equals sign but
    // drops those after the old value. Added lines end in CR LF even in a file of LF lines, and a
    // last line without an end gets one before text follows it.
    const WriteCase cases[] = {
        {nullptr, "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"junk", "S", "k", "v", "junk\r\n[S]\r\nk=v\r\n"},
        {"[S]\r\n;c1\r\nb=1\r\n;c2\r\na=1\r\n;c3\r\n[T]\r\n", "S", "z", "",
         "[S]\r\n;c1\r\nb=1\r\n;c2\r\na=1\r\nz=\r\n;c3\r\n[T]\r\n"},
        {"[S]\r\nKey=old", "s", "KEY", "new", "[S]\r\nKey=new\r\n"},
        {"[S]\n a=1\n\n[T]\nb=2\n", "T", "c", "3", "[S]\n a=1\n\n[T]\nb=2\nc=3\r\n"},
        {"[S]\r\nk =  old  \r\n", "S", "k", "new", "[S]\r\nk =  new\r\n"},
        {"[S]", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "S", "k", "3", "[S]\r\nk=3\r\n[s]\r\nk=2\r\n"},
    };
    for (const auto& c : cases) {
        std::string path = dir.file("w.ini");
        // Rows share one name, so the file of the row before must go, or the row without a file
        // would find it.
        std::filesystem::remove(path);
        if (c.before)
            dir.write("w.ini", c.before);
        IniFile f(path);
        f.writeString(c.section, c.key, c.value);
        ASSERT_TRUE(f.commit().ok());
        EXPECT_EQ(TempDir::read(path), c.after) << (c.before ? c.before : "(no file)");
    }
}

TEST_F(IniTest, KeepsNulBytesOfUntouchedLines) {
    // The length is given because a string built from the bare literal would stop at the NUL. The
    // count is 5 for the header line, 5 for k=a, NUL and b, and 2 for the line end.
    std::string before("[S]\r\nk=a\0b\r\n", 12);
    std::string path = make(before);
    IniFile f(path);
    f.writeString("S", "j", "1");
    ASSERT_TRUE(f.commit().ok());
    EXPECT_EQ(TempDir::read(path), before + "j=1\r\n");
}

TEST_F(IniTest, QuotesValuesThatWouldNotReadBackUnchanged) {
    std::string path = dir.file("q.ini");
    // Blanks or a tab at either end, or a matching pair of quotes around the value, would be
    // stripped on reading, so such values need quotes of their own. A plain word, a single opening
    // quote and an empty value read back as they are.
    const char* values[] = {" lead", "trail ", "\"both\"", "'single'",
                            "\tx",   "plain",  "\"half",   ""};
    {
        IniFile f(path);
        int n = 0;
        for (const char* v : values)
            f.writeString("S", "k" + std::to_string(n++), v);
        ASSERT_TRUE(f.commit().ok());
    }
    // Opened anew from disk, so the values pass through both the quoting on writing and the
    // stripping on reading.
    IniFile f(path);
    int n = 0;
    for (const char* v : values)
        EXPECT_EQ(f.readString("S", "k" + std::to_string(n++), "<default>"), v);
    // Shows that values which need no quotes get none, which the reading above could not tell.
    EXPECT_NE(TempDir::read(path).find("k5=plain\r\nk6=\"half\r\nk7=\r\n"), std::string::npos);
    EXPECT_NE(TempDir::read(path).find("k0=\" lead\"\r\n"), std::string::npos);
}

TEST_F(IniTest, ErasesSectionsAndKeys) {
    std::string path =
        make(";c0\r\n[S]\r\n;c1\r\nk=1\r\n\r\n[T]\r\n;c2\r\nj=2\r\n[U]\r\nu=1\r\nv=2\r\n");
    IniFile f(path);
    // Erasing a section takes its header and keys but leaves comments and blank lines: ;c1, the
    // empty line and ;c2 are still in the expected text. Names match in either letter case, and
    // the section that does not exist changes nothing.
    f.eraseSection("s");
    f.eraseSection("T");
    f.eraseSection("missing");
    f.eraseKey("U", "U");
    ASSERT_TRUE(f.commit().ok());
    EXPECT_EQ(TempDir::read(path), ";c0\r\n;c1\r\n\r\n;c2\r\n[U]\r\nv=2\r\n");
    IniFile again(path);
    EXPECT_EQ(again.sections(), std::vector<std::string>{"U"});
}

// A section long enough to be found through an index reads, writes and erases as a short one,
// whose lines are walked: duplicates, numbered keys, names that fold into ASCII (the Kelvin sign,
// the long s), a number with a leading zero.
TEST_F(IniTest, ALongSectionBehavesAsAShortOne) {
    // Each body short enough to be walked.
    const std::string bodies[] = {"str1=a\r\nSTR1=dup\r\nstr2=b\r\nstr02=lead\r\nstr10=ten\r\n"
                                  "str4=x\r\nstr4=y\r\n",
                                  "\xE2\x84\xAA"
                                  "ey3=kelvin\r\nkey3=ascii\r\nname=n\r\n"};
    // Some names are absent at first, such as str0, and appear through later writes, so the
    // readings cover both a miss and a later hit. The Kelvin name is split into two literals
    // because a hex escape would otherwise take in the E that follows.
    const char* asked[] = {"str1", "STR1", "str2",  "str02", "key3", "KEY3", "\xE2\x84\xAA" "EY3",
                           "name", "str10", "str3", "\xC5\xBFtr1", "str4", "str0"};
    // Runs one fixed series of edits and returns the readings taken between them plus the final
    // text. Two runs that differ just in padding can then be compared as single strings.
    auto run = [&](const std::string& name, const std::string& pad, const std::string& body) {
        std::string path = dir.write(name, "[Sec]\r\n" + pad + body + "[Other]\r\nx=1\r\n");
        IniFile f(path);
        std::string seen;
        auto readAll = [&] {
            for (const char* key : asked)
                seen += f.readString("sec", key, "-") + "|";
            seen += "\n";
        };
        readAll();
        // Reading again after each erasure shows which of several equal keys answers next, the
        // point where an index could go stale.
        f.eraseKey("Sec", "str1");
        readAll();
        f.eraseKey("Sec", "\xC5\xBFtr1"); // the long s folds to "s": the duplicate goes
        f.eraseKey("Sec", "KEY3");
        f.eraseKey("Sec", "str4");
        readAll();
        // These writes cover a key not there before, one just erased, number zero, and a key spelt
        // in another case.
        f.writeString("Sec", "str3", "new");
        f.writeString("Sec", "str1", "again");
        f.writeString("Sec", "str0", "zero");
        f.writeString("Sec", "Key3", "back");
        readAll();
        f.eraseNumberedFrom("Sec", "str", 2);
        readAll();
        // Writing numbers again after the bulk erasure checks that the look-up no longer points at
        // the erased lines.
        f.writeString("Sec", "str2", "two");
        f.writeString("Sec", "str10", "ten again");
        readAll();
        std::string text = f.serialize();
        if (!pad.empty()) // the padding aside, the same file
            text.erase(text.find(pad), pad.size());
        return seen + text;
    };
    for (const auto& body : bodies) {
        // Guards the comparison: a body beyond the limit would be looked up through the index in
        // the unpadded run as well.
        ASSERT_LE(std::count(body.begin(), body.end(), '\n'), IniFile::kWalkedLines);
        // Padding before the keys: numbered (the section's list is then "pad") or not.
        std::string numbered, named;
        for (int i = 0; i < 40; ++i) {
            numbered += "pad" + std::to_string(i) + "=x\r\n";
            // The two letters keep the names distinct without digits: 0 gives "padaa", 26 gives
            // "padab" and 27 gives "padbb".
            named += "pad" + std::string{char('a' + i % 26), char('a' + i / 26)} + "=x\r\n";
        }
        // The run without padding sets the result that both padded runs must match.
        std::string walked = run("short.ini", "", body);
        EXPECT_EQ(run("named.ini", named, body), walked);
        EXPECT_EQ(run("numbered.ini", numbered, body), walked);
    }
}

TEST(KeyNumber, DigitsWithoutSignOrLeadingZeroUpToNine) {
    // A number has one spelling, so str02 is not entry 2 of a list. Nine digits at most keep the
    // value within 32 bits.
    const std::pair<std::string_view, long> cases[] = {
        {"0", 0},   {"7", 7},   {"10", 10}, {"123456789", 123456789},
        {"", -1},   {"01", -1}, {"00", -1}, {"1234567890", -1},
        {"1a", -1}, {"-1", -1}, {"+1", -1}, {" 1", -1},
    };
    for (const auto& [digits, number] : cases)
        EXPECT_EQ(vetrano::ini::keyNumber(digits), number) << digits;
}

TEST_F(IniTest, ANumberedWriteIsAWriteOfEachKey) {
    // Sections as the keys may stand in them: in order, out of order, in another letter case,
    // twice, with a leading zero, past the count, among other keys and comments, spelt beyond
    // ASCII (the long s folds to "s"), short and long, missing, in a section named twice.
    std::string longList;
    // Counts down, so the keys stand in the reverse of the order in which they are written.
    for (int i = 40; i >= 1; --i)
        longList += "str" + std::to_string(i) + "=v" + std::to_string(i % 3) + "\r\n";
    const std::string files[] = {
        "[Other]\r\nx=1\r\n",
        "[Sec]\r\n",
        "[Sec]\r\nstr1=a\r\nstr2=b\r\nstr3=c\r\n",
        "[Sec]\r\nSTR2=old\r\n; note\r\nname=n\r\nstr1 = \"a\"\r\nstr2=dup\r\nstr02=lead\r\n"
        "str9=past\r\n[Other]\r\nstr1=other\r\n",
        "[Sec]\r\n\xC5\xBFtr1=long s\r\nstr2=b\r\n",
        "[Sec]\r\n" + longList + "StrNum=40\r\n[sec]\r\nstr1=second\r\n",
        "[Sec]\r\nstr1=a\r\nstr4=d\r\n[Next]\r\ny=2",
    };
    // The lists run from none, which must change nothing, to 45 values, more than the 40 keys of
    // the long section, so that some are updated and the rest added. The value " c " also needs
    // quotes.
    const std::vector<std::vector<std::string_view>> writes = {
        {}, {"a"}, {"a", "b", "c"}, {"new", "a", "", " c "}, std::vector<std::string_view>(45, "v1")};
    for (const auto& file : files) {
        for (const auto& values : writes) {
            // Both files start from the same bytes. One takes the bulk write, the other a write
            // per key, and the second is the measure for the first.
            IniFile one(dir.write("one.ini", file)), each(dir.write("each.ini", file));
            // The callback counts from 0 but the keys from 1: values[0] is stored as str1, and
            // three values end at str3.
            one.writeNumbered("sec", "str", values.size(),
                              [&](std::size_t n) { return values[n]; });
            for (std::size_t n = 0; n < values.size(); ++n)
                each.writeString("sec", "str" + std::to_string(n + 1), values[n]);
            EXPECT_EQ(one.serialize(), each.serialize()) << file << values.size();
            // Later writes and reads find the same lines.
            for (auto* f : {&one, &each}) {
                f->writeString("sec", "str3", "later");
                f->writeString("sec", "str50", "fifty");
                // Takes out the str3 and str50 just written along with other entries from 3 up, so
                // lines added after the bulk write must be known to the look-up.
                f->eraseNumberedFrom("sec", "str", 3);
            }
            EXPECT_EQ(one.serialize(), each.serialize()) << file << values.size();
            EXPECT_EQ(one.readString("sec", "str2", "-"), each.readString("sec", "str2", "-"));
        }
    }
}

TEST_F(IniTest, AReplacedListIsANumberedWriteAndAnErasureOfTheRest) {
    // Lists saved over others: longer and shorter ones, keys in another letter case, twice, with
    // a leading zero, spelt beyond ASCII, among comments and other keys, after a count that
    // lies far down (so that the section is looked up through its index), in a section named
    // twice, in a file whose last line has no end, with lone CR ends, in Windows-1251, after a
    // byte-order mark.
    std::string longList, farCount = "[Sec]\r\n";
    for (int i = 1; i <= 30; ++i)
        longList += "str" + std::to_string(i) + "=v" + std::to_string(i % 3) + "\r\n";
    // Twelve unrelated keys ahead of the count push it far enough down for the look-up through the
    // index.
    for (int i = 0; i < 12; ++i)
        farCount += "other" + std::to_string(i) + "=x\r\n";
    farCount += "StrNum=9\r\n" + longList;
    const std::string files[] = {
        "",
        "[Other]\r\nx=1",
        "[Sec]\r\n",
        "[Sec]\r\nStrNum=3\r\nstr1=a\r\nstr2=b\r\nstr3=c\r\n",
        "[Sec]\r\nSTR2=old\r\n; note\r\nname=n\r\nstr1 = \"a\"\r\nstr2=dup\r\nstr02=lead\r\n"
        "str9=past\r\n; after\r\n[Other]\r\nstr1=other\r\n",
        "[Sec]\r\n\xC5\xBFtr1=long s\r\nstr2=b\r\n\xC5\xBFtr7=long\r\nSTR\xC5\x81" "1=x\r\n",
        "[Sec]\r\n" + longList + "; end\r\n[sec]\r\nstr1=second\r\nstr40=x\r\n",
        farCount,
        "[Sec]\r\nstr1=a\r\nstr4=d\r\n; c\r\nstr6=f\r\n[Next]\r\ny=2",
        "[Sec]\r\nStrNum=2\r\nstr1=a\r\n; c\r\nstr5=e\r\n; d\r\n",
        "[Sec]\rstr1=a\rstr5=e\r\n[T]\nk=1\n",
        "\xEF\xBB\xBF[Sec]\r\nstr1=a\r\nstr3=\"c\"\r\n  str4  =  d  \r\nstr5",
        "[Sec]\r\nAuthor=\xC2\xE0\xF1\xFF\r\nstr1=\xC2\r\nstr2=b\r\nstr8=h\r\n",
    };
    // Beyond length, the values differ in what they ask of the writer: quotes, an empty value,
    // Cyrillic that Windows-1251 can hold, Japanese that it cannot, and a line break inside a
    // value. Both ways of saving must treat them alike.
    const std::vector<std::vector<std::string_view>> lists = {
        {},
        {"a"},
        {"a", "b", "c"},
        {"new", "a", "", " c ", "\"q\"", "Вася"},
        {"v1", "v2", "v0", "v1", "v2", "日本", "line\r\nbreak", "v2", "v0"},
        std::vector<std::string_view>(45, "v1"),
    };
    for (const auto& file : files) {
        for (const auto& values : lists) {
            // With the options for own formats the choice of code page is part of the comparison
            // too.
            IniFile one(dir.write("one.ini", file), vetrano::ini::kOwnFormats);
            IniFile two(dir.write("two.ini", file), vetrano::ini::kOwnFormats);
            auto valueAt = [&](std::size_t n) { return values[n]; };
            // The count is written first in both files, so a newly added StrNum stands ahead of
            // the entries added after it.
            for (auto* f : {&one, &two})
                f->writeInteger("sec", "StrNum", static_cast<int>(values.size()));
            // One call must equal the two below: with three values it writes str1 to str3 and
            // erases from str4 on, and with an empty list the erasure starts at str1.
            one.replaceNumbered("sec", "str", values.size(), valueAt);
            two.writeNumbered("sec", "str", values.size(), valueAt);
            two.eraseNumberedFrom("sec", "str", values.size() + 1);
            EXPECT_EQ(one.serialize(), two.serialize()) << file << values.size();
            // Later writes, erasures and reads find the same lines.
            for (auto* f : {&one, &two}) {
                f->writeString("sec", "str3", "later");
                f->writeString("sec", "key", "added");
                // Erasing str1 and then adding str60 changes both ends of the list, so positions
                // remembered from the replacement would show up as a difference.
                f->eraseKey("sec", "str1");
                f->writeString("sec", "str60", "sixty");
            }
            EXPECT_EQ(one.serialize(), two.serialize()) << file << values.size();
            for (const char* key : {"str1", "str2", "str5", "str9", "StrNum", "name"})
                EXPECT_EQ(one.readString("sec", key, "-"), two.readString("sec", key, "-"));
            // Just this file is saved. Comparing its bytes with the other's serialize also checks
            // that commit writes the text serialize gives.
            ASSERT_TRUE(one.commit().ok());
            EXPECT_EQ(TempDir::read(one.path()), two.serialize());
        }
    }
}

TEST_F(IniTest, AfterErasingTheFirstDuplicateTheNextOneIsRead) {
    IniFile f(make("[S]\r\nk=1\r\n[s]\r\nk=2\r\n"));
    // Takes away just the first of the two sections whose names match, so the later [s] becomes
    // the one that answers.
    f.eraseSection("S");
    EXPECT_EQ(f.readString("S", "k", ""), "2");
}

TEST_F(IniTest, KeepsWindows1251FilesInTheirCodePage) {
    // "[Скрипт]\r\nAuthor=Вася\r\n" in Windows-1251
    std::string cp1251 = "[\xD1\xEA\xF0\xE8\xEF\xF2]\r\nAuthor=\xC2\xE0\xF1\xFF\r\n";
    std::string path = make(cp1251);
    // No options are given, so the code page is recognised from the bytes. Names and values are
    // handed out as UTF-8, which is what the test's own literals hold.
    IniFile f(path);
    EXPECT_EQ(f.sections(), std::vector<std::string>{"Скрипт"});
    EXPECT_EQ(f.readString("скрипт", "author", ""), "Вася");
    f.writeString("Скрипт", "Desc", "Тест");
    ASSERT_TRUE(f.commit().ok());
    // The old lines keep their bytes and the new one is encoded to match: D2 E5 F1 F2 is the
    // Cyrillic word in Windows-1251.
    EXPECT_EQ(TempDir::read(path), cp1251 + "Desc=\xD2\xE5\xF1\xF2\r\n");

    // A character Windows-1251 lacks moves the whole file to UTF-8.
    IniFile g(path);
    g.writeString("Скрипт", "Desc", "日本");
    ASSERT_TRUE(g.commit().ok());
    EXPECT_EQ(TempDir::read(path), "[Скрипт]\r\nAuthor=Вася\r\nDesc=日本\r\n");
}

TEST_F(IniTest, ALargeFileMovedToUtf8IsWrittenWhole) {
    // Far more than the write's blocks in Windows-1251, then a character it lacks: the bytes
    // already written in that code page are dropped, and the file is written in UTF-8.
    std::string cp1251 = "[S]\r\n";
    for (int i = 0; i < 20000; ++i)
        cp1251 += "k" + std::to_string(i) + "=\xC2\xE0\xF1\xFF\r\n";
    std::string path = make(cp1251);
    IniFile f(path);
    // The last key is chosen so that the character that does not fit turns up after nearly the
    // whole file has gone through.
    f.writeString("S", "k19999", "日本");
    std::string expected = f.serialize();
    // The 18 bytes are 5 for the header line, 3 for "k0=", 8 for four Cyrillic letters of two
    // bytes each, and 2 for the line end. In Windows-1251 the letters would take 4.
    EXPECT_EQ(expected.substr(0, 18), "[S]\r\nk0=Вася\r\n");
    ASSERT_TRUE(f.commit().ok());
    EXPECT_EQ(TempDir::read(path), expected);
}

TEST_F(IniTest, AFileThatIsNotUtf8IsWindows1251InEveryLine) {
    // Each of these lines would pass as UTF-8 on its own; the last line makes the file 1251.
    std::string path = make("[S]\r\nCommand0=say \xDF\xBB\r\nk=\xCD\xB2\r\nm=\xD8\xA8\r\n"
                            "x=\xC2\xE0\xF1\xFF\r\n");
    IniFile f(path);
    // DF BB is one valid two-byte character in UTF-8 but two characters in Windows-1251. C2 E0 in
    // the last line cannot be UTF-8, since E0 does not continue a character, and that settles the
    // reading of the earlier lines.
    EXPECT_EQ(f.readString("S", "Command0", ""), "say Я»");
    EXPECT_EQ(f.readString("S", "k", ""), "НІ");
    EXPECT_EQ(f.readString("S", "m", ""), "ШЁ");
    EXPECT_EQ(f.readString("S", "x", ""), "Вася");
}

TEST_F(IniTest, NamesMatchWhateverTheLetterCaseInEveryAlphabet) {
    std::string path = make("[Ґанок]\r\nΣίσυφος=1\r\nŠárka=2\r\nЁж=3\r\n");
    IniFile f(path);
    EXPECT_EQ(f.readString("ґАНОК", "σίσυφος", ""), "1");
    EXPECT_EQ(f.readString("ҐАНОК", "šÁRKA", ""), "2");
    EXPECT_EQ(f.readString("ґанок", "ёЖ", ""), "3");
    // The capitals also match the final sigma in the stored key, which differs from the sigma
    // inside the word. The file keeps its own spelling of the key, and just the value changes.
    f.writeString("ґанок", "ΣΊΣΥΦΟΣ", "9");
    ASSERT_TRUE(f.commit().ok());
    EXPECT_EQ(TempDir::read(path), "[Ґанок]\r\nΣίσυφος=9\r\nŠárka=2\r\nЁж=3\r\n");
}

TEST_F(IniTest, ErasingWhatIsNotThereWritesNothing) {
    std::string none = dir.file("none.ini");
    IniFile f(none);
    f.eraseSection("S");
    f.eraseKey("S", "k");
    EXPECT_TRUE(f.commit().ok());
    EXPECT_FALSE(std::filesystem::exists(none));
    // Its folder does not exist, so a real write would fail. The commit succeeds because the
    // erasure left nothing to save.
    IniFile g(dir.file("no/folder/x.ini"));
    g.eraseSection("S");
    EXPECT_TRUE(g.commit().ok());
    std::string locked = make("[S]\r\nk=1\r\n");
    ::chmod(locked.c_str(), 0444);
    // The file is read-only, so success here again means that no write was tried.
    IniFile h(locked);
    h.eraseKey("S", "j");
    h.eraseSection("T");
    EXPECT_TRUE(h.commit().ok());
}

TEST_F(IniTest, NewFilesOfOwnFormatsAreWindows1251WhileEverythingFits) {
    std::string path = dir.file("new.vtr");
    IniFile f(path, vetrano::ini::kOwnFormats);
    f.writeString("Скрипт", "Author", "Вася");
    ASSERT_TRUE(f.commit().ok());
    EXPECT_EQ(TempDir::read(path), "[\xD1\xEA\xF0\xE8\xEF\xF2]\r\nAuthor=\xC2\xE0\xF1\xFF\r\n");
    std::string wide = dir.file("wide.vtr");
    // One value that Windows-1251 cannot hold moves the earlier one to UTF-8 as well, since a file
    // has a single code page.
    IniFile g(wide, vetrano::ini::kOwnFormats);
    g.writeString("S", "a", "Вася");
    g.writeString("S", "b", "日本");
    ASSERT_TRUE(g.commit().ok());
    EXPECT_EQ(TempDir::read(wide), "[S]\r\na=Вася\r\nb=日本\r\n");
    // Windows-1251 bytes that would read back as UTF-8 ("Я»" is DF BB) are written as UTF-8.
    std::string tricky = dir.file("tricky.vtr");
    IniFile t(tricky, vetrano::ini::kOwnFormats);
    t.writeString("S", "Command0", "say Я»");
    ASSERT_TRUE(t.commit().ok());
    EXPECT_EQ(TempDir::read(tricky), "[S]\r\nCommand0=say Я»\r\n");
    // Opened without options, as a reader unaware of the format would, and the text must still
    // come back the same.
    EXPECT_EQ(IniFile(tricky).readString("S", "Command0", ""), "say Я»");
    // Other files stay UTF-8, and an existing UTF-8 file keeps its code page.
    std::string other = dir.file("other.list");
    IniFile h(other);
    h.writeString("S", "a", "Вася");
    ASSERT_TRUE(h.commit().ok());
    EXPECT_EQ(TempDir::read(other), "[S]\r\na=Вася\r\n");
    // The options decide the code page of a new file. This one exists in UTF-8, so the added line
    // is UTF-8 too.
    IniFile again(other, vetrano::ini::kOwnFormats);
    again.writeString("S", "b", "Петя");
    ASSERT_TRUE(again.commit().ok());
    EXPECT_EQ(TempDir::read(other), "[S]\r\na=Вася\r\nb=Петя\r\n");
}

TEST_F(IniTest, AByteOrderMarkInsideTheFileHidesNoHeader) {
    // The three bytes EF BB BF stand at the start, before a later header and before a key. If they
    // counted as text, [B] would not be seen as a header, and m would have another name.
    IniFile f(make("\xEF\xBB\xBF[A]\r\nk=1\r\n\xEF\xBB\xBF[B]\r\nj=2\r\n\xEF\xBB\xBFm=3\r\n"));
    EXPECT_EQ(f.sections(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(f.readString("B", "j", ""), "2");
    EXPECT_EQ(f.readString("B", "m", ""), "3");
}

TEST_F(IniTest, AFileTooLargeToReadIsNeverReplaced) {
    std::string path = make("[S]\r\nk=1\r\n");
    // One byte beyond 64 MiB, 67108865 in all. The file is extended rather than written out, and
    // the added part reads as zeros.
    std::filesystem::resize_file(path, (64 << 20) + 1);
    IniFile f(path);
    EXPECT_TRUE(f.tooLarge());
    // The key is in the file but was not read. A save from this state would replace the contents
    // with the new key alone, which is why commit has to fail.
    EXPECT_FALSE(f.hasKey("S", "k"));
    f.writeString("S", "k", "2");
    EXPECT_FALSE(f.commit().ok());
    EXPECT_EQ(std::filesystem::file_size(path), (64u << 20) + 1);
}

TEST_F(IniTest, ReadAndWrittenBackUnchangedKeepsEveryByte) {
    const std::string files[] = {
        "\xEF\xBB\xBF[S]\nk=v\r\n",
        "[S]\r\nk=\xC2\xE0\xF1\xFF\r",
        "[S]\r\nk = v \r\n;comment\n",
    };
    for (const auto& bytes : files) {
        std::string path = make(bytes);
        IniFile f(path);
        // Writing the value just read must leave its line alone, the blank after "v" in the last
        // row included, although a changed value would drop that blank. The rows also mix line
        // ends and code pages, which a rewrite could make uniform.
        f.writeString("S", "k", f.readString("S", "k", ""));
        ASSERT_TRUE(f.commit().ok());
        EXPECT_EQ(TempDir::read(path), bytes);
    }
}

TEST_F(IniTest, RefusedCommitLeavesTheFileAsItWas) {
    std::string path = make("[S]\r\nk=1\r\n");
    ::chmod(path.c_str(), 0444);
    IniFile f(path);
    f.writeString("S", "k", "2");
    auto status = f.commit();
    EXPECT_FALSE(status.ok());
    // The message is compared in full, path included.
    EXPECT_EQ(status.message(), "Unable to write to " + path);
    EXPECT_EQ(TempDir::read(path), "[S]\r\nk=1\r\n");

    IniFile missing(dir.file("no/such/folder/x.ini"));
    missing.writeString("S", "k", "1");
    EXPECT_EQ(missing.commit().message(), "Unable to write to " + dir.file("no/such/folder/x.ini"));
    // Checks the topmost folder: a failed save must not have created part of the path.
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

TEST_F(IniTest, CommitKeepsPermissionsAndLeavesNoTemporaryFiles) {
    std::string path = make("[S]\r\n");
    ::chmod(path.c_str(), 0640);
    IniFile f(path);
    // Values of other types are stored as text: the number with its sign, and true as 1.
    f.writeInteger("S", "n", -12);
    f.writeBool("S", "b", true);
    ASSERT_TRUE(f.commit().ok());
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask leaves the permission bits and drops the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(TempDir::read(path), "[S]\r\nn=-12\r\nb=1\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // The single entry is the ini file itself, so a temporary file left beside it would raise the
    // count.
    EXPECT_EQ(entries, 1);
}

} // namespace

namespace {

TEST(AtomicWrite, ALinkKeepsPointingAtTheReplacedFile) {
    TempDir dir;
    std::string target = dir.write("real/mimeapps.list", "[S]\r\nk=1\r\n");
    // The target lies in another folder than the link, so the save must follow the link to reach
    // the file.
    std::filesystem::create_symlink(target, dir.file("link.list"));
    IniFile f(dir.file("link.list"));
    f.writeString("S", "j", "2");
    ASSERT_TRUE(f.commit().ok());
    // A new file renamed over the link's own path would turn the link into an ordinary file and
    // leave the target with its old text.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.list")));
    EXPECT_EQ(TempDir::read(target), "[S]\r\nk=1\r\nj=2\r\n");
}

} // namespace

TEST_F(IniTest, AMappedFileReadsEditsAndSavesAsARead) {
    // Files of many stretches as well as small ones: long runs of lines, a line longer than a
    // stretch, Windows-1251 throughout or only in its last line, a byte-order mark, lone CR and
    // LF ends, no end on the last line, Cyrillic all along, a count far down a long section.
    auto numbered = [](const std::string& head, const std::string& word, int count,
                       const std::string& value, const std::string& end) {
        std::string text = head + end;
        for (int i = 1; i <= count; ++i)
            text += word + std::to_string(i) + "=" + value + std::to_string(i % 7) + end;
        return text;
    };
    // Two long sections and a short one without a line end. Later edits touch all three, so
    // changes fall near the start, in the middle and at the very end.
    const std::string big = numbered("[A]", "k", 30000, "value ", "\r\n") +
                            numbered("[Script]\r\nStrNum=20000", "str", 20000, "say Вася ", "\r\n") +
                            "[Z]\r\nz=1";
    const struct {
        std::string file;
        bool outOf1251; // a write of a character Windows-1251 lacks
    } cases[] = {
        {"", false},
        {"\xEF\xBB\xBF", false},
        {"[A]\r\nk1=a\r\n[Script]\r\nStrNum=2\r\nstr1=x\r\nstr2=y\r\nstr3=z\r\n", false},
        {"[A]\rk1=a\r[Script]\nstr1=x\n", true},
        {big, false},
        {big, true},
        {"\xEF\xBB\xBF" + big + "\r\n", false},
        {numbered("[A]", "k", 40000, "\xC2\xE0\xF1\xFF ", "\r\n") + "[Script]\r\nstr1=x\r\n",
         false},
        {numbered("[A]", "k", 40000, "\xC2\xE0\xF1\xFF ", "\r\n") + "[Script]\r\nstr1=x\r\n", true},
        {big + "\r\nlast=\xC2\xE0\xF1\xFF\r\n", false},
        {numbered("[Script]", "str", 40000, "say ", "\r\n") + "StrNum=40000\r\n", false},
        {numbered("[A]", "k", 30000, "v", "\n") + "[Script]\rstr1=a\rstr2=b\r", false},
        {"[A]\r\nlong=" + std::string(700000, 'x') +
             "\r\n[Script]\r\nstr1=x\r\nk=" + std::string(300000, 'y'),
         false},
    };
    // The last value is the one Windows-1251 cannot hold, so leaving it out decides whether the
    // file may keep that code page.
    const std::vector<std::string_view> script = {"say Вася 1", "new", "say Вася 3", "日本"};
    for (const auto& c : cases) {
        std::string readPath = dir.write("read.ini", c.file);
        std::string mappedPath = dir.write("mapped.ini", c.file);
        // Equal bytes in two files, opened alike except for how the contents are held. The one
        // that was read is the measure for the mapped one.
        IniFile read(readPath, vetrano::ini::kOwnFormats);
        IniFile mapped(mappedPath, vetrano::ini::kOwnFormats, IniFile::Holding::Mapped);
        EXPECT_EQ(mapped.empty(), read.empty());
        EXPECT_EQ(mapped.sections(), read.sections());
        EXPECT_EQ(mapped.serialize(), read.serialize());
        // Gives 4 values with the Japanese one, otherwise the first 3.
        std::size_t count = c.outOf1251 ? script.size() : script.size() - 1;
        for (IniFile* f : {&read, &mapped}) {
            // When the mapped file has its turn, the other is already edited. The comparison still
            // holds because these keys are not among those written or erased.
            for (const char* key : {"k1", "k29999", "long", "nothing"})
                EXPECT_EQ(f->readString("A", key, "-"), read.readString("A", key, "-"));
            f->writeString("A", "k2", "changed");
            f->writeInteger("Script", "StrNum", static_cast<int>(count));
            // Replaces up to 40000 entries by 3 or 4, so a long stretch of the mapped text has to
            // disappear.
            f->replaceNumbered("Script", "str", count, [&](std::size_t n) { return script[n]; });
            f->eraseKey("Z", "z");
            f->writeString("New", "name", "Вася");
        }
        // The label is cut to 40 bytes, as some of these files would fill the output.
        EXPECT_EQ(mapped.serialize(), read.serialize()) << c.file.substr(0, 40);
        ASSERT_TRUE(read.commit().ok());
        ASSERT_TRUE(mapped.commit().ok());
        EXPECT_EQ(TempDir::read(mappedPath), TempDir::read(readPath)) << c.file.substr(0, 40);
        // Both saved files are opened anew, the mapped one mapped again, so the way of holding is
        // also checked on text that has been through a save.
        EXPECT_EQ(IniFile(mappedPath, {}, IniFile::Holding::Mapped).takeText(),
                  IniFile(readPath).takeText());
    }
}

TEST_F(IniTest, AMappedFileThatDoesNotReadReadsAsARead) {
    std::string large = make("[S]\r\nk=1\r\n");
    std::filesystem::resize_file(large, (64 << 20) + 1);
    EXPECT_TRUE(IniFile(large, {}, IniFile::Holding::Mapped).tooLarge());
    // A folder exists under its name but has no text to read, which must be told apart from a file
    // that is not there.
    std::filesystem::create_directories(dir.file("folder"));
    EXPECT_TRUE(IniFile(dir.file("folder"), {}, IniFile::Holding::Mapped).unreadable());
    IniFile missing(dir.file("missing.ini"), {}, IniFile::Holding::Mapped);
    // A file that does not exist counts as empty and not as unreadable, so that a new one can be
    // started under its name.
    EXPECT_TRUE(missing.empty());
    EXPECT_FALSE(missing.unreadable());
}
