// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two languages. Texts are written in English and marked
// where they are defined; the window translates them with Qt's translators, and what the core
// says itself (messages, notes of the config check, the command line) with the same translations,
// built into a table of its own.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of a table for translation; the marker is what the translation tools look for.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace vetrano::i18n {

enum class Language { English, Russian };

// The language of the system's locale: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first one set;
// Russian for "ru", English for everything else.
Language languageFromEnvironment();
// "ru" or "en", as --lang takes them; nothing for any other name.
std::optional<Language> parseLanguage(std::string_view name);
std::string_view languageName(Language language);

void setLanguage(Language language);
Language language();

// The text in the chosen language: its translation, or the text itself where it has none.
std::string_view local(std::string_view scope, std::string_view text);
// The text translated, then %1, %2, ... replaced by the arguments in turn.
std::string localFill(std::string_view scope, std::string_view pattern,
                      std::initializer_list<std::string_view> arguments);
// A text already translated with %1, %2, ... replaced, appended to `out`: for a pattern filled
// many times.
void appendFilled(std::string& out, std::string_view text,
                  std::initializer_list<std::string_view> arguments);

// A text already translated, cut once at its %1, %2, ...: filled as appendFilled fills it, for a
// pattern filled very many times. The text must outlive the pattern.
class Pattern {
public:
    explicit Pattern(std::string_view text);
    // The size of the text filled with the arguments.
    std::size_t filledSize(std::initializer_list<std::string_view> arguments) const;
    // Writes the filled text to `out`, which has room for filledSize; returns where it ends.
    char* fill(char* out, std::initializer_list<std::string_view> arguments) const;
    std::string operator()(std::initializer_list<std::string_view> arguments) const;

private:
    struct Piece {
        std::string_view text; // before the mark
        std::size_t argument;  // the mark's 0-based number; its argument, when given, follows
        std::string_view mark; // "%1", as it stands when that argument is not given
    };
    std::vector<Piece> m_pieces;
    std::string_view m_end; // the text after the last mark
};

} // namespace vetrano::i18n
