// SPDX-License-Identifier: GPL-3.0-or-later
// The INI facility: any file, then a sequence of writes and erases, a commit and a re-read. What
// was written last reads back; a file read and written back unchanged keeps every byte.
#include "fuzz_support.h"

#include "common/text.h"
#include "ini/ini_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <map>

using namespace vetrano;

namespace {

// Names as the program writes them: no brackets, '=' or ';' at the start, no blanks at the ends.
std::string name(FuzzedDataProvider& in) {
    static const char* const kParts[] = {"S", "s",   "Key", "KEY",   "Скрипт", "скрипт", "Σ",
                                         "σ", "a b", "1",   "Desc0", "ґ",      "Ґ",      "x.y"};
    std::string n = kParts[in.ConsumeIntegralInRange<std::size_t>(0, 13)];
    if (in.ConsumeBool())
        n += kParts[in.ConsumeIntegralInRange<std::size_t>(0, 13)];
    return n;
}

// Values are UTF-8 text, as every value the program writes.
std::string value(FuzzedDataProvider& in) {
    static const char* const kParts[] = {"",        " ",     "\"",  "'",   "v",  "Вася",
                                         "日本",    "=",     ";",   "[x]", "\t", "  lead",
                                         "trail  ", "\"q\"", "'q'", "\r\n"};
    std::string v;
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n)
        v += kParts[in.ConsumeIntegralInRange<std::size_t>(0, 15)];
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::string original = in.ConsumeRandomLengthString(4096);
    std::string path = fuzz::scratchFile("t.ini", original);

    // Read and written back unchanged: every byte stays.
    {
        ini::IniFile file(path);
        std::string section = name(in), key = name(in);
        if (file.hasKey(section, key)) {
            file.writeString(section, key, file.readString(section, key, ""));
            fuzz::check(file.commit().ok(), "commit of an unchanged file");
            fuzz::check(fuzz::readBack(path) == original, "an unchanged file keeps its bytes");
        }
    }

    ini::IniFile file(path);
    std::map<std::pair<std::string, std::string>, std::string> expected;
    for (int ops = in.ConsumeIntegralInRange(0, 12); ops > 0 && in.remaining_bytes(); --ops) {
        std::string section = name(in), key = name(in);
        auto id = std::make_pair(text::foldCase(section), text::foldCase(key));
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            std::string v = value(in);
            file.writeString(section, key, v);
            for (char& c : v)
                c = (c == '\r' || c == '\n') ? ' ' : c; // one value is one line
            expected[id] = v;
            break;
        }
        case 1:
            file.eraseKey(section, key);
            expected.erase(id);
            break;
        default:
            file.eraseSection(section);
            std::erase_if(expected, [&](const auto& e) { return e.first.first == id.first; });
            break;
        }
    }
    for (const auto& [id, v] : expected)
        fuzz::check(file.readString(id.first, id.second, "<none>") == v, "a write reads back");
    if (!file.commit().ok())
        return 0;
    ini::IniFile again(path);
    for (const auto& [id, v] : expected)
        fuzz::check(again.readString(id.first, id.second, "<none>") == v,
                    "a write reads back from the file");
    return 0;
}
