// SPDX-License-Identifier: GPL-3.0-or-later
// INI reading and key-by-key updating.
#include "ini/ini_file.h"
#include "common/translate.h"

#include "common/files.h"
#include "common/large_pages.h"
#include "common/text.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vetrano::ini {

namespace {

constexpr std::string_view kEndings[] = {"", "\n", "\r", "\r\n"};

std::string_view trim(std::string_view s) {
    return text::trimEnds(s, [](char c) { return isBlank(c); }); // inlined, not called through
}

// Two files joined leave a byte-order mark at the start of a line: it hides nothing. Its first
// byte is looked at first, as almost no line starts with it.
void dropMark(std::string_view& t) {
    if (!t.empty() && t[0] == codepage::kByteOrderMark[0] &&
        t.starts_with(codepage::kByteOrderMark))
        t.remove_prefix(codepage::kByteOrderMark.size());
}

// A value that would not read back unchanged is put into double quotes, which the reader removes.
// The file keeps its code page unless a line needs a character it lacks; Windows-1251 text
// whose bytes happen to be valid UTF-8 (such as "Я»") would be read back as UTF-8 and come out
// garbled, so such a file is written in UTF-8 too.
bool readsBackAsWindows1251(const std::string& bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; }) ||
           !codepage::isUtf8(bytes);
}

// The value as written after a key's '=', appended to `out`.
void appendStored(std::string& out, std::string_view value) {
    bool quoted = value.size() >= 2 && value.front() == value.back() &&
                  (value.front() == '"' || value.front() == '\'');
    // A line break becomes a blank, which a quote keeps where it would be trimmed.
    auto blankOrBreak = [](char c) { return isBlank(c) || c == '\r' || c == '\n'; };
    bool quote = !value.empty() && (blankOrBreak(value.front()) || blankOrBreak(value.back()) || quoted);
    if (quote)
        out += '"';
    std::size_t from = out.size();
    out += value;
    // Two scans of the whole value (memchr), not a look-up of each character in a set.
    if (value.find('\r') != std::string_view::npos || value.find('\n') != std::string_view::npos) {
        for (std::size_t i = from; i < out.size(); ++i) {
            if (out[i] == '\r' || out[i] == '\n')
                out[i] = ' '; // one value is one line
        }
    }
    if (quote)
        out += '"';
}

bool beyondAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) & 0x80; });
}

// A key line WORD<N>=VALUE as the program writes it (the word in any letter case, N without a
// leading zero, nothing to trim or unquote): its number and value, read in one pass over its
// bytes; false for any other line, which is read the general way.
bool plainNumbered(std::string_view text, std::string_view word, long& number,
                   std::string_view& value) {
    const std::size_t length = word.size();
    if (text.size() <= length + 1)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (text::asciiLower(text[i]) != text::asciiLower(word[i]))
            return false;
    }
    std::size_t at = length;
    long n = 0;
    while (at < text.size() && at - length <= 9 && text[at] >= '0' && text[at] <= '9')
        n = n * 10 + (text[at++] - '0');
    const std::size_t digits = at - length;
    if (digits == 0 || digits > 9 || (digits > 1 && text[length] == '0') || at == text.size() ||
        text[at] != '=')
        return false;
    value = text.substr(at + 1);
    if (!value.empty() && (isBlank(value.front()) || isBlank(value.back()) ||
                           value.front() == '"' || value.front() == '\''))
        return false;
    number = n;
    return true;
}

// The file's coding as codepage::codingOf finds it. Mapped bytes are looked at a stretch at a
// time, each ending at a line end (so no character is split between two), and let go behind.
codepage::Coding codingOf(const files::FileBytes& bytes) {
    std::string_view all = bytes.view();
    if (!bytes.mapped())
        return codepage::codingOf(all);
    files::PassedBytes passed(bytes);
    for (std::size_t at = 0; at < all.size(); passed.at(at)) {
        std::size_t end = all.find('\n', std::min(all.size(), at + files::PassedBytes::kStretch));
        end = end == std::string_view::npos ? all.size() : end + 1;
        if (!codepage::isUtf8(all.substr(at, end - at)))
            return {codepage::CodePage::Windows1251, false};
        at = end;
    }
    return {codepage::CodePage::Utf8, all.starts_with(codepage::kByteOrderMark)};
}

