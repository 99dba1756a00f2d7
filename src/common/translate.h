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

} // namespace vetrano::i18n
