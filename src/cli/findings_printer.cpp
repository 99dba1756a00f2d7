// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the findings: the translated words are looked up once, and each finding is copied
// into one reused block.
#include "cli/findings_printer.h"

#include "common/translate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace vetrano::cli {

namespace {

// A block of text written out whenever it fills.
class Block {
public:
    explicit Block(std::ostream& out) : m_out(out), m_data(kSize) {}
    ~Block() { flush(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // Room for `size` more bytes, the block written out first if it lacks it.
    char* room(std::size_t size) {
        if (m_used + size > m_data.size()) {
            flush();
            if (size > m_data.size())
                m_data = Bytes(size);
        }
        return m_data.data() + m_used;
    }
    void used(char* end) { m_used = static_cast<std::size_t>(end - m_data.data()); }
    void flush() {
        m_out.write(m_data.data(), static_cast<std::streamsize>(m_used));
        m_used = 0;
    }

private:
    // Bytes left unset until written: a short report touches little of the block.
    class Bytes {
    public:
        explicit Bytes(std::size_t size)
            : m_bytes(std::make_unique_for_overwrite<char[]>(size)), m_size(size) {}
        char* data() { return m_bytes.get(); }
        std::size_t size() const { return m_size; }

    private:
        std::unique_ptr<char[]> m_bytes;
        std::size_t m_size;
    };
    static constexpr std::size_t kSize = 1 << 20;
    std::ostream& m_out;
    Bytes m_data;
    std::size_t m_used = 0;
};

char* put(char* at, std::string_view s) {
    if (!s.empty())
        std::memcpy(at, s.data(), s.size());
    return at + s.size();
}

// What follows "line N: TEXT" for a verdict and a note, kept for the notes met more than once
// of late: most findings share their note with many others, and a note met once is written
// piece by piece.
class Tails {
public:
    explicit Tails(const std::array<std::string_view, config::kVerdicts>& verdicts)
        : m_verdicts(verdicts) {}
    std::size_t size(config::Verdict verdict, std::string_view note) const {
        return kIndent.size() + m_verdicts[static_cast<std::size_t>(verdict)].size() +
               kColon.size() + note.size() + 1;
    }
    // The text after the line, or nothing the first time the slot meets the note.
    std::string_view of(config::Verdict verdict, std::string_view note) {
        auto v = static_cast<std::size_t>(verdict);
        auto key = reinterpret_cast<std::uintptr_t>(note.data());
        Slot& slot = m_slots[(key >> 4 ^ v) % m_slots.size()];
        if (slot.seen && slot.note == note.data() && slot.verdict == v) {
            if (slot.text.empty()) {
                slot.text.assign(kIndent);
                slot.text.append(m_verdicts[v]).append(kColon).append(note).append("\n");
            }
            return slot.text;
        }
        slot.seen = true;
        slot.note = note.data();
        slot.verdict = v;
        slot.text.clear();
        return {};
    }
    char* write(char* at, config::Verdict verdict, std::string_view note) const {
        at = put(at, kIndent);
        at = put(at, m_verdicts[static_cast<std::size_t>(verdict)]);
        at = put(at, kColon);
        at = put(at, note);
        *at++ = '\n';
        return at;
    }

private:
    static constexpr std::string_view kIndent = "\n    ", kColon = ": ";
    struct Slot {
        bool seen = false;
        const char* note = nullptr; // where the note's text is: its notes share it
        std::size_t verdict = 0;
        std::string text;
    };
    const std::array<std::string_view, config::kVerdicts>& m_verdicts;
    std::array<Slot, 256> m_slots;
};

// "line %1: %2" filled with a line's number and text: cut at its two marks once when it holds
// them in that order and no other `%`, as both languages' words do; filled as a pattern else.
class LineHead {
public:
    explicit LineHead(std::string_view text) : m_pattern(text) {
        std::size_t one = text.find("%1"), two = text.find("%2");
        m_cut = one != std::string_view::npos && two != std::string_view::npos && one < two &&
                std::count(text.begin(), text.end(), '%') == 2;
        if (m_cut) {
            m_before = text.substr(0, one);
            m_between = text.substr(one + 2, two - one - 2);
            m_after = text.substr(two + 2);
        }
    }
    std::size_t size(std::string_view number, std::string_view line) const {
        return m_cut ? m_before.size() + number.size() + m_between.size() + line.size() +
                           m_after.size()
                     : m_pattern.filledSize({number, line});
    }
    char* fill(char* at, std::string_view number, std::string_view line) const {
        if (!m_cut)
            return m_pattern.fill(at, {number, line});
        at = put(at, m_before);
        at = put(at, number);
        at = put(at, m_between);
        at = put(at, line);
        return put(at, m_after);
    }

private:
    i18n::Pattern m_pattern;
    bool m_cut = false;
    std::string_view m_before, m_between, m_after;
};

// A line number's digits, counted on from the last one asked for: the findings come in line
// order, most often a line after the last.
class Counter {
public:
    std::string_view at(std::size_t n) {
        char* end = m_digits + sizeof m_digits;
        if (n == m_value + 1 && m_value != 0) {
            char* p = end - 1;
            while (p >= m_first && *p == '9')
                *p-- = '0';
            if (p < m_first)
                *(m_first = p) = '1';
            else
                ++*p;
        } else if (n != m_value || m_value == 0) {
            char buffer[sizeof m_digits];
            auto size = static_cast<std::size_t>(
                std::to_chars(buffer, buffer + sizeof buffer, n).ptr - buffer);
            m_first = end - size;
            std::memcpy(m_first, buffer, size);
        }
        m_value = n;
        return {m_first, static_cast<std::size_t>(end - m_first)};
    }

private:
    char m_digits[24] = {};
    char* m_first = m_digits + sizeof m_digits;
    std::size_t m_value = 0;
};

} // namespace

void printFindings(const std::vector<config::Finding>& findings,
                   const std::vector<std::string_view>& lines, std::ostream& out) {
    const LineHead head(
        i18n::local("Command line", QT_TRANSLATE_NOOP("Command line", "line %1: %2")));
    std::array<std::string_view, config::kVerdicts> verdicts;
    for (std::size_t v = 0; v < config::kVerdicts; ++v)
        verdicts[v] = config::verdictName(static_cast<config::Verdict>(v));
    Tails tails(verdicts);
    Block block(out);
    Counter number;
    for (const auto& f : findings) {
        std::string_view digits = number.at(f.line);
        std::string_view line = lines[f.line - 1];
        std::string_view tail = tails.of(f.verdict, f.note);
        std::size_t size = head.size(digits, line) +
                           (tail.empty() ? tails.size(f.verdict, f.note) : tail.size());
        char* at = head.fill(block.room(size), digits, line);
        block.used(tail.empty() ? tails.write(at, f.verdict, f.note) : put(at, tail));
    }
}

} // namespace vetrano::cli