// The length of the line end that closes text[0, end).
std::size_t endingBefore(std::string_view text, std::size_t begin, std::size_t end) {
    if (end > begin && text[end - 1] == '\n')
        return end - 1 > begin && text[end - 2] == '\r' ? 2 : 1;
    if (end > begin && text[end - 1] == '\r')
        return 1;
    return 0;
}

// Where each line begins, and the end; a break at the very end starts no line. A line ends at
// LF, CR LF or a CR alone.
std::vector<std::uint32_t> lineStarts(std::string_view text, std::size_t from) {
    std::vector<std::uint32_t> starts;
    starts.reserve(text.size() / 24 + 2);
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t i = from;
    while (i < size) {
        starts.push_back(static_cast<std::uint32_t>(i));
        std::size_t end = text::nextLineBreak(data, i, size);
        i = end + (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
    }
    starts.push_back(static_cast<std::uint32_t>(size));
    return starts;
}

// The code of a line end as kEndings lists them, from its bytes (told apart by their first).
std::uint8_t endingCode(std::string_view ending) {
    if (ending.empty())
        return 0;
    return ending.size() == 2 ? 3 : ending[0] == '\r' ? 2 : 1;
}

} // namespace

IniFile::IniFile(std::string path, codepage::CodePage newFile, Holding holding)
    : m_path(std::move(path)), m_codePage(newFile) {
    files::MappedRead read;
    if (holding == Holding::Mapped) {
        read = files::mapFile(m_path);
    } else if (files::PlainRead plain = files::readFile(m_path); plain.bytes) {
        read.bytes.emplace(std::move(*plain.bytes));
    } else {
        read.why = plain.why;
        read.found = plain.found;
    }
    if (!read.bytes) {
        m_tooLarge = read.why == files::Unread::TooLarge;
        m_unreadable = read.found && !m_tooLarge;
        return;
    }
    if (read.bytes->size() == 0)
        return;
    m_bytes = std::move(*read.bytes);
    std::string_view all = m_bytes.view();
    // One decision for the whole file: valid UTF-8 throughout, or Windows-1251 in every line.
    const codepage::Coding coding = codingOf(m_bytes);
    m_codePage = coding.codePage;
    m_byteOrderMark = coding.byteOrderMark;
    std::size_t from = m_byteOrderMark ? codepage::kByteOrderMark.size() : 0;
    if (m_codePage == codepage::CodePage::Windows1251) {
        m_decoded = codepage::fromWindows1251(all);
        m_bytes.letGo(0, all.size());
        // Line ends are the same bytes in both codings, so both split into the same lines.
        m_textStarts = lineStarts(m_decoded, 0);
    }
    // One pass: each line is split off and classified while its bytes are at hand.
    const std::size_t size = all.size();
    memory::reserveLarge(m_starts, size / 24 + 2);
    memory::reserveLarge(m_flags, size / 24 + 1);
    m_sectionList.reserve(16);
    std::uint32_t current = kNone;
    files::PassedBytes passed(m_bytes);
    for (std::size_t at = from; at < size;) {
        passed.at(at);
        auto i = static_cast<std::uint32_t>(m_starts.size());
        m_read = i; // the lines before this one are whole, for the look-ups of earlier headers
        std::size_t end = text::nextLineBreak(all.data(), at, size);
        std::size_t endLength = end + 1 < size && all[end] == '\r' && all[end + 1] == '\n' ? 2
                                : end < size                                               ? 1
                                                                                           : 0;
        // The line's text without its end; a decoded line ends in the same bytes.
        std::string_view line =
            m_textStarts.empty()
                ? all.substr(at, end - at)
                : std::string_view(m_decoded).substr(
                      m_textStarts[i], m_textStarts[i + 1] - m_textStarts[i] - endLength);
        m_starts.push_back(static_cast<std::uint32_t>(at));
        at = end + endLength;
        Kind kind = classify(line);
        m_flags.push_back(
            static_cast<std::uint8_t>(endingCode(all.substr(end, endLength)) |
                                      (static_cast<std::uint8_t>(kind) << kKindShift)));
        if (kind == Kind::Header) {
            current = static_cast<std::uint32_t>(m_sectionList.size());
            m_sectionList.push_back({i, i, kNone, nullptr});
            std::string_view name = nameOf(line, Kind::Header);
            std::uint64_t hash = FoldedIndex::hashOf(name);
            auto sameName = [&](std::uint32_t other) {
                return text::equalFolded(nameOf(textOf(m_sectionList[other].header), Kind::Header),
                                         name);
            };
            std::uint32_t first = m_sections.find(hash, sameName);
            if (first == kNone) {
                m_sections.insert(hash, current);
                m_sectionList[current].lastSame = current;
            } else {
                Section& head = m_sectionList[first];
                m_sectionList[head.lastSame].nextSame = current;
                head.lastSame = current;
            }
        } else if (kind == Kind::Key && current != kNone) {
            m_sectionList[current].lastKey = i;
        }
    }
    m_starts.push_back(static_cast<std::uint32_t>(size));
    auto count = static_cast<std::uint32_t>(m_flags.size());
    m_read = count;
    m_tail = count > 0 ? count - 1 : kNone;
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

std::uint32_t IniFile::first() const {
    return m_firstAdded != kNone ? m_firstAdded : m_read > 0 ? 0 : kNone;
}

std::uint32_t IniFile::nextAdded(std::uint32_t i) const {
    std::uint32_t anchor = i;
    if (i >= m_read) {
        const Added& added = m_added[i - m_read];
        if (added.next != kNone)
            return added.next;
        anchor = added.anchor;
        if (anchor == kNone)
            return m_read > 0 ? 0 : kNone;
    } else if (m_flags[i] & kHasAfter) {
        return m_after.at(i);
    }
    return anchor + 1 < m_read ? anchor + 1 : kNone;
}

void IniFile::setText(std::uint32_t i, std::string text) {
    if (i >= m_read) {
        m_owned[m_added[i - m_read].text] = std::move(text);
    } else if (m_flags[i] & kChanged) {
        m_owned[m_changed.at(i)] = std::move(text);
    } else {
        m_changed[i] = static_cast<std::uint32_t>(m_owned.size());
        m_owned.push_back(std::move(text));
        m_flags[i] |= kChanged;
    }
}

std::string_view IniFile::textOf(std::uint32_t i) const {
    if (i >= m_read)
        return m_owned[m_added[i - m_read].text];
    if (m_flags[i] & kChanged)
        return m_owned[m_changed.at(i)];
    if (m_codePage == codepage::CodePage::Windows1251 && !m_textStarts.empty()) {
        std::string_view all(m_decoded);
        std::size_t end = m_textStarts[i + 1];
        end -= endingBefore(all, m_textStarts[i], end);
        return all.substr(m_textStarts[i], end - m_textStarts[i]);
    }
    return rawOf(i);
}

std::string_view IniFile::rawOf(std::uint32_t i) const {
    std::string_view all = m_bytes.view();
    std::size_t end = m_starts[i + 1];
    // A line's end as read is its flag's, but for the last line, whose end a write may add.
    static constexpr std::uint8_t kLength[] = {0, 1, 1, 2};
    end -= i + 1 < m_read ? kLength[m_flags[i] & kEnding] : endingBefore(all, m_starts[i], end);
    return all.substr(m_starts[i], end - m_starts[i]);
}

IniFile::Kind IniFile::classify(std::string_view t) {
    dropMark(t);
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    if (!t.empty() && t.front() == '[')
        return Kind::Header;
    if (!t.empty() && t.front() == ';')
        return Kind::Comment;
    if (t.find('=') != std::string_view::npos)
        return Kind::Key;
    return Kind::Other;
}

std::string_view IniFile::nameOf(std::string_view t, Kind kind) {
    dropMark(t);
    t = trim(t);
    if (kind == Kind::Header) {
        auto close = t.find(']');
        return trim(
            t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return trim(t.substr(0, t.find('=')));
}

std::uint32_t IniFile::sectionIndex(std::string_view section, std::uint64_t hash) const {
    return m_sections.find(hash, [&](std::uint32_t i) {
        return text::equalFolded(nameOf(textOf(m_sectionList[i].header), Kind::Header), section);
    });
}

const IniFile::Section* IniFile::findSection(std::string_view section) const {
    // Readers ask for one section many times in a row: the last answer is kept.
    if (m_lastSection != kNone && section == m_lastSectionName &&
        !erased(m_sectionList[m_lastSection].header))
        return &m_sectionList[m_lastSection];
    std::uint32_t found = sectionIndex(section, FoldedIndex::hashOf(section));
    if (found == kNone)
        return nullptr;
    m_lastSection = found;
    m_lastSectionName.assign(section);
    return &m_sectionList[found];
}

IniFile::Section* IniFile::findSection(std::string_view section) {
    return const_cast<Section*>(std::as_const(*this).findSection(section));
}

// The first live line of the section holding the key, or kNone.
std::uint32_t IniFile::findKey(const Section& s, std::string_view key) const {
    auto sameKey = [&](std::uint32_t line) {
        return text::equalFolded(nameOf(textOf(line), Kind::Key), key);
    };
    if (s.keys)
        return s.keys->find(key, sameKey);
    std::uint32_t walked = 0;
    for (std::uint32_t i = next(s.header); i != kNone; i = next(i)) {
        if (erased(i))
            continue;
        if (kindOf(i) == Kind::Header || ++walked > kWalkedLines)
            break;
        if (kindOf(i) == Kind::Key && sameKey(i))
            return i;
    }
    if (walked <= kWalkedLines)
        return kNone;
    // A long section: from now on its keys are found through an index.
    auto keys = std::make_unique<KeyIndex>();
    files::PassedBytes passed(m_bytes, s.header < m_read ? m_starts[s.header] : 0);
    forKeyLinesAfter(s.header, [&](std::uint32_t i) {
        if (i < m_read)
            passed.at(m_starts[i]);
        std::string_view name = nameOf(textOf(i), Kind::Key);
        auto same = [&](std::uint32_t other) {
            return text::equalFolded(nameOf(textOf(other), Kind::Key), name);
        };
        if (keys->find(name, same) == kNone) // the first line holding a key wins
            keys->insert(name, i);
        return true;
    });
    const_cast<Section&>(s).keys = std::move(keys);
    return s.keys->find(key, sameKey);
}

std::string_view IniFile::readView(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    const Section* s = findSection(section);
    std::uint32_t line = s ? findKey(*s, key) : kNone;
    return line == kNone ? fallback : valueOf(textOf(line));
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return std::string(readView(section, key, fallback));
}

namespace {} // namespace

long IniFile::numberOf(std::string_view name, std::string_view word) {
    const std::size_t length = word.size();
    if (name.size() <= length)
        return -1;
    // One look at the word's bytes tells both whether they are ASCII and whether they match so;
    // other bytes compare folded.
    unsigned bytes = 0;
    bool same = true;
    for (std::size_t i = 0; i < length; ++i) {
        bytes |= static_cast<unsigned char>(name[i]);
        same = same && text::asciiLower(name[i]) == text::asciiLower(word[i]);
    }
    if ((bytes & 0x80) ? !text::equalFolded(name.substr(0, length), word) : !same)
        return -1;
    return keyNumber(name.substr(length));
}

std::vector<std::string_view> IniFile::readNumbered(std::string_view section, std::string_view word,
                                                    std::size_t first, std::size_t count) const {
    std::vector<std::string_view> values;
    memory::reserveLarge(values, count);
    values.resize(count);
    forEachNumbered(section, word, first, count,
                    [&](std::size_t at, std::string_view value) { values[at] = value; });
    return values;
}

std::string IniFile::takeText() && {
    return m_decoded.empty() ? std::move(m_bytes).take() : std::move(m_decoded);
}

std::uint32_t IniFile::offsetOf(std::string_view value) const {
    std::string_view text = m_decoded.empty() ? m_bytes.view() : std::string_view(m_decoded);
    if (value.empty() || value.data() < text.data() || value.data() > text.data() + text.size())
        return 0;
    return static_cast<std::uint32_t>(value.data() - text.data());
}

std::string_view IniFile::keyNameOf(std::string_view t) {
    dropMark(t);
    return trim(t);
}

std::string_view IniFile::valueOf(std::string_view t) {
    return valueAfter(t.substr(t.find('=') + 1));
}

std::string_view IniFile::valueAfter(std::string_view t) {
    std::string_view value = trim(t);
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    return value;
}

int IniFile::integerOf(std::string_view value, int fallback) {
    return text::parseInteger(value).value_or(fallback);
}

bool IniFile::flagOf(std::string_view value, bool fallback) {
    return integerOf(value, fallback ? 1 : 0) != 0;
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    return integerOf(readView(section, key, ""), fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    return flagOf(readView(section, key, ""), fallback);
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    return s && findKey(*s, key) != kNone;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    for (std::uint32_t i = first(); i != kNone; i = next(i)) {
        if (!erased(i) && kindOf(i) == Kind::Header)
            names.emplace_back(nameOf(textOf(i), Kind::Header));
    }
    return names;
}

std::uint32_t IniFile::appendLine(std::uint32_t after, std::string lineText) {
    auto index = static_cast<std::uint32_t>(m_read + m_added.size());
    Kind kind = classify(lineText);
    Added line{after, kNone, static_cast<std::uint32_t>(m_owned.size())};
    m_owned.push_back(std::move(lineText));
    if (after == kNone) { // the file's first line
        line.next = m_firstAdded;
        m_firstAdded = index;
    } else {
        if ((m_flags[after] & kEnding) == 0)
            m_flags[after] |= 3;
        if (after >= m_read) {
            Added& previous = m_added[after - m_read];
            line.anchor = previous.anchor;
            line.next = previous.next;
            previous.next = index;
        } else {
            if (m_flags[after] & kHasAfter)
                line.next = m_after.at(after);
            m_after[after] = index;
            m_flags[after] |= kHasAfter;
        }
    }
    m_added.push_back(line);
    m_flags.push_back(
        static_cast<std::uint8_t>(3 | (static_cast<std::uint8_t>(kind) << kKindShift)));
    if (next(index) == kNone)
        m_tail = index;
    return index;
}

IniFile::Section& IniFile::sectionFor(std::string_view section) {
    if (Section* s = findSection(section))
        return *s;
    std::uint32_t header = appendLine(m_tail, "[" + std::string(section) + "]");
    auto index = static_cast<std::uint32_t>(m_sectionList.size());
    m_sectionList.push_back({header, header, kNone, nullptr});
    m_sections.insert(FoldedIndex::hashOf(section), index);
    m_lastSection = kNone;
    return m_sectionList.back();
}

void IniFile::writeValue(Section& s, std::uint32_t found, std::string_view key,
                         std::string_view value) {
    if (found != kNone) {
        std::string_view t = textOf(found);
        if (valueOf(t) == value)
            return; // it already reads as this value: the line keeps its bytes
        std::size_t keep = t.find('=') + 1;
        while (keep < t.size() && isBlank(t[keep]))
            ++keep;
        std::string line(t.substr(0, keep));
        appendStored(line, value);
        setText(found, std::move(line));
        m_flags[found] = static_cast<std::uint8_t>((m_flags[found] & ~kEnding) | 3);
        return;
    }
    std::uint32_t added = appendLine(s.lastKey, keyLine(key, value));
    s.lastKey = added;
    if (s.keys)
        s.keys->insert(key, added); // the key was not there before
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    m_touched = true;
    Section& s = sectionFor(section);
    writeValue(s, findKey(s, key), key, value);
}

void IniFile::writeNumbered(std::string_view section, std::string_view word, std::size_t count,
                            const std::function<std::string_view(std::size_t)>& valueAt) {
    if (count == 0)
        return;
    m_touched = true;
    Section& s = sectionFor(section);
    // The first line of each key WORD1 .. WORDcount, found in one walk of the section. A name
    // beyond ASCII may fold into one of them: then each key is looked up as writeString does.
    std::vector<std::uint32_t> found(count, kNone);
    bool walked = true;
    forKeyLinesAfter(s.header, [&](std::uint32_t i) {
        std::string_view name = nameOf(textOf(i), Kind::Key);
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) & 0x80; })) {
            walked = false;
            return false;
        }
        long n = numberOf(name, word);
        if (n >= 1 && static_cast<std::size_t>(n) <= count &&
            found[static_cast<std::size_t>(n) - 1] == kNone)
            found[static_cast<std::size_t>(n) - 1] = i;
        return true;
    });
    std::string key(word);
    for (std::size_t n = 0; n < count; ++n) {
        if (walked && found[n] != kNone) {
            writeValue(s, found[n], {}, valueAt(n)); // a key found needs no name
            continue;
        }
        key.resize(word.size());
        key += std::to_string(n + 1);
        writeValue(s, walked ? kNone : findKey(s, key), key, valueAt(n));
    }
}

