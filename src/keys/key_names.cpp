// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the key-name list.
#include "keys/key_names.h"
#include "common/translate.h"

#include "common/code_page.h"
#include "common/files.h"
#include "common/status.h"
#include "common/text.h"

#include <filesystem>

namespace vetrano::keys {

// Turns the bytes of a key list into lines, for a list held in memory or read from a path. The
// size is checked before the file is loaded, and the text is cut at its first NUL before decoding.
std::vector<std::string> parseKeyNames(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    return text::splitLines(codepage::decode(bytes).text);
}

Result<std::vector<std::string>> readKeyNames(const std::string& path) {
    if (Status size = files::checkSize(path, QT_TRANSLATE_NOOP("Messages", "a key list")); !size)
        return size;
    auto bytes = files::readAll(path);
    if (!bytes) {
        // With an error code passed, a failed lookup does not throw, and the message names the
        // path as given.
        std::error_code ec;
        auto full = std::filesystem::absolute(path, ec);
        return Status::failure(i18n::localFill("Messages",
                                               QT_TRANSLATE_NOOP("Messages", "Cannot open file %1"),
                                               {ec ? path : full.lexically_normal().string()}));
    }
    return parseKeyNames(*bytes);
}

} // namespace vetrano::keys
