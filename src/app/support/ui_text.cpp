// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the player's language.
#include "app/support/ui_text.h"

#include <string>

namespace vetrano::app {

QString windowText(const char* text) { return QCoreApplication::translate("Window", text); }

QString optionText(std::string_view text) {
    if (text.empty())
        return {};
    return QCoreApplication::translate("Options", std::string(text).c_str());
}

} // namespace vetrano::app