void IniFile::replaceNumbered(std::string_view section, std::string_view word, std::size_t count,
                              const std::function<std::string_view(std::size_t)>& valueAt) {
    if (count == 0) {
        eraseNumberedFrom(section, word, 1); // a write of no keys touches nothing
        return;
    }
    m_touched = true;
    Section& s = sectionFor(section);
    // Each line is settled as the walk meets it: the first line of a key WORD1 .. WORDcount,
    // found as writeString finds it (letters folded), takes its value; a line that
    // eraseNumberedFrom would erase goes. The keys not met are added in turn afterwards.
    std::vector<bool> written(count, false);
    bool erasedAny = false;
    files::PassedBytes passed(m_bytes, s.header < m_read ? m_starts[s.header] : 0);
    forKeyLinesAfter(s.header, [&](std::uint32_t i) {
        if (i < m_read)
            passed.at(m_starts[i]);
        std::string_view text = textOf(i), old;
        long number = -1;
        long key = -1;
        if (plainNumbered(text, word, number, old)) {
            key = number;
        } else {
            std::size_t eq = text.find('=');
            std::string_view name = keyNameOf(text.substr(0, eq));
            number = key = numberOf(name, word);
            if (beyondAscii(name)) { // the long s folds into "s", the Kelvin sign into "k"
                std::string folded = text::foldCase(name);
                key = beyondAscii(folded) ? -1 : numberOf(folded, word);
            }
            old = valueAfter(text.substr(eq + 1));
        }
        if (key >= 1 && static_cast<std::size_t>(key) <= count &&
            !written[static_cast<std::size_t>(key) - 1]) {
            written[static_cast<std::size_t>(key) - 1] = true;
            std::string_view value = valueAt(static_cast<std::size_t>(key) - 1);
            if (old != value)
                writeValue(s, i, {}, value);
        }
        if (number >= 0 && static_cast<std::size_t>(number) > count) {
            m_flags[i] |= kErased;
            erasedAny = true;
        }
        return true;
    });
    std::string key(word);
    for (std::size_t n = 0; n < count; ++n) {
        if (written[n])
            continue;
        key.resize(word.size());
        key += std::to_string(n + 1);
        writeValue(s, kNone, key, valueAt(n));
    }
    if (erasedAny)
        s.keys.reset(); // built again on the next look-up, without the erased lines
    s.lastKey = s.header;
    forKeyLinesAfter(s.header, [&](std::uint32_t i) {
        s.lastKey = i;
        return true;
    });
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section) {
    std::uint64_t hash = FoldedIndex::hashOf(section);
    std::uint32_t index = sectionIndex(section, hash);
    if (index == kNone)
        return; // nothing to erase: nothing to write
    m_touched = true;
    Section& s = m_sectionList[index];
    m_flags[s.header] |= kErased;
    forKeyLinesAfter(s.header, [&](std::uint32_t i) {
        m_flags[i] |= kErased; // comments and other lines stay
        return true;
    });
    s.keys.reset();
    m_lastSection = kNone;
    // The next section of that name is the one read from now on.
    std::uint32_t following = s.nextSame;
    while (following != kNone && erased(m_sectionList[following].header))
        following = m_sectionList[following].nextSame;
    m_sections.replace(hash, index, following);
}

