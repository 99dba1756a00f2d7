// SPDX-License-Identifier: GPL-3.0-or-later
// The core's table of translations, generated from the translation files at build time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vetrano::i18n {

// One translation: where its scope, source and translation lie in its table's text, and their
// sizes in bytes.
struct Entry {
    std::uint32_t at[3];
    std::uint32_t size[3];
};

// A language's translations over one text that holds their strings. Places in the text, not
// pointers: a table of pointers is written over by the loader at every start, the whole of it
// kept in memory, where this is read only where it is looked up.
struct Table {
    const char* text;
    // Every finished translation, sorted by scope and then source, byte by byte.
    std::span<const Entry> entries;

    std::string_view scope(const Entry& e) const { return {text + e.at[0], e.size[0]}; }
    std::string_view source(const Entry& e) const { return {text + e.at[1], e.size[1]}; }
    std::string_view translation(const Entry& e) const { return {text + e.at[2], e.size[2]}; }
};

Table russianTable();
Table englishTable();

} // namespace vetrano::i18n
