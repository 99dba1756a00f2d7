// SPDX-License-Identifier: GPL-3.0-or-later
// Language choice and the core's table of translations.
#include "common/translate.h"

#include "common/translation_table.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace vetrano::i18n {

namespace {

// Set at start; a library read ahead on its own thread may ask for it meanwhile.
std::atomic<Language> g_language = Language::English;

} // namespace

Language languageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return std::string_view(value).substr(0, 2) == "ru" ? Language::Russian
                                                                : Language::English;
    }
    return Language::English;
}

std::optional<Language> parseLanguage(std::string_view name) {
    if (name == "ru")
        return Language::Russian;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

std::string_view languageName(Language language) {
    return language == Language::Russian ? "ru" : "en";
}

void setLanguage(Language language) { g_language = language; }
Language language() { return g_language; }

namespace {

// The last texts looked up, by where they are stored: a table's text is asked for again and
// again (a note per finding). Each thread keeps its own; a hit is checked against the entry.
struct Remembered {
    const char* scope = nullptr;
    const char* text = nullptr;
    Language language = Language::English;
    const Entry* entry = nullptr;
};

} // namespace

std::string_view local(std::string_view scope, std::string_view text) {
    Language language = g_language.load();
    thread_local Remembered remembered[64];
    Remembered& slot =
        remembered[(reinterpret_cast<std::uintptr_t>(text.data()) >> 3 ^ text.size()) % 64];
    const Table table = language == Language::Russian ? russianTable() : englishTable();
    if (slot.entry && slot.text == text.data() && slot.scope == scope.data() &&
        slot.language == language && table.scope(*slot.entry) == scope &&
        table.source(*slot.entry) == text)
        return table.translation(*slot.entry);
    auto at = std::lower_bound(
        table.entries.begin(), table.entries.end(), std::pair{scope, text},
        [&table](const Entry& e, const std::pair<std::string_view, std::string_view>& key) {
            std::string_view entryScope = table.scope(e);
            return entryScope != key.first ? entryScope < key.first : table.source(e) < key.second;
        });
    if (at != table.entries.end() && table.scope(*at) == scope && table.source(*at) == text &&
        !table.translation(*at).empty()) {
        slot = {scope.data(), text.data(), language, &*at};
        return table.translation(*at);
    }
    return text;
}

namespace {

// Walks the marks %1 .. %9 of a text in turn: visit(the text before it, its 0-based number, the
// mark as it stands) for each; returns the text after the last.
template <class Visit> std::string_view forEachMark(std::string_view text, Visit visit) {
    std::size_t plain = 0; // where the text not yet visited starts
    for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 1)) {
        if (i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            visit(text.substr(plain, i - plain), static_cast<std::size_t>(text[i + 1] - '1'),
                  text.substr(i, 2));
            plain = ++i + 1;
        }
    }
    return text.substr(plain);
}

// A mark's argument, or the mark itself where no argument is given for it.
std::string_view filling(std::initializer_list<std::string_view> arguments, std::size_t number,
                         std::string_view mark) {
    return number < arguments.size() ? *(arguments.begin() + number) : mark;
}

} // namespace

void appendFilled(std::string& out, std::string_view text,
                  std::initializer_list<std::string_view> arguments) {
    std::size_t size = out.size() + text.size();
    for (auto argument : arguments)
        size += argument.size();
    if (size > out.capacity())
        out.reserve(std::max(size, 2 * out.capacity()));
    std::string_view rest =
        forEachMark(text, [&](std::string_view before, std::size_t number, std::string_view mark) {
            out.append(before);
            out.append(filling(arguments, number, mark));
        });
    out.append(rest);
}

Pattern::Pattern(std::string_view text) {
    m_end = forEachMark(text,
                        [this](std::string_view before, std::size_t number, std::string_view mark) {
                            m_pieces.push_back({before, number, mark});
                        });
}

std::size_t Pattern::filledSize(std::initializer_list<std::string_view> arguments) const {
    std::size_t size = m_end.size();
    for (const auto& p : m_pieces)
        size += p.text.size() + filling(arguments, p.argument, p.mark).size();
    return size;
}

char* Pattern::fill(char* out, std::initializer_list<std::string_view> arguments) const {
    auto put = [&](std::string_view s) {
        if (!s.empty())
            std::memcpy(out, s.data(), s.size());
        out += s.size();
    };
    for (const auto& p : m_pieces) {
        put(p.text);
        put(filling(arguments, p.argument, p.mark));
    }
    put(m_end);
    return out;
}

std::string Pattern::operator()(std::initializer_list<std::string_view> arguments) const {
    std::string out(filledSize(arguments), '\0');
    fill(out.data(), arguments);
    return out;
}

std::string localFill(std::string_view scope, std::string_view pattern,
                      std::initializer_list<std::string_view> arguments) {
    std::string out;
    appendFilled(out, local(scope, pattern), arguments);
    return out;
}

} // namespace vetrano::i18n
