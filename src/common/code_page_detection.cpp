// SPDX-License-Identifier: GPL-3.0-or-later
// Charset detection of game configs with ICU, whose library is loaded by the first config that
// needs it: a command that reads no such config, and every start, loads no ICU.
#include "common/code_page_detection.h"

#include <dlfcn.h>
#include <unicode/ucsdet.h>
#include <unicode/uvernum.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// The name of an ICU function in its library, where the headers give it the version's suffix.
#define VETRANO_ICU_SYMBOL(name) VETRANO_QUOTED(name)
#define VETRANO_QUOTED(name) #name

namespace vetrano::codepage {

namespace {

// ICU's names for the code pages a config may be read in. ICU names ISO-8859-1 and ISO-8859-2
// by their Windows forms when the text uses the bytes those add; Windows-1252 holds all of
// ISO-8859-1's letters, so both read as Windows-1252.
struct DetectedName {
    std::string_view icuName;
    CodePage page;
};
constexpr DetectedName kDetectedNames[] = {
    {"windows-1251", CodePage::Windows1251},
    {"ISO-8859-1", CodePage::Windows1252},
    {"windows-1252", CodePage::Windows1252},
    {"ISO-8859-2", CodePage::Iso8859_2},
    {"windows-1250", CodePage::Windows1250},
    {"GB18030", CodePage::Gb18030},
    {"Big5", CodePage::Big5},
    {"Shift_JIS", CodePage::ShiftJis},
    {"EUC-KR", CodePage::EucKr},
};

std::optional<CodePage> pageNamed(std::string_view icuName) {
    for (const auto& row : kDetectedNames)
        if (row.icuName == icuName)
            return row.page;
    return std::nullopt;
}

bool separates(unsigned char c) { return c <= ' ' || c == '"' || c == ';'; }

// The words that hold a byte outside ASCII, each followed by a blank. A config is mostly
// commands in English; given them, the detection takes a Russian name for a Latin one. No code
// page here uses a blank, a quote or a semicolon inside a character, so a word is never cut.
std::string foreignWords(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        while (i < bytes.size() && separates(static_cast<unsigned char>(bytes[i])))
            ++i;
        std::size_t start = i;
        bool foreign = false;
        for (; i < bytes.size() && !separates(static_cast<unsigned char>(bytes[i])); ++i)
            foreign = foreign || static_cast<unsigned char>(bytes[i]) >= 0x80;
        if (foreign) {
            out.append(bytes.substr(start, i - start));
            out += ' ';
        }
    }
    return out;
}

bool asciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// How the bytes outside ASCII stand in the text. A Latin language writes most of its words in
// ASCII letters with one or two others among them (Björn, Grüße); Cyrillic, Greek or Chinese
// words are made of those bytes alone, three and more in a row. Windows-1251 reads the first as
// Latin words with a Cyrillic letter inside ("Bjцrn"), which no Russian writes. A word of one
// such letter alone tells neither: French writes "à", Portuguese "é", Russian "я" and "в"; a
// text of those alone is not taken for Latin.
struct Shape {
    int latinRuns = 0;        // one or two such bytes beside an ASCII letter
    int loneRuns = 0;         // one such byte with no ASCII letter beside it
    int otherRuns = 0;        // three or more in a row, or two with no ASCII letter beside them
    bool latinLetters = true; // every such byte is a letter of Windows-1252 (À to ÿ, not × ÷)
};

Shape shapeOf(std::string_view bytes) {
    Shape shape;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t start = i;
        for (; i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80; ++i) {
            auto c = static_cast<unsigned char>(bytes[i]);
            shape.latinLetters = shape.latinLetters && c >= 0xC0 && c != 0xD7 && c != 0xF7;
        }
        bool beside = (start > 0 && asciiLetter(static_cast<unsigned char>(bytes[start - 1]))) ||
                      (i < bytes.size() && asciiLetter(static_cast<unsigned char>(bytes[i])));
        ++(i - start <= 2 && beside ? shape.latinRuns
           : i - start == 1         ? shape.loneRuns
                                    : shape.otherRuns);
    }
    return shape;
}

bool latinPage(CodePage page) {
    return page == CodePage::Windows1252 || page == CodePage::Iso8859_2 ||
           page == CodePage::Windows1250;
}