void IniFile::eraseKey(std::string_view section, std::string_view key) {
    Section* s = findSection(section);
    std::uint32_t found = s ? findKey(*s, key) : kNone;
    if (found == kNone)
        return;
    m_touched = true;
    m_flags[found] |= kErased;
    if (s->keys) {
        // A later line holding the same key is read from now on.
        std::uint32_t later = kNone;
        forKeyLinesAfter(found, [&](std::uint32_t i) {
            if (text::equalFolded(nameOf(textOf(i), Kind::Key), key))
                later = i;
            return later == kNone;
        });
        s->keys->replace(key, found, later);
    }
    if (s->lastKey == found) {
        s->lastKey = s->header;
        forKeyLinesAfter(s->header, [&](std::uint32_t i) {
            s->lastKey = i;
            return true;
        });
    }
}

void IniFile::eraseNumberedFrom(std::string_view section, std::string_view word,
                                std::size_t first) {
    Section* s = findSection(section);
    if (!s)
        return;
    bool any = false;
    s->lastKey = s->header;
    forKeyLinesAfter(s->header, [&](std::uint32_t i) {
        std::string_view text = textOf(i);
        long n = numberOf(keyNameOf(text.substr(0, text.find('='))), word);
        if (n >= 0 && static_cast<std::size_t>(n) >= first) {
            m_flags[i] |= kErased;
            any = true;
        } else {
            s->lastKey = i;
        }
        return true;
    });
    if (!any)
        return;
    m_touched = true;
    s->keys.reset(); // built again on the next look-up, without the erased lines
}

