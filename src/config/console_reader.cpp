// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two stages: the command buffer's split, then the tokenizer's.
#include "config/console_reader.h"

#include "common/text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vetrano::config {

void appendConsoleWords(std::string_view command, std::vector<std::string_view>& words) {
    const char* p = command.data();
    const char* end = p + command.size();
    while (true) {
        while (p != end && isConsoleBlank(*p))
            ++p;
        if (p == end || (*p == '/' && p + 1 != end && p[1] == '/'))
            break;
        if (*p == '"') {
            auto size = static_cast<std::size_t>(end - p - 1);
            const auto* close = static_cast<const char*>(std::memchr(p + 1, '"', size));
            words.emplace_back(p + 1, close ? static_cast<std::size_t>(close - p - 1) : size);
            p = close ? close + 1 : end;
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

std::vector<std::string_view> consoleLineViews(std::string& text,
                                               std::size_t* loneCarriageReturns) {
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t lone = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        std::size_t stop = end == std::string::npos ? text.size() : end;
        if (end != std::string::npos && stop > begin && text[stop - 1] == '\r')
            --stop;
        std::string_view line(text.data() + begin, stop - begin);
        for (std::size_t at = line.find('\r'); at != std::string_view::npos;
             at = line.find('\r', at + 1)) {
            text[begin + at] = ' ';
            ++lone;
        }
        lines.push_back(line);
        begin = end == std::string::npos ? text.size() : end + 1;
    }
    if (loneCarriageReturns)
        *loneCarriageReturns = lone;
    return lines;
}

std::vector<std::string> consoleLines(std::string_view text, std::size_t* loneCarriageReturns) {
    std::string copy(text);
    auto views = consoleLineViews(copy, loneCarriageReturns);
    return {views.begin(), views.end()};
}

std::string_view trimConsoleBlanks(std::string_view text) {
    return text::trimEnds(text, isConsoleBlank);
}

bool sameConsoleName(std::string_view a, std::string_view b) { return text::equalAsciiCase(a, b); }

} // namespace vetrano::config
