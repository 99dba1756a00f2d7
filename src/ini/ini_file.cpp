// INI reading and key-by-key updating.
#include "ini/ini_file.h"

#include "common/files.h"
#include "common/text.h"

#include <algorithm>

namespace vetrano::ini {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A value that would not read back unchanged is put into double quotes, which the reader removes.
std::string storedForm(std::string_view value) {
    std::string v(value);
    for (char& c : v) {
        if (c == '\r' || c == '\n')
            c = ' '; // one value is one line
    }
    bool quoted = v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'');
    if (!v.empty() && (isBlank(v.front()) || isBlank(v.back()) || quoted))
        return '"' + v + '"';
    return v;
}

} // namespace

IniFile::IniFile(std::string path, codepage::CodePage newFile)
    : m_path(std::move(path)), m_codePage(newFile) {
    if (files::tooLarge(m_path, "an INI file")) {
        m_tooLarge = true;
        return;
    }
    auto bytes = files::readAll(m_path);
    if (!bytes || bytes->empty())
        return;
    std::string_view all(*bytes);
    // One decision for the whole file: valid UTF-8 throughout, or Windows-1251 in every line.
    std::string converted;
    if (codepage::isUtf8(all)) {
        m_codePage = codepage::CodePage::Utf8;
        if (all.substr(0, 3) == "\xEF\xBB\xBF") {
            m_byteOrderMark = true;
            all.remove_prefix(3);
        }
    } else {
        m_codePage = codepage::CodePage::Windows1251;
        converted = codepage::fromWindows1251(all);
    }
    // Line ends are the same bytes in both codings, so the raw and the decoded text split alike.
    std::string_view decoded = m_codePage == codepage::CodePage::Utf8 ? all : converted;
    std::size_t start = 0, at = 0;
    while (start < all.size()) {
        std::size_t end = all.find_first_of("\r\n", start);
        std::size_t textEnd = decoded.find_first_of("\r\n", at);
        Line line;
        if (end == std::string_view::npos) {
            line.raw = all.substr(start);
            line.text = decoded.substr(at);
            start = all.size();
        } else {
            line.raw = all.substr(start, end - start);
            line.text = decoded.substr(at, textEnd - at);
            std::size_t len =
                all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n' ? 2 : 1;
            line.ending = all.substr(end, len);
            start = end + len;
            at = textEnd + len;
        }
        classify(line);
        m_lines.push_back(std::move(line));
    }
    rebuildIndex();
}

void IniFile::classify(Line& line) {
    std::string_view t = line.text;
    // Two files joined leave a byte-order mark at the start of a line: it hides nothing.
    if (t.substr(0, 3) == "\xEF\xBB\xBF")
        t.remove_prefix(3);
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    line.name.clear();
    if (!t.empty() && t.front() == '[') {
        line.kind = Kind::Header;
        auto close = t.find(']');
        line.name =
            trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (!t.empty() && t.front() == ';') {
        line.kind = Kind::Comment;
    } else if (auto eq = t.find('='); eq != std::string_view::npos) {
        line.kind = Kind::Key;
        line.name = trim(t.substr(0, eq));
    } else {
        line.kind = Kind::Other;
    }
}

void IniFile::rebuildIndex() {
    m_sections.clear();
    Section* current = nullptr;
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
        if (it->kind == Kind::Header) {
            auto [pos, fresh] = m_sections.try_emplace(text::foldCase(it->name));
            current = fresh ? &pos->second : nullptr; // later duplicates are never read
            if (current)
                current->header = current->lastKey = it;
        } else if (it->kind == Kind::Key && current) {
            current->keys.try_emplace(text::foldCase(it->name), it);
            current->lastKey = it;
        }
    }
}

const IniFile::Section* IniFile::findSection(std::string_view section) const {
    auto it = m_sections.find(text::foldCase(section));
    return it == m_sections.end() ? nullptr : &it->second;
}

const IniFile::Line* IniFile::findKey(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    auto it = s->keys.find(text::foldCase(key));
    return it == s->keys.end() ? nullptr : &*it->second;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const Line* line = findKey(section, key);
    if (!line)
        return std::string(fallback);
    std::string_view t = line->text;
    std::string_view value = trim(t.substr(t.find('=') + 1));
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    int value = 0;
    return text::parseInteger(readString(section, key, ""), value) ? value : fallback;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return findKey(section, key) != nullptr;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    for (const auto& line : m_lines) {
        if (line.kind == Kind::Header)
            names.push_back(line.name);
    }
    return names;
}

