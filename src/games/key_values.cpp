// SPDX-License-Identifier: GPL-3.0-or-later
// A forgiving KeyValues reader: what cannot be read is dropped and the rest is kept.
#include "games/key_values.h"

#include "common/text.h"

#include <optional>

namespace vetrano::games {

namespace {

// Deeper nesting than any Steam file has is garbled: it is skipped rather than followed.
constexpr int kMaxDepth = 32;

struct Token {
    enum Kind { String, Open, Close } kind;
    std::string text;
};

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    std::optional<Token> next() {
        while (m_at < m_text.size()) {
            char c = m_text[m_at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
                ++m_at;
            } else if (m_text.compare(m_at, 2, "//") == 0) {
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
            } else if (c == '{' || c == '}') {
                ++m_at;
                return Token{c == '{' ? Token::Open : Token::Close, {}};
            } else if (c == '"') {
                return quoted();
            } else {
                return bare();
            }
        }
        return std::nullopt;
    }

private:
    Token quoted() {
        std::string s;
        ++m_at;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            char c = m_text[m_at++];
            if (c == '\\' && m_at < m_text.size()) {
                char e = m_text[m_at++];
                s += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else {
                s += c;
            }
        }
        ++m_at; // the closing quote, or the end
        return Token{Token::String, std::move(s)};
    }

    Token bare() {
        std::size_t start = m_at;
        while (m_at < m_text.size()) {
            char c = m_text[m_at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '{' || c == '}')
                break;
            ++m_at;
        }
        return Token{Token::String, std::string(m_text.substr(start, m_at - start))};
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

bool isCondition(const std::string& s) {
    return s.size() >= 2 && s.front() == '[' && s.back() == ']';
}

// Skips a block whose opening brace was read, without following its nesting.
void skipBlock(Reader& reader) {
    long open = 1;
    while (open > 0) {
        auto t = reader.next();
        if (!t)
            return;
        open += t->kind == Token::Open ? 1 : t->kind == Token::Close ? -1 : 0;
    }
}

// Reads entries up to the closing brace of this block (or the end of the text). At the top a stray
// closing brace ends nothing.
std::vector<KeyValue> readBlock(Reader& reader, int depth) {
    std::vector<KeyValue> entries;
    std::optional<Token> key;
    while ((key = reader.next())) {
        if (key->kind == Token::Close) {
            if (depth == 0)
                continue;
            break;
        }
        if (key->kind == Token::Open) { // a block without a name
            skipBlock(reader);
            continue;
        }
        if (isCondition(key->text))
            continue;
        auto value = reader.next();
        if (!value || (value->kind == Token::Close && depth > 0))
            break;
        if (value->kind == Token::Close)
            continue;
        KeyValue entry{std::move(key->text), {}, {}, false};
        if (value->kind == Token::Open) {
            entry.block = true;
            if (depth < kMaxDepth)
                entry.children = readBlock(reader, depth + 1);
            else
                skipBlock(reader);
        } else {
            entry.value = std::move(value->text);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

std::vector<KeyValue> parseKeyValues(std::string_view text) {
    Reader reader(text);
    return readBlock(reader, 0);
}

const KeyValue* findKey(const std::vector<KeyValue>& entries, std::string_view key) {
    for (const auto& e : entries) {
        if (text::equalAsciiCase(e.key, key))
            return &e;
    }
    return nullptr;
}

} // namespace vetrano::games
