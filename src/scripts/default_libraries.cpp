// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the default libraries.
#include "scripts/default_libraries.h"

namespace vetrano::scripts {

// Builds the candidate file names in search order, ending with the English name, the sole one when
// the language is English.
std::vector<std::string> defaultLibraryNames(std::string_view englishName,
                                             i18n::Language language) {
    std::vector<std::string> names;
    if (language != i18n::Language::English) {
        // The name must hold a dot: without one, rfind gives npos and the second substr throws
        // std::out_of_range.
        auto dot = englishName.rfind('.');
        names.push_back(std::string(englishName.substr(0, dot)) + "." +
                        std::string(i18n::languageName(language)) +
                        std::string(englishName.substr(dot)));
    }
    names.emplace_back(englishName);
    return names;
}

} // namespace vetrano::scripts
