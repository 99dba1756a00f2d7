// SPDX-License-Identifier: GPL-3.0-or-later
// A scripts library from anywhere: every script whose title can be stored is written to a new file
// and reads back the same.
#include "fuzz_support.h"

#include "common/text.h"
#include "scripts/scripts_library.h"

#include <set>

using namespace vetrano;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path =
        fuzz::scratchFile("in.vtrc", std::string_view(reinterpret_cast<const char*>(data), size));
    std::string copy = fuzz::scratchFile("copy.vtrc", "");
    std::filesystem::remove(copy);
    // A library asking for more lines than it reads back is refused whole.
    auto library = scripts::openScriptsLibrary(path);
    if (!library)
        return 0;
    std::set<std::string> seen;
    for (const auto& title : scripts::readTitles(*library)) {
        if (!scripts::checkTitle(title) || !seen.insert(text::foldCase(title)).second)
            continue;
        auto script = scripts::readScript(*library, title);
        if (!scripts::writeScript(copy, title, script).ok())
            return 0;
        auto back = scripts::readScript(copy, title);
        fuzz::check(back.ok(), "a written script is read");
        fuzz::check(back->author == script.author && back->lines == script.lines,
                    "a script reads back");
        fuzz::check(back->description.value_or("") == script.description.value_or(""),
                    "a description reads back");
    }
    return 0;
}
