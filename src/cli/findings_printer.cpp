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
    const i18n::Pattern lineOf(
        i18n::local("Command line", QT_TRANSLATE_NOOP("Command line", "line %1: %2")));
    std::array<std::string_view, kVerdicts> verdicts;
    for (std::size_t v = 0; v < kVerdicts; ++v)
        verdicts[v] = config::verdictName(static_cast<config::Verdict>(v));
    constexpr std::string_view kIndent = "\n    ", kColon = ": ";
    Block block(out);
    for (const auto& f : findings) {
        char digits[24];
        std::string_view number(digits, static_cast<std::size_t>(
                                            std::to_chars(digits, digits + sizeof digits, f.line).ptr -
                                            digits));
        std::string_view verdict = verdicts[static_cast<std::size_t>(f.verdict)];
        const std::string& note = f.note;
        std::size_t size = lineOf.filledSize({number, lines[f.line - 1]}) + kIndent.size() +
                           verdict.size() + kColon.size() + note.size() + 1;
        char* at = lineOf.fill(block.room(size), {number, lines[f.line - 1]});
        at = put(at, kIndent);
        at = put(at, verdict);
        at = put(at, kColon);
        at = put(at, note);
        *at++ = '\n';
        block.used(at);
    }
}

} // namespace vetrano::cli
