// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two stages: the command buffer's split, then the tokenizer's.
#include "config/console_reader.h"

#include "common/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vetrano::config {

namespace {

// The first quote at or after `p`, or `end`: eight bytes at a time, as a quoted argument is
// mostly short (a search would take longer to start than to finish).
const char* closingQuote(const char* p, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x80 * ones;
    for (; end - p >= 8; p += 8) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        x ^= '"' * ones; // a quote's byte becomes 0
        if (std::uint64_t zero = (x - ones) & ~x & highs)
            return p + __builtin_ctzll(zero) / 8;
    }
    while (p != end && *p != '"')
        ++p;
    return p;
}

// How many LFs the text has: sixteen bytes at a time where the machine can.
std::size_t lineFeeds(const char* data, std::size_t size) {
    std::size_t count = 0, at = 0;
#ifdef __SSE2__
    // Each byte of `sums` counts its column's LFs, for at most 255 blocks at a time.
    const __m128i lf = _mm_set1_epi8('\n');
    while (at + 16 <= size) {
        __m128i sums = _mm_setzero_si128();
        for (int blocks = 0; blocks < 255 && at + 16 <= size; ++blocks, at += 16) {
            __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(chunk, lf));
        }
        __m128i total = _mm_sad_epu8(sums, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(total)) +
                 static_cast<std::size_t>(_mm_extract_epi16(total, 4));
    }
#endif
    for (; at < size; ++at)
        count += data[at] == '\n';
    return count;
}
} // namespace

void appendConsoleWords(std::string_view command, std::vector<std::string_view>& words) {
    const char* p = command.data();
    const char* end = p + command.size();
    while (true) {
        while (p != end && isConsoleBlank(*p))
            ++p;
        if (p == end || (*p == '/' && p + 1 != end && p[1] == '/'))
            break;
        if (*p == '"') {
            const char* close = closingQuote(p + 1, end);
            words.emplace_back(p + 1, static_cast<std::size_t>(close - p - 1));
            p = close == end ? end : close + 1;
        } else if (isOwnWordCharacter(*p)) {
            words.emplace_back(p++, 1);
        } else {
            const char* start = p;
            while (p != end && !endsConsoleWord(*p))
                ++p;
            words.emplace_back(start, static_cast<std::size_t>(p - start));
        }
    }
}

std::vector<std::string> consoleWords(std::string_view command) {
    std::vector<std::string_view> views;
    appendConsoleWords(command, views);
    return {views.begin(), views.end()};
}

void ConsoleViews::read(std::string_view text, std::size_t line) {
    std::size_t start = 0;
    bool quoted = false;
    auto finish = [&](std::size_t end) {
        std::string_view piece = text.substr(start, end - start);
        std::size_t first = m_words.size();
        appendConsoleWords(piece, m_words);
        m_commands.push_back({line, piece, first, m_words.size() - first});
    };
    if (text.find(';') == std::string_view::npos) {
        // Without a `;` only the line ends split the text, and quotes change nothing.
        for (std::size_t at; (at = text.find('\n', start)) != std::string_view::npos; ++line) {
            finish(at > start && text[at - 1] == '\r' ? at - 1 : at);
            start = at + 1;
        }
        if (start < text.size())
            finish(text.size());
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a quote, a `;` or an LF changes anything.
        while (i < text.size() && !splitsConsoleText(text[i]))
            ++i;
        if (i == text.size())
            break;
        char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            finish(i);
            start = i + 1;
        } else if (c == '\n') {
            // The CR of a CR LF is a blank to the game; a lone CR ends nothing.
            finish(i > start && text[i - 1] == '\r' ? i - 1 : i);
            start = i + 1;
            quoted = false;
            ++line;
        }
    }
    if (start < text.size())
        finish(text.size());
}

bool ConsoleViews::isOneCommand(std::string_view line) {
    // A `;` is quoted when an odd number of quotes comes before it.
    std::size_t quotes = 0, from = 0;
    for (std::size_t at = line.find(';'); at != std::string_view::npos;
         at = line.find(';', at + 1)) {
        quotes += static_cast<std::size_t>(std::count(line.data() + from, line.data() + at, '"'));
        from = at;
        if (quotes % 2 == 0)
            return false;
    }
    return true;
}

void ConsoleViews::clear() {
    m_commands.clear();
    m_words.clear();
}

void readConsoleText(std::string_view text, std::vector<ConsoleCommand>& commands) {
    thread_local ConsoleViews views;
    views.clear();
    views.read(text);
    commands.resize(views.commands().size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& c = views.commands()[i];
        auto words = views.words(c);
        ConsoleCommand& out = commands[i];
        out.line = c.line;
        out.text.assign(c.text);
        out.words.resize(words.size());
        for (std::size_t w = 0; w < words.size(); ++w)
            out.words[w].assign(words[w]);
    }
}

std::vector<ConsoleCommand> readConsoleText(std::string_view text) {
    std::vector<ConsoleCommand> commands;
    readConsoleText(text, commands);
    return commands;
}

namespace {

// Splits the text into its lines, each given to take(begin, end) in turn; its lone CRs become
// blanks. Returns how many there were. Every CR and LF is met in turn, sixteen bytes at a time
// where the machine can: an LF ends a line (with the CR before it, if any), a CR that no LF
// follows is a blank.
template <class Take> std::size_t splitConsoleLines(std::string& text, Take&& take) {
    char* data = text.data();
    const std::size_t size = text.size();
    std::size_t lone = 0, begin = 0;
    auto meet = [&](std::size_t at) {
        if (data[at] == '\n') {
            take(begin, at > begin && data[at - 1] == '\r' ? at - 1 : at);
            begin = at + 1;
        } else if (at + 1 == size || data[at + 1] != '\n') {
            data[at] = ' '; // a lone CR
            ++lone;
        }
    };
    std::size_t at = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
        for (; hits != 0; hits &= hits - 1)
            meet(at + static_cast<std::size_t>(__builtin_ctz(hits)));
    }
#endif
    for (; at < size; ++at)
        if (data[at] == '\r' || data[at] == '\n')
            meet(at);
    if (begin < size)
        take(begin, size);
    return lone;
}

} // namespace

std::vector<std::string_view> consoleLineViews(std::string& text,
                                               std::size_t* loneCarriageReturns) {
    std::vector<std::string_view> lines;
    lines.reserve(lineFeeds(text.data(), text.size()) + 1);
    const char* data = text.data();
    std::size_t lone = splitConsoleLines(text, [&](std::size_t begin, std::size_t end) {
        lines.emplace_back(data + begin, end - begin);
    });
    if (loneCarriageReturns)
        *loneCarriageReturns = lone;
    return lines;
}

std::vector<std::uint32_t> consoleLineStarts(std::string& text, std::size_t* loneCarriageReturns) {
    std::vector<std::uint32_t> starts;
    starts.reserve(lineFeeds(text.data(), text.size()) + 2);
    std::size_t lone = splitConsoleLines(text, [&](std::size_t begin, std::size_t) {
        starts.push_back(static_cast<std::uint32_t>(begin));
    });
    starts.push_back(static_cast<std::uint32_t>(text.size()));
    if (loneCarriageReturns)
        *loneCarriageReturns = lone;
    return starts;
}

std::vector<std::string> consoleLines(std::string_view text, std::size_t* loneCarriageReturns) {
    std::string copy(text);
    auto views = consoleLineViews(copy, loneCarriageReturns);
    return {views.begin(), views.end()};
}

std::string_view trimConsoleBlanks(std::string_view text) {
    return text::trimEnds(text, isConsoleBlank);
}

} // namespace vetrano::config
