// SPDX-License-Identifier: GPL-3.0-or-later
// Text coding of files: UTF-8, or Windows-1251 for files made on Windows; game configs also in the
// other code pages players' Windows copies write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vetrano::codepage {

// The program's own formats are UTF-8 or Windows-1251; a game config may be in any of these.
enum class CodePage {
    Utf8,
    Windows1251,
    Windows1252,
    Windows1250,
    Iso8859_2,
    Gb18030,
    Big5,
    ShiftJis,
    EucKr
};

// How the player is told the code page: "Windows-1252", "Shift-JIS".
std::string_view codePageName(CodePage codePage);

struct Decoded {
    std::string text; // UTF-8, without a byte-order mark
    CodePage codePage = CodePage::Utf8;
};

// UTF-8's byte-order mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How a whole text is coded: valid UTF-8 throughout (perhaps after a byte-order mark), or else
// Windows-1251 in every line.
struct Coding {
    CodePage codePage = CodePage::Utf8;
    bool byteOrderMark = false; // a UTF-8 text starts with the mark
};
Coding codingOf(std::string_view bytes);

// Bytes that are valid UTF-8 read as UTF-8 (a byte-order mark is dropped); anything else reads as
// Windows-1251.
Decoded decode(std::string_view bytes);

// Windows-1251 bytes as UTF-8 text; a byte the code page leaves undefined becomes U+FFFD.
std::string fromWindows1251(std::string_view bytes);

// The bytes in the code page as UTF-8 text; nothing when a byte has no character in it.
std::optional<std::string> decodeStrictly(std::string_view bytes, CodePage codePage);

// Whether the bytes are valid UTF-8 in full.
bool isUtf8(std::string_view bytes);

// The length of the valid UTF-8 sequence that begins at byte `at` (1 for ASCII), or 0 where none
// does.
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t at);

// UTF-8 text in the given code page; nothing when it holds a character the code page lacks.
std::optional<std::string> encode(std::string_view utf8, CodePage codePage);

// Encodes texts into Windows-1251, as a file's lines are written.
class Windows1251Encoder {
public:
    // Appends the text in Windows-1251 to `out`; false (and `out` as it was) when it holds a
    // character the code page lacks.
    bool append(std::string_view utf8, std::string& out);
};

} // namespace vetrano::codepage
