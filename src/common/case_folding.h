// SPDX-License-Identifier: GPL-3.0-or-later
// Simple case folding of one code point, in every alphabet: the table is made from ICU when the
// program is built (tools/case_folding_table.cpp), so the core folds as ICU does with no library
// to load.
#pragma once

#include <span>

namespace vetrano::text {

struct CaseFold {
    char32_t from;
    char32_t to;
};

// Every code point that folds to another, in the order of `from`.
extern const std::span<const CaseFold> kCaseFolds;

// What `c` folds to: itself when it has no folding.
char32_t foldedCodePoint(char32_t c);

} // namespace vetrano::text
