// SPDX-License-Identifier: GPL-3.0-or-later
// The code page of a game config that is not UTF-8, found by ICU's charset detection.
#pragma once

#include "common/code_page.h"

#include <string_view>

namespace vetrano::codepage {

// The lowest confidence (0 to 100) of ICU's detection that the program takes. Below it the text
// is too short or too plain to tell, and Windows-1251 stays the answer: the players who share
// configs with Windows copies. Of the detection tests' table of texts, the right code pages came
// with 29 and more, the wrong ones (but for a four-byte name) with 18 and less.
inline constexpr int kConfidentDetection = 25;

// Bytes that are valid UTF-8 read as UTF-8 (a byte-order mark is dropped). Others read in the
// code page that ICU finds the most likely of Windows-1251, Windows-1252, ISO-8859-2 (or its
// Windows form, Windows-1250), GB18030, Big5, Shift-JIS and EUC-KR, when it is confident enough
// and every byte is a character of that page that writes back as the same bytes; a Latin page
// only when some of those bytes stand as in Latin words (one or two beside an ASCII letter), at
// least as often as they stand otherwise (a letter alone, "à" or "я", counts for neither). A
// text too short for ICU whose every such byte stands so, and is a letter of Windows-1252, reads
// in Windows-1252 ("Björn"); anything else as Windows-1251.
Decoded decodeDetected(std::string_view bytes);

} // namespace vetrano::codepage
