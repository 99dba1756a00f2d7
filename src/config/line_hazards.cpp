// SPDX-License-Identifier: GPL-3.0-or-later
// The console's reading of the config's text: the command buffer's split and the tokenizer's
// words, kept with where each word came from.
#include "config/line_hazards.h"

#include "common/translate.h"
#include "config/config_notes.h"
#include "config/console_line.h"
#include "config/console_reader.h"

#include <algorithm>

namespace vetrano::config {

namespace {

// The game's command buffer, in bytes.
constexpr std::size_t kCommandBuffer = 16384;
// The most of a command a note quotes.
constexpr std::size_t kQuoted = 60;

// Characters the tokenizer makes words of their own outside quotes.
constexpr std::string_view kWordCharacters = "{}()',:";

// The text is a view into the command it was read from and holds neither quote, so it must not
// outlive that line. A word opened by a double quote counts as quoted even when no second quote
// closes it.
struct RawWord {
    std::string_view text;
    bool quoted = false;
};

struct RawCommand {
    std::vector<RawWord> words;
    bool comment = false; // the words end at a `//`
};

// The tokenizer's words of one command, as consoleWords reads them.
void rawWords(std::string_view command, RawCommand& r) {
    // Words are appended to r and the comment flag is only ever set here, so a caller that reuses
    // a RawCommand has to clear both first.
    std::size_t i = 0;
    while (true) {
        while (i < command.size() && isConsoleBlank(command[i]))
            ++i;
        if (i >= command.size())
            break;
        if (command.compare(i, 2, "//") == 0) {
            r.comment = true;
            break;
        }
        if (command[i] == '"') {
            // Without a closing quote the word runs to the end of the command. The index then
            // lands one past the size, which the bounds tests above accept as the end. An empty
            // pair of quotes still gives a word, an empty one.
            std::size_t close = command.find('"', i + 1);
            std::size_t end = close == std::string_view::npos ? command.size() : close;
            r.words.push_back({command.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else {
            // Unlike the console, this does not break at the characters of kWordCharacters: `2,5`
            // stays one word here, which is how checkSplitWords can tell that the console would
            // take it apart.
            std::size_t start = i;
            while (i < command.size() && !isConsoleBlank(command[i]) && command[i] != '"')
                ++i;
            r.words.push_back({command.substr(start, i - start), false});
        }
    }
}

RawCommand rawWords(std::string_view command) {
    RawCommand r;
    rawWords(command, r);
    return r;
}

// Where the command buffer ends the line's commands: the `;` outside quotes.
std::vector<std::size_t> separators(std::string_view line) {
    // Offsets into the line, in rising order. For `a "b;c";d` the result is just 7, since the
    // first `;` stands between quotes. After an unclosed quote no further `;` counts. Comments are
    // not looked at, so a `;` behind `//` is listed too.
    std::vector<std::size_t> at;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ';' && !quoted)
            at.push_back(i);
    }
    return at;
}

// Blanks go first, so that the limit is spent on the text itself: 60 bytes are quoted whole, 61
// become the first 60 and an ellipsis.
std::string trimmed(std::string_view s) {
    s = trimConsoleBlanks(s);
    std::string out(s.substr(0, kQuoted));
    if (s.size() > kQuoted)
        out += "...";
    return out;
}

// False for blanks alone and for a text that opens with a comment, as neither gives a word.
bool holdsWords(std::string_view s) { return !rawWords(s).words.empty(); }

// Shared by the findings on split, cut or joined text. The note on the file's size does not pass
// through here, because its verdict is Works.
void add(std::vector<Finding>& out, std::size_t number, std::string_view text,
         std::initializer_list<std::string_view> fill = {}) {
    out.push_back({number, Verdict::ConsoleSplit, i18n::localFill("Check", text, fill)});
}

// The `;` that runs the rest of the line where the player did not mean a new command.
void checkSeparators(std::size_t number, std::string_view line, std::vector<Finding>& out) {
    std::size_t start = 0;
    for (std::size_t at : separators(line)) {
        std::string_view command = line.substr(start, at - start);
        // The rest reaches to the end of the line, not to the next `;`, so a note quotes all that
        // follows, up to the limit of trimmed().
        std::string_view rest = line.substr(at + 1);
        start = at + 1;
        // A `;` followed by nothing but blanks or a comment starts no command, as in `volume 1; //
        // loud`.
        if (!holdsWords(rest))
            continue;
        RawCommand c = rawWords(command);
        // Tested before the other cases because the words of a commented command say nothing about
        // what the player meant. `// a; b; c` gives one finding, quoting `b; c`.
        if (c.comment) {
            add(out, number,
                QT_TRANSLATE_NOOP("Check", "A ; inside a // comment ends the comment: \"%1\" "
                                           "runs as a command."),
                {trimmed(rest)});
            return; // everything after it is the command it starts
        }
        bool bindOrAlias = !c.words.empty() && (sameConsoleName(c.words[0].text, "bind") ||
                                                sameConsoleName(c.words[0].text, "alias"));
        // `bind x +use; wait` has three words and an unquoted last one, so `wait` was probably
        // meant for the key. In `bind x "+use"; wait` the closing quote shows that the bind was
        // complete, and nothing is reported.
        if (bindOrAlias && c.words.size() >= 3 && !c.words.back().quoted) {
            add(out, number,
                QT_TRANSLATE_NOOP("Check", "The ; ends %1 there: \"%2\" runs at once, not as a "
                                           "part of it. Put the whole command in double "
                                           "quotes."),
                {std::string(c.words[0].text), trimmed(rest)});
            // Skips the test below, which could report the same `;` a second time; later ones on
            // the line are still looked at.
            continue;
        }
        // Only a `;` with text right against both sides counts as part of a value: `name a;b` is
        // reported, `name a; b` is taken as two commands on purpose. The bounds tests come before
        // each neighbour is read, for a `;` at either end of the line.
        bool inWord = at > 0 && !isConsoleBlank(line[at - 1]) && line[at - 1] != '"' &&
                      at + 1 < line.size() && !isConsoleBlank(line[at + 1]) && line[at + 1] != ';';
        // In `;;x` the second `;` passes the test above, its left neighbour being the first one,
        // but the command between them is empty and has no last word to quote.
        if (inWord && !c.words.empty() && !c.words.back().quoted)
            add(out, number,
                QT_TRANSLATE_NOOP("Check", "The ; inside \"%1\" ends the command there: \"%2\" "
                                           "runs as a command of its own. If the ; belongs to "
                                           "the value, put the value in double quotes."),
                {std::string(c.words.back().text) + ";", trimmed(rest)});
    }
}

} // namespace

void checkLineText(std::size_t number, std::string_view line, std::vector<Finding>& out) {
    // Most lines hold no `;` outside quotes, and so one command: told by searches, not by a
    // look at every character.
    bool quoted = false, separator = false;
    // With no `;` at all, separator stays false and only the parity of the quotes is left to find,
    // which needs no more than hops from quote to quote.
    if (line.find(';') == std::string_view::npos) {
        for (std::size_t at = line.find('"'); at != std::string_view::npos;
             at = line.find('"', at + 1))
            quoted = !quoted;
    } else {
        for (char c : line) {
            // The quote state is brought up to date before the `;` test, and separator stays true
            // once set. At the end of the loop quoted is true when the number of quotes is odd.
            quoted = quoted != (c == '"');
            separator = separator || (c == ';' && !quoted);
        }
    }
    bool carriageReturn = line.find('\r') != std::string_view::npos;
    if (quoted)
        add(out, number,
            QT_TRANSLATE_NOOP("Check", "An odd number of double quotes: the last one runs to the "
                                       "end of the line and takes in whatever follows, a ; "
                                       "included."));
    if (carriageReturn)
        add(out, number,
            QT_TRANSLATE_NOOP("Check", "Holds a CR without a LF, which the game does not take as "
                                       "a line end: the text after it is read as more of the "
                                       "same line."));
    auto tooLong = [&] {
        add(out, number,
            QT_TRANSLATE_NOOP("Check", "Longer than the %1 characters the console takes as "
                                       "one command: it cuts the command there, drops the "
                                       "next character and runs the rest as a command of "
                                       "its own."),
            {std::to_string(kMaxConsoleLine)});
    };
    // The whole line is one command here, also when its only `;` stands inside quotes, so its
    // length can be compared directly without building the list of separators.
    if (!separator) {
        if (line.size() > kMaxConsoleLine)
            tooLong();
        return;
    }
    std::size_t start = 0;
    auto ends = separators(line);
    // The end of the line closes the last command. Without it, a long command after the last `;`
    // would go unmeasured.
    ends.push_back(line.size());
    for (std::size_t end : ends) {
        // Each command is measured from just after the previous `;` up to its own, blanks
        // included; a length equal to the limit still passes.
        if (end - start > kMaxConsoleLine) {
            tooLong();
            // One such finding per line is enough, but the separators are still checked
            // afterwards.
            break;
        }
        start = end + 1;
    }
    checkSeparators(number, line, out);
}

void checkSplitWords(std::size_t number, std::string_view command, std::vector<Finding>& out) {
    // Only a word holding one of the characters can be split: most commands hold none.
    if (std::none_of(command.begin(), command.end(), isOwnWordCharacter))
        return;
    // Read for every command of a config: the list of words is the thread's own, reused.
    thread_local RawCommand c;
    // The views left from the previous call may point into text that is gone, so they are dropped
    // before anything reads them. Clearing rather than replacing the list lets its storage be used
    // again.
    c.words.clear();
    c.comment = false;
    rawWords(command, c);
    if (c.words.size() < 2)
        return;
    auto splits = [](const RawWord& w) {
        // Quotes keep a word whole, and a single `,` or `{` is already a word by itself, so
        // neither can be split further.
        return !w.quoted && w.text.size() > 1 &&
               w.text.find_first_of(kWordCharacters) != std::string_view::npos;
    };
    if (sameConsoleName(c.words[0].text, "bind")) {
        // Looks at the key and at the first word of the command; the bound also covers a bind with
        // only a key. The first word that splits gives the one finding.
        for (std::size_t i = 1; i < std::min<std::size_t>(c.words.size(), 3); ++i) {
            if (!splits(c.words[i]))
                continue;
            std::string_view w = c.words[i].text;
            add(out, number,
                QT_TRANSLATE_NOOP("Check", "The console splits the unquoted %1 into words at %2: "
                                           "bind then gets more than a key and a command and "
                                           "binds nothing. Put it in double quotes."),
                {std::string(w), std::string(1, w[w.find_first_of(kWordCharacters)])});
            return;
        }
        return;
    }
    // For other commands only a known variable's first argument matters, since that is where its
    // value is read from.
    if (!isKnownVariable(c.words[0].text) || !splits(c.words[1]))
        return;
    std::string_view w = c.words[1].text;
    std::size_t at = w.find_first_of(kWordCharacters);
    // The variable gets what precedes the splitting character: `2,5` gives `2` and `John:Doe`
    // gives `John`. When that character comes first, it is the first word itself, so `,5` gives
    // `,`.
    std::string gets(at == 0 ? w.substr(0, 1) : w.substr(0, at));
    add(out, number,
        QT_TRANSLATE_NOOP("Check", "The console splits the unquoted %1 into words at %2: the "
                                   "variable gets \"%3\". Put the value in double quotes (a "
                                   "number takes a point, not a comma)."),
        {std::string(w), std::string(1, w[at]), gets});
}

std::size_t checkEndOfText(const std::vector<std::string_view>& lines, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find('\0') == std::string_view::npos)
            continue;
        std::size_t after = lines.size() - i - 1;
        if (after == 0)
            add(out, i + 1,
                QT_TRANSLATE_NOOP("Check", "The game stops reading the file at the NUL character "
                                           "here: the rest of this line never runs."));
        else
            add(out, i + 1,
                QT_TRANSLATE_NOOP("Check", "The game stops reading the file at the NUL character "
                                           "here: the rest of this line and the %1 lines after "
                                           "it never run."),
                {std::to_string(after)});
        return i;
    }
    return lines.size();
}

void checkFileSize(const std::vector<std::string_view>& lines, std::vector<Finding>& out) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += lines[i].size() + 2; // as saved, with CR LF
        if (bytes <= kCommandBuffer)
            continue;
        out.push_back(
            {i + 1, Verdict::Works,
             i18n::localFill("Check",
                             QT_TRANSLATE_NOOP("Check", "Here the file passes the %1 bytes of the "
                                                        "game's command buffer: exec then feeds "
                                                        "the file to the console line by line "
                                                        "rather than whole, and it still runs to "
                                                        "its end."),
                             {std::to_string(kCommandBuffer)})});
        // The sum only grows, so going on would repeat the note on each later line.
        return;
    }
}

} // namespace vetrano::config