bool IniFile::render(codepage::CodePage page, ByteSink& out) const {
    // Windows-1251 bytes that are valid UTF-8 throughout would be read back as UTF-8. Every
    // piece ends at a line end or at the end, so no character is split between two of them.
    const bool checked = page == codepage::CodePage::Windows1251;
    bool beyond = false, utf8 = true;
    auto put = [&](std::string_view piece) {
        if (checked && utf8 && beyondAscii(piece)) {
            beyond = true;
            utf8 = codepage::isUtf8(piece);
        }
        out.append(piece);
    };
    if (m_byteOrderMark)
        put(codepage::kByteOrderMark);
    const bool asRead = page == m_codePage;
    // Bytes [runFrom, runTo) of the file: lines as read, with their line ends, not yet given.
    std::uint32_t runFrom = 0, runTo = 0;
    files::PassedBytes passed(m_bytes);
    auto flush = [&] {
        if (runTo > runFrom) {
            put(m_bytes.view().substr(runFrom, runTo - runFrom));
            passed.at(runTo);
        }
        runFrom = runTo = 0;
    };
    codepage::Windows1251Encoder encoder;
    std::string encoded;
    for (std::uint32_t i = first(); i != kNone; i = next(i)) {
        if (erased(i))
            continue;
        bool original = i < m_read && !(m_flags[i] & kChanged);
        // A line read, but the last (whose end a write may add), ends as it was read.
        if (original && asRead && i + 1 < m_read) {
            if (m_starts[i] != runTo) {
                flush();
                runFrom = m_starts[i];
            }
            runTo = m_starts[i + 1];
            // Mapped bytes go a stretch at a time, each let go once given.
            if (m_bytes.mapped() && runTo - runFrom >= files::PassedBytes::kStretch)
                flush();
            continue;
        }
        flush();
        if (original && asRead) {
            put(rawOf(i));
        } else if (page == codepage::CodePage::Utf8) {
            put(textOf(i));
        } else {
            encoded.clear();
            if (!encoder.append(textOf(i), encoded))
                return false;
            put(encoded);
        }
        put(kEndings[m_flags[i] & kEnding]);
    }
    flush();
    return !checked || !beyond || !utf8;
}

