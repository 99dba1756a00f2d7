// INI text as files made on Windows hold it: read once, updated key by key in memory, written
// back once and atomically by commit(). Lines the updates do not touch keep their bytes.
#pragma once

#include "common/code_page.h"
#include "common/status.h"

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::ini {

// New files of the program's own formats (*.vtr, *.hlc, *.vtrc) are Windows-1251 while every
// character fits, so that the Windows copies players share them with read them.
inline constexpr codepage::CodePage kOwnFormats = codepage::CodePage::Windows1251;

class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as an empty one. `newFile` is the code
    // page a file that does not exist yet (or is empty) is written in: Windows-1251 is taken only
    // while every character fits, UTF-8 otherwise.
    explicit IniFile(std::string path, codepage::CodePage newFile = codepage::CodePage::Utf8);

    const std::string& path() const { return m_path; }
    // The file exists but was too large to read; commit() then refuses to replace it.
    bool tooLarge() const { return m_tooLarge; }

    // Reads. Names match without regard to letter case; the first line holding a key wins.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    // Every section header in file order, duplicates included.
    std::vector<std::string> sections() const;

    // Updates in memory; commit() writes them.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void eraseSection(std::string_view section);
    void eraseKey(std::string_view section, std::string_view key);

    // Writes the file when anything was written since it was read. Failure leaves the file as it
    // was: "Unable to write to <path>".
    Status commit();

    // The bytes commit() would write.
    std::string serialize() const;

private:
    enum class Kind { Header, Key, Comment, Other };
    struct Line {
        std::string raw;    // the bytes as read, without the line end
        std::string ending; // "\r\n", "\r", "\n" or "" (last line without a break)
        std::string text;   // UTF-8
        Kind kind = Kind::Other;
        std::string name;   // section or key name, trimmed
        bool dirty = false; // text changed: write it from `text`
    };
    using LineIt = std::list<Line>::iterator;
    struct Section {
        LineIt header;
        LineIt lastKey;                     // where a new key goes after
        std::map<std::string, LineIt> keys; // folded name -> first line holding it
    };

    static void classify(Line& line);
    void rebuildIndex();
    const Section* findSection(std::string_view section) const;
    const Line* findKey(std::string_view section, std::string_view key) const;
    LineIt appendLine(LineIt after, std::string text);

    std::string m_path;
    std::list<Line> m_lines;
    std::map<std::string, Section> m_sections; // folded name -> first section of that name
    codepage::CodePage m_codePage = codepage::CodePage::Utf8;
    bool m_byteOrderMark = false;
    bool m_touched = false;
    bool m_tooLarge = false;
};

} // namespace vetrano::ini
