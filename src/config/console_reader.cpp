// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two stages: the command buffer's split, then the tokenizer's.
#include "config/console_reader.h"

#include "common/text.h"

#include <algorithm>
#include <array>

namespace vetrano::config {

void appendConsoleWords(std::string_view command, std::vector<std::string_view>& words) {
    std::size_t i = 0;
    while (true) {
        while (i < command.size() && isConsoleBlank(command[i]))
            ++i;
        if (i >= command.size() ||
            (command[i] == '/' && i + 1 < command.size() && command[i + 1] == '/'))
            break;
        if (command[i] == '"') {
            std::size_t close = command.find('"', i + 1);
            std::size_t end = close == std::string_view::npos ? command.size() : close;
            words.push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (isOwnWordCharacter(command[i])) {
            words.push_back(command.substr(i++, 1));
        } else {
            std::size_t start = i;
            while (i < command.size() && !endsConsoleWord(command[i]))
                ++i;
            words.push_back(command.substr(start, i - start));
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
    // A text without a `;` or a line end is one command: most lines of a config are.
    if (text.find(';') == std::string_view::npos && text.find('\n') == std::string_view::npos) {
        if (!text.empty())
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
