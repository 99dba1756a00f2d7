// SPDX-License-Identifier: GPL-3.0-or-later
// The core's table of translations, generated from the translation files at build time.
#pragma once

#include <span>
#include <string_view>

namespace vetrano::i18n {

struct Entry {
    std::string_view scope, source, translation;
};

// Every finished translation, sorted by scope and then source, byte by byte.
std::span<const Entry> russianEntries();
std::span<const Entry> englishEntries();

} // namespace vetrano::i18n