void IniFile::serializeTo(ByteSink& out) const {
    if (m_codePage == codepage::CodePage::Windows1251) {
        if (render(codepage::CodePage::Windows1251, out))
            return;
        out.restart();
    }
    render(codepage::CodePage::Utf8, out);
}

std::string IniFile::serialize() const {
    std::string out;
    out.reserve(m_bytes.size() + 64);
    StringSink sink(out);
    serializeTo(sink);
    return out;
}

std::string IniFile::keyLine(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 3);
    appendKeyLine(line, key, value);
    return line;
}

void IniFile::appendKeyLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += '=';
    appendStored(out, value);
}

std::string IniFile::encodeNewFile(std::string utf8, codepage::CodePage newFile) {
    // ASCII is the same bytes in both, and text that is no UTF-8 is kept as it is.
    if (newFile != codepage::CodePage::Windows1251 || readsBackAsWindows1251(utf8))
        return utf8;
    std::string out;
    codepage::Windows1251Encoder encoder;
    if (encoder.append(utf8, out) && readsBackAsWindows1251(out))
        return out;
    return utf8;
}

Status IniFile::commit(const std::string& inside) {
    if (!m_touched)
        return {};
    Status status = writeOut(m_path, inside);
    if (status)
        m_touched = false;
    return status;
}

Status IniFile::saveAs(const std::string& path) { return writeOut(path, {}); }

Status IniFile::writeOut(const std::string& path, const std::string& inside) const {
    // A file that was there but not read would lose every line the updates do not touch.
    if (m_tooLarge || m_unreadable)
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to write to %1"), {path}));
    // Mapped bytes the file no longer backs (cut short, or changed, while held) may mix old bytes
    // with new ones or zeros: the write, made to its end, is dropped.
    struct NotIntact {};
    try {
        return files::writeAtomically(
            path,
            [this](ByteSink& out) {
                serializeTo(out);
                if (!m_bytes.intact())
                    throw NotIntact{};
            },
            inside);
    } catch (const NotIntact&) {
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {m_path}));
    }
}

} // namespace vetrano::ini
