// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the findings: the translated words are looked up once, and each finding is copied
// into one reused block.
#include "cli/findings_printer.h"

#include "common/translate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>

namespace vetrano::cli {

namespace {

// A translated pattern cut at its %1 and %2, as i18n::appendFilled fills it with two arguments.
struct Piece {
    std::string_view text;
    int argument = -1; // 0 for %1, 1 for %2, after the text
};

std::vector<Piece> cutPattern(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t plain = 0;
    for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 1)) {
        if (i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            pieces.push_back({text.substr(plain, i - plain), text[i + 1] - '1'});
            plain = ++i + 1;
        }
    }
    pieces.push_back({text.substr(plain)});
    return pieces;
}

constexpr std::size_t kVerdicts = static_cast<std::size_t>(config::Verdict::Loop) + 1;

// A block of text written out whenever it fills.
class Block {
public:
    explicit Block(std::ostream& out) : m_out(out), m_data(kSize, '\0') {}
    ~Block() { flush(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // Room for `size` more bytes, the block written out first if it lacks it.
    char* room(std::size_t size) {
        if (m_used + size > m_data.size()) {
            flush();
            if (size > m_data.size())
                m_data.resize(size);
        }
        return m_data.data() + m_used;
    }
    void used(char* end) { m_used = static_cast<std::size_t>(end - m_data.data()); }
    void flush() {
        m_out.write(m_data.data(), static_cast<std::streamsize>(m_used));
        m_used = 0;
    }

private:
    static constexpr std::size_t kSize = 1 << 20;
    std::ostream& m_out;
    std::string m_data;
    std::size_t m_used = 0;
};

char* put(char* at, std::string_view s) {
    std::memcpy(at, s.data(), s.size());
    return at + s.size();
}

} // namespace

void printFindings(const std::vector<config::Finding>& findings,
                   const std::vector<std::string_view>& lines, std::ostream& out) {
    const auto pieces = cutPattern(
        i18n::local("Command line", QT_TRANSLATE_NOOP("Command line", "line %1: %2")));
    std::size_t fixed = 0;
    for (const auto& p : pieces)
        fixed += p.text.size();
    std::array<std::string_view, kVerdicts> verdicts;
    for (std::size_t v = 0; v < kVerdicts; ++v)
        verdicts[v] = config::verdictName(static_cast<config::Verdict>(v));
    constexpr std::string_view kIndent = "\n    ", kColon = ": ";
    Block block(out);
    for (const auto& f : findings) {
        char number[24];
        auto digits = std::to_chars(number, number + sizeof number, f.line).ptr;
        const std::string_view arguments[2] = {
            {number, static_cast<std::size_t>(digits - number)}, lines[f.line - 1]};
        std::string_view verdict = verdicts[static_cast<std::size_t>(f.verdict)];
        const std::string& note = f.note;
        std::size_t size = fixed + 2 * (arguments[0].size() + arguments[1].size()) +
                           kIndent.size() + verdict.size() + kColon.size() + note.size() + 1;
        char* at = block.room(size);
        for (const auto& p : pieces) {
            at = put(at, p.text);
            if (p.argument >= 0)
                at = put(at, arguments[p.argument]);
        }
        at = put(at, kIndent);
        at = put(at, verdict);
        at = put(at, kColon);
        at = put(at, note);
        *at++ = '\n';
        block.used(at);
    }
}

} // namespace vetrano::cli
