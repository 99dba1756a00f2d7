// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the core's table of simple case folding: every code point that ICU's u_foldCase (with
// the default options) changes, with what it folds to, in the order of the code points. The
// table is made from the ICU the program is built with, so that the core folds as ICU does
// without loading ICU at every start.
//
// usage: case_folding_table OUT.cpp
#include <unicode/uchar.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out,
                 "// Made by tools/case_folding_table.cpp when the program is built: not to be "
                 "edited.\n#include \"common/case_folding.h\"\n\nnamespace vetrano::text {\n\n"
                 "namespace {\nconstexpr CaseFold kRows[] = {\n");
    int rows = 0;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        UChar32 folded = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (folded != c) {
            std::fprintf(out, "    {0x%X, 0x%X},\n", static_cast<unsigned>(c),
                         static_cast<unsigned>(folded));
            ++rows;
        }
    }
    std::fprintf(
        out,
        "};\n} // namespace\n\nconstinit const std::span<const CaseFold> kCaseFolds(kRows);\n\n"
        "} // namespace vetrano::text\n");
    return std::fclose(out) == 0 && rows > 0 ? 0 : 1;
}
