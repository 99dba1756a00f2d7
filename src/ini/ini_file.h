// SPDX-License-Identifier: GPL-3.0-or-later
// INI text as files made on Windows hold it: read once, updated key by key in memory, written
// back once and atomically by commit(). Lines the updates do not touch keep their bytes.
//
// The file is held as its bytes (and, for a Windows-1251 file, its text converted once) with a
// few numbers per line; sections are found by a hash of their folded names and keys by a walk of
// their section, or an index of their own once a section is long (kept in step with every
// write and erase). So memory stays near the file's size and a look-up costs the same in a file
// of ten lines or of a million.
#pragma once

#include "common/byte_sink.h"
#include "common/code_page.h"
#include "common/file_bytes.h"
#include "common/status.h"
#include "ini/folded_index.h"
#include "ini/key_index.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vetrano::ini {

// New files of the program's own formats (*.vtr, *.hlc, *.vtrc) are Windows-1251 while every
// character fits, so that the Windows copies players share them with read them.
inline constexpr codepage::CodePage kOwnFormats = codepage::CodePage::Windows1251;

// The blanks trimmed around a name or a value.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v'; }

class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as an empty one. `newFile` is the code
    // page a file that does not exist yet (or is empty) is written in: Windows-1251 is taken only
    // while every character fits, UTF-8 otherwise.
    //
    // Its bytes are read into memory, or with `Holding::Mapped` mapped from the file and let go
    // behind each walk through them: for a large file read and saved over at once. A save of a
    // mapped file that another program cut short or changed meanwhile is refused: "Unable to read
    // <path>", nothing written.
    enum class Holding { Read, Mapped };
    explicit IniFile(std::string path, codepage::CodePage newFile = codepage::CodePage::Utf8,
                     Holding holding = Holding::Read);
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // A section with more lines than this gets an index of its keys on its first look-up: a
    // walk is cheaper only over a few lines.
    static constexpr std::uint32_t kWalkedLines = 8;

    const std::string& path() const { return m_path; }
    // The file exists but was too large to read; commit() then refuses to replace it.
    bool tooLarge() const { return m_tooLarge; }
    // Something other than a file that reads is there: a folder, a device, a file this user may
    // not read. It reads as an empty file, and commit() refuses to replace it.
    bool unreadable() const { return m_unreadable; }
    // Nothing read and nothing written yet: a missing file, or one of no bytes at all. Such a
    // file writes what a new file holds.
    bool empty() const { return m_flags.empty() && !m_byteOrderMark && !m_tooLarge; }
    // The number of bytes read from the file.
    std::size_t byteCount() const { return m_bytes.size(); }

    // Reads. Names match without regard to letter case; the first line holding a key wins.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // The same as a view into the file's text, valid until a write.
    std::string_view readView(std::string_view section, std::string_view key,
                              std::string_view fallback) const;
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    // A value read (readView's, an empty one for a missing key) as readInteger and readBool
    // take it.
    static int integerOf(std::string_view value, int fallback);
    static bool flagOf(std::string_view value, bool fallback);
    bool hasKey(std::string_view section, std::string_view key) const;
    // Every key line of a section in file order, as (name, value) read as readString reads
    // them; later lines of a key that appears twice too. One walk, no look-up per key.
    template <class F> void forEachKey(std::string_view section, F&& visit) const {
        const Section* s = findSection(section);
        if (!s)
            return;
        forKeyLinesAfter(s->header, [&](std::uint32_t line) {
            std::string_view text = textOf(line);
            std::size_t eq = text.find('=');
            visit(keyNameOf(text.substr(0, eq)), valueAfter(text.substr(eq + 1)));
            return true;
        });
    }
    // The values of the keys WORD<first> .. WORD<first+count-1> of a section (letter case aside,
    // the number as the program writes it), in one walk; a missing key gives an empty value, and
    // the first line holding a key wins, as readString finds. The views last until a write.
    std::vector<std::string_view> readNumbered(std::string_view section, std::string_view word,
                                               std::size_t first, std::size_t count) const;
    // The same, each value given to visit(index, value) as it is found, index counting from 0 at
    // WORD<first>; no list is made.
    template <class F>
    void forEachNumbered(std::string_view section, std::string_view word, std::size_t first,
                         std::size_t count, F&& visit) const {
        std::vector<bool> seen(count, false);
        forEachKey(section, [&](std::string_view name, std::string_view value) {
            long n = numberOf(name, word);
            if (n < static_cast<long>(first))
                return;
            auto at = static_cast<std::size_t>(n) - first;
            if (at >= count || seen[at])
                return;
            seen[at] = true;
            visit(at, value);
        });
    }
    // Every section name in file order, duplicates included, without a list of its own.
    template <class F> void forEachSection(F&& visit) const {
        for (std::uint32_t i = first(); i != kNone; i = next(i)) {
            if (!erased(i) && kindOf(i) == Kind::Header)
                visit(nameOf(textOf(i), Kind::Header));
        }
    }
    // Every section header in file order, duplicates included.
    std::vector<std::string> sections() const;

    // Updates in memory; commit() writes them.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    // Writes the keys WORD1 .. WORDcount (WORD in ASCII, without a digit at its end) to the
    // values `valueAt(0)` ..., as writeString of each in turn does, in one walk of the section.
    void writeNumbered(std::string_view section, std::string_view word, std::size_t count,
                       const std::function<std::string_view(std::size_t)>& valueAt);
    // writeNumbered, then eraseNumberedFrom(section, word, count + 1), in one walk of the
    // section: a list saved over a longer one leaves no tail behind.
    void replaceNumbered(std::string_view section, std::string_view word, std::size_t count,
                         const std::function<std::string_view(std::size_t)>& valueAt);
    void eraseSection(std::string_view section);
    void eraseKey(std::string_view section, std::string_view key);
    // Erases the keys WORD<N> of a section (letter case aside, N as the program writes it) from
    // N = first on, in one walk: a shorter list saved over a longer one leaves no tail behind.
    void eraseNumberedFrom(std::string_view section, std::string_view word, std::size_t first);

    // Writes the file when anything was written since it was read (or since the last commit).
    // Failure leaves the file as it was: "Unable to write to <path>". With `inside`, the write
    // refuses a link out of that folder, as files::writeAtomically does.
    Status commit(const std::string& inside = {});
    // Writes the whole text to the path now, whether or not anything changed.
    Status saveAs(const std::string& path);

    // The bytes commit() would write.
    std::string serialize() const;
    // The same given to `out` a piece at a time; lines kept as read go in runs.
    void serializeTo(ByteSink& out) const;

    // The line a key of that value is written as: values that would lose their outer blanks or
    // quotes when read are quoted, line breaks become blanks.
    static std::string keyLine(std::string_view key, std::string_view value);
    // The same line appended to `out`.
    static void appendKeyLine(std::string& out, std::string_view key, std::string_view value);
    // A new file's text in the code page commit() would write it in, for a file that did not
    // exist: Windows-1251 (with `newFile` so) while every character fits, UTF-8 otherwise.
    static std::string encodeNewFile(std::string utf8, codepage::CodePage newFile);

    // The text the reads' views point into (the bytes, or a Windows-1251 file's decoded text),
    // given up by a file that is read no more: views into it stay valid.
    std::string takeText() &&;
    // Where a view of a read value lies in that text: its offset, or 0 for an empty view.
    std::uint32_t offsetOf(std::string_view value) const;