// The text in the page when every byte is a character there that writes back as the same bytes.
std::optional<Decoded> readIn(std::string_view bytes, CodePage page) {
    auto text = decodeStrictly(bytes, page);
    if (!text || encode(*text, page) != bytes)
        return std::nullopt;
    Decoded d;
    d.text = std::move(*text);
    d.codePage = page;
    return d;
}

// ICU's detection functions, from its library as its headers name it.
struct Detection {
    decltype(&ucsdet_open) open = nullptr;
    decltype(&ucsdet_close) close = nullptr;
    decltype(&ucsdet_setText) setText = nullptr;
    decltype(&ucsdet_detectAll) detectAll = nullptr;
    decltype(&ucsdet_getName) getName = nullptr;
    decltype(&ucsdet_getConfidence) getConfidence = nullptr;
};

// The functions, loaded once; none when the library or one of them is missing.
const Detection* detection() {
    static const Detection loaded = [] {
        Detection d;
        void* library = ::dlopen("libicui18n.so." U_ICU_VERSION_SHORT, RTLD_LAZY | RTLD_LOCAL);
        auto bind = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                ::dlsym(library, name));
            return function != nullptr;
        };
        if (!library || !bind(d.open, VETRANO_ICU_SYMBOL(ucsdet_open)) ||
            !bind(d.close, VETRANO_ICU_SYMBOL(ucsdet_close)) ||
            !bind(d.setText, VETRANO_ICU_SYMBOL(ucsdet_setText)) ||
            !bind(d.detectAll, VETRANO_ICU_SYMBOL(ucsdet_detectAll)) ||
            !bind(d.getName, VETRANO_ICU_SYMBOL(ucsdet_getName)) ||
            !bind(d.getConfidence, VETRANO_ICU_SYMBOL(ucsdet_getConfidence)))
            d.open = nullptr;
        return d;
    }();
    return loaded.open ? &loaded : nullptr;
}

struct DetectorClose {
    void operator()(UCharsetDetector* d) const { detection()->close(d); }
};

// The code pages of the list in the order of ICU's confidence, each with its confidence.
struct Candidate {
    CodePage page;
    int confidence;
};
std::vector<Candidate> candidates(const std::string& words) {
    std::vector<Candidate> out;
    const Detection* icu = detection();
    if (!icu)
        return out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, DetectorClose> detector(icu->open(&status));
    if (U_FAILURE(status))
        return out;
    icu->setText(detector.get(), words.data(), static_cast<int32_t>(words.size()), &status);
    int32_t found = 0;
    const UCharsetMatch** matches = icu->detectAll(detector.get(), &found, &status);
    if (U_FAILURE(status))
        return out;
    for (int32_t i = 0; i < found; ++i) {
        const char* name = icu->getName(matches[i], &status);
        int confidence = icu->getConfidence(matches[i], &status);
        if (U_FAILURE(status))
            break;
        if (auto page = pageNamed(name))
            out.push_back({*page, confidence});
    }
    return out;
}

} // namespace

Decoded decodeDetected(std::string_view bytes) {
    if (isUtf8(bytes))
        return decode(bytes);
    std::string words = foreignWords(bytes);
    Shape shape = shapeOf(bytes);
    bool cyrillic = false;
    for (const auto& c : candidates(words)) {
        if (c.confidence < kConfidentDetection)
            break;
        if (c.page == CodePage::Windows1251) {
            cyrillic = true;
            break;
        }
        // A short Russian name beside Latin letters ("[RU]Вася") looks Latin to ICU, but its
        // words are not shaped so; nor are words of one letter alone, with no Latin word beside.
        if (latinPage(c.page) && (shape.latinRuns == 0 || shape.otherRuns > shape.latinRuns))
            continue;
        // A page that leaves a byte undefined, or reads two byte sequences as one character, is
        // not the config's: its lines would change on their way back.
        if (auto read = readIn(bytes, c.page))
            return std::move(*read);
    }
    // Too short for ICU, but plainly Latin words: Windows-1252, which holds the letters of most.
    if (!cyrillic && shape.otherRuns == 0 && shape.loneRuns == 0 && shape.latinRuns > 0 &&
        shape.latinLetters) {
        if (auto read = readIn(bytes, CodePage::Windows1252))
            return std::move(*read);
    }
    return decode(bytes);
}

} // namespace vetrano::codepage
