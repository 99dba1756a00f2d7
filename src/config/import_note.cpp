// SPDX-License-Identifier: GPL-3.0-or-later
// The import note's lines.
#include "config/import_note.h"

#include "common/translate.h"

#include <algorithm>

namespace vetrano::config {

namespace {

// Must match the literal "Import" in the macros below: they mark the texts for translation under
// that context, and the lookups use this one.
constexpr std::string_view kScope = "Import";

struct LeftOutRow {
    LeftOut what;
    std::string_view text;
};
// The texts are stored untranslated and looked up when a note is made, so they follow the language
// in use then. A new LeftOut value needs a row here, or its note comes out empty.
constexpr LeftOutRow kLeftOut[] = {
    {LeftOut::FirstUnbindall,
     QT_TRANSLATE_NOOP("Import", "Left out \"unbindall\": the config writes its own.")},
    {LeftOut::ExecUserconfig,
     QT_TRANSLATE_NOOP("Import",
                       "Left out \"exec userconfig.cfg\": the game runs userconfig.cfg itself.")},
    {LeftOut::GameHeader, QT_TRANSLATE_NOOP("Import", "Left out the game's header lines: the game "
                                                      "writes them again.")},
    {LeftOut::OwnHeadings,
     QT_TRANSLATE_NOOP("Import", "Left out the headings and the footer of a config made by this "
                                 "program: the config writes its own.")},
    {LeftOut::AfterNul, QT_TRANSLATE_NOOP("Import", "Left out the lines after a NUL byte: the game "
                                                    "reads no further.")},
};

} // namespace

std::string readAsNote(codepage::CodePage codePage) {
    return i18n::localFill(kScope, QT_TRANSLATE_NOOP("Import", "Read as %1."),
                           {codepage::codePageName(codePage)});
}

std::string readEachAsNote(const std::vector<FileCodePage>& files) {
    // For an empty list all_of is true without calling the lambda, so front() is not reached.
    if (std::all_of(files.begin(), files.end(),
                    [&](const FileCodePage& f) { return f.codePage == files.front().codePage; }))
        return {};
    std::string each;
    // Builds the list first, each file translated on its own and joined by ", ", then puts the
    // whole into the outer sentence as its %1.
    for (const auto& f : files)
        each.append(each.empty() ? "" : ", ")
            .append(i18n::localFill(kScope, QT_TRANSLATE_NOOP("Import", "%1 as %2"),
                                    {f.file, codepage::codePageName(f.codePage)}));
    return i18n::localFill(kScope, QT_TRANSLATE_NOOP("Import", "Read %1."), {each});
}

std::string leftOutNote(LeftOut what) {
    for (const auto& row : kLeftOut)
        if (row.what == what)
            return std::string(i18n::local(kScope, row.text));
    return {};
}

std::string keptKeysNote(std::string_view action, std::string_view boxKey, std::string_view kept) {
    // With no key in the box, the shorter sentence avoids a gap before the semicolon: "Fire", ""
    // and "MOUSE1" give "Fire: MOUSE1 kept in the script."
    if (boxKey.empty())
        return i18n::localFill(kScope, QT_TRANSLATE_NOOP("Import", "%1: %2 kept in the script."),
                               {action, kept});
    return i18n::localFill(kScope, QT_TRANSLATE_NOOP("Import", "%1: %2; %3 kept in the script."),
                           {action, boxKey, kept});
}

} // namespace vetrano::config