private:
    enum class Kind : std::uint8_t { Header, Key, Comment, Other };
    static constexpr std::uint32_t kNone = UINT32_MAX;
    // One byte a line: its line end (0 none, 1 "\n", 2 "\r", 3 "\r\n"), its kind, whether it
    // is erased, whether its text was changed, whether lines were added after it.
    enum Flag : std::uint8_t {
        kEnding = 3,
        kKindShift = 2,
        kKind = 3 << 2,
        kErased = 16,
        kChanged = 32,
        kHasAfter = 64
    };
    // A line added after the file was read: its text, and its place in the chain of lines added
    // after one line of the file (its anchor; kNone: before the first line).
    struct Added {
        std::uint32_t anchor;
        std::uint32_t next; // the next added line of the same chain
        std::uint32_t text; // index into m_owned
    };
    struct Section {
        std::uint32_t header;
        std::uint32_t lastKey;             // where a new key goes after
        std::uint32_t nextSame = kNone;    // the next section of the same name, in file order
        std::unique_ptr<KeyIndex> keys;    // folded key -> first line, for long sections
        // While the file is read, the first section of a name keeps the last one so far.
        std::uint32_t lastSame = kNone;
    };

    std::string_view textOf(std::uint32_t line) const;
    std::string_view rawOf(std::uint32_t line) const;
    std::uint32_t first() const;
    // The following line in file order; most lines are followed by the next line read.
    std::uint32_t next(std::uint32_t line) const {
        if (line < m_read && !(m_flags[line] & kHasAfter))
            return line + 1 < m_read ? line + 1 : kNone;
        return nextAdded(line);
    }
    std::uint32_t nextAdded(std::uint32_t line) const;
    Kind kindOf(std::uint32_t line) const { return Kind((m_flags[line] & kKind) >> kKindShift); }
    bool erased(std::uint32_t line) const { return m_flags[line] & kErased; }
    // Each live key line after `line` up to the next section header, in file order, given to
    // visit(line); the walk stops early when visit returns false.
    template <class F> void forKeyLinesAfter(std::uint32_t line, F&& visit) const {
        for (std::uint32_t i = next(line); i != kNone; i = next(i)) {
            if (erased(i))
                continue;
            if (kindOf(i) == Kind::Header)
                return;
            if (kindOf(i) == Kind::Key && !visit(i))
                return;
        }
    }
    void setText(std::uint32_t line, std::string text);
    // The file in that code page into `out`; false, part written, when a line holds a character
    // it lacks or when Windows-1251 bytes would read back as UTF-8.
    bool render(codepage::CodePage page, ByteSink& out) const;
    // commit() and saveAs(): the whole text to `path`, unless the file could not be read whole.
    Status writeOut(const std::string& path, const std::string& inside) const;
    static Kind classify(std::string_view text);
    static std::string_view nameOf(std::string_view text, Kind kind);
    static std::string_view valueOf(std::string_view text);
    // The number N of a key named WORD + N (letter case aside, N without sign or leading zero),
    // or -1.
    static long numberOf(std::string_view name, std::string_view word);
    // The same for a key line already split at its first '=': the name before, the value after.
    static std::string_view keyNameOf(std::string_view beforeEquals);
    static std::string_view valueAfter(std::string_view afterEquals);
    Section* findSection(std::string_view section);
    // The section, made at the end of the file when it is not there.
    Section& sectionFor(std::string_view section);
    // Writes the key's value on the line found holding it, or on a new line when none does.
    void writeValue(Section& s, std::uint32_t found, std::string_view key, std::string_view value);
    const Section* findSection(std::string_view section) const;
    std::uint32_t findKey(const Section& s, std::string_view key) const;
    std::uint32_t appendLine(std::uint32_t after, std::string text);
    std::uint32_t sectionIndex(std::string_view section, std::uint64_t hash) const;

    std::string m_path;
    files::FileBytes m_bytes;                // the file as read, byte-order mark included
    std::string m_decoded;                   // a Windows-1251 file's text; empty for UTF-8
    std::vector<std::uint32_t> m_starts;     // where each line read begins (raw), and the end
    std::vector<std::uint32_t> m_textStarts; // the same in m_decoded
    std::uint32_t m_read = 0;                // lines read: their numbers come first
    std::vector<std::uint8_t> m_flags;       // every line's flags, read and added
    std::vector<Added> m_added;              // line m_read + k is m_added[k]
    std::vector<std::string> m_owned;        // texts of added and changed lines
    std::unordered_map<std::uint32_t, std::uint32_t> m_changed; // line read -> its new text
    std::unordered_map<std::uint32_t, std::uint32_t> m_after;   // line read -> first added after
    std::uint32_t m_firstAdded = kNone; // lines added before the first line read
    std::uint32_t m_tail = kNone;
    std::vector<Section> m_sectionList;
    FoldedIndex m_sections; // folded name -> the first live section of that name
    mutable std::uint32_t m_lastSection = kNone; // the section found last, by the name asked
    mutable std::string m_lastSectionName;
    codepage::CodePage m_codePage = codepage::CodePage::Utf8;
    bool m_byteOrderMark = false;
    bool m_touched = false;
    bool m_tooLarge = false;
    bool m_unreadable = false;
};

} // namespace vetrano::ini