IniFile::LineIt IniFile::appendLine(LineIt after, std::string lineText) {
    if (after != m_lines.end() && after->ending.empty())
        after->ending = "\r\n";
    Line line;
    line.text = std::move(lineText);
    line.ending = "\r\n";
    line.dirty = true;
    classify(line);
    auto at = after == m_lines.end() ? m_lines.end() : std::next(after);
    return m_lines.insert(at, std::move(line));
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    m_touched = true;
    std::string stored = storedForm(value);
    auto sit = m_sections.find(text::foldCase(section));
    if (sit == m_sections.end()) {
        auto last = m_lines.empty() ? m_lines.end() : std::prev(m_lines.end());
        auto header = appendLine(last, "[" + std::string(section) + "]");
        sit = m_sections.try_emplace(text::foldCase(section)).first;
        sit->second.header = sit->second.lastKey = header;
    }
    Section& s = sit->second;
    std::string folded = text::foldCase(key);
    if (auto kit = s.keys.find(folded); kit != s.keys.end()) {
        Line& line = *kit->second;
        if (readString(section, key, "") == value)
            return; // it already reads as this value: the line keeps its bytes
        auto eq = line.text.find('=');
        std::size_t keep = eq + 1;
        while (keep < line.text.size() && isBlank(line.text[keep]))
            ++keep;
        line.text = line.text.substr(0, keep) + stored;
        line.ending = "\r\n";
        line.dirty = true;
        return;
    }
    auto it = appendLine(s.lastKey, std::string(key) + "=" + stored);
    s.keys.emplace(folded, it);
    s.lastKey = it;
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section) {
    auto sit = m_sections.find(text::foldCase(section));
    if (sit == m_sections.end())
        return; // nothing to erase: nothing to write
    m_touched = true;
    auto it = sit->second.header;
    it = m_lines.erase(it);
    while (it != m_lines.end() && it->kind != Kind::Header)
        it = it->kind == Kind::Key ? m_lines.erase(it) : std::next(it);
    rebuildIndex();
}

void IniFile::eraseKey(std::string_view section, std::string_view key) {
    auto sit = m_sections.find(text::foldCase(section));
    if (sit == m_sections.end())
        return;
    auto kit = sit->second.keys.find(text::foldCase(key));
    if (kit == sit->second.keys.end())
        return;
    m_touched = true;
    m_lines.erase(kit->second);
    rebuildIndex();
}

std::string IniFile::serialize() const {
    // The file keeps its code page unless a changed line needs a character it lacks.
    auto codePage = m_codePage;
    if (codePage != codepage::CodePage::Utf8) {
        for (const auto& line : m_lines) {
            if (line.dirty && !codepage::encode(line.text, codePage)) {
                codePage = codepage::CodePage::Utf8;
                break;
            }
        }
    }
    auto render = [this](codepage::CodePage page) {
        std::string out = m_byteOrderMark ? "\xEF\xBB\xBF" : "";
        for (const auto& line : m_lines) {
            if (line.dirty || page != m_codePage)
                out += codepage::encode(line.text, page).value_or(line.text);
            else
                out += line.raw;
            out += line.ending;
        }
        return out;
    };
    std::string out = render(codePage);
    // Windows-1251 text whose bytes happen to be valid UTF-8 (such as "Я»") would be read back as
    // UTF-8 and come out garbled: such a file is written in UTF-8.
    if (codePage == codepage::CodePage::Windows1251 &&
        std::any_of(out.begin(), out.end(), [](char c) { return (c & 0x80) != 0; }) &&
        codepage::isUtf8(out))
        out = render(codepage::CodePage::Utf8);
    return out;
}

Status IniFile::commit() {
    if (!m_touched)
        return {};
    if (m_tooLarge)
        return Status::failure(formatMessage("Unable to write to %s", m_path));
    Status status = files::writeAtomically(m_path, serialize());
    if (status)
        m_touched = false;
    return status;
}

} // namespace vetrano::ini
