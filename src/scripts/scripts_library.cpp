// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and editing scripts libraries.
#include "scripts/scripts_library.h"

#include "common/limits.h"
#include "common/translate.h"
#include "ini/ini_file.h"
#include "scripts/count_key.h"

#include <algorithm>

namespace vetrano::scripts {

namespace {
// A script's lines are the keys al_1, al_2...
constexpr std::string_view kLineWord = "al_";

// StrNum is the number of the last line, counted from 1; one line when it is missing.
CountKey lineCount(std::string_view title) { return {title, "StrNum", 1, 1}; }

// A script's line count, refused when a library could not be saved with it and read back whole.
Result<std::size_t> linesThatReadBack(const ini::IniFile& file, std::string_view title) {
    return countThatReadsBack(file, lineCount(title),
                              QT_TRANSLATE_NOOP("Messages", "script lines"));
}
} // namespace

Result<ini::IniFile> openScriptsLibrary(const std::string& path) {
    ini::IniFile file(path, ini::kOwnFormats);
    Status fits;
    file.forEachSection([&](std::string_view title) {
        if (!fits)
            return;
        auto count = linesThatReadBack(file, title);
        if (!count)
            fits = count.status();
    });
    if (!fits)
        return fits;
    return file;
}

ini::IniFile newScriptsLibrary() { return ini::IniFile(std::string(), ini::kOwnFormats); }

std::vector<std::string> readTitles(const ini::IniFile& library) { return library.sections(); }

TextList titleList(const ini::IniFile& library) {
    TextList titles;
    library.forEachSection([&](std::string_view title) { titles.push_back(title); });
    return titles;
}

std::vector<std::string> readTitles(const std::string& path) {
    return readTitles(ini::IniFile(path));
}

Result<ReadyScript> readScript(const std::string& path, const std::string& title) {
    // Only the script read is held to the limit: another one's count takes nothing from it.
    ini::IniFile file(path, ini::kOwnFormats);
    if (auto count = linesThatReadBack(file, title); !count)
        return count.status();
    return readScript(file, title);
}

ReadyScript readScript(const ini::IniFile& file, const std::string& title) {
    ReadyScript script;
    script.author = file.readString(title, "Author", "");
    if (file.hasKey(title, "Desc"))
        script.description = file.readString(title, "Desc", "");
    // No more than a library opened here asks for: a guard.
    int count = static_cast<int>(
        std::min(countAsked(file, lineCount(title)), static_cast<std::size_t>(kMaxCountFromFile)));
    // The lines al_1 .. al_<count> in one walk of the section, as each key's read finds it.
    script.lines.resize(static_cast<std::size_t>(count));
    file.forEachNumbered(title, kLineWord, 1, script.lines.size(),
                         [&](std::size_t at, std::string_view line) { script.lines[at] = line; });
    return script;
}

Status checkTitle(const std::string& title) {
    auto problem = [](const char* text) {
        return Status::failure(std::string(i18n::local("Messages", text)));
    };
    if (title.find(']') != std::string::npos)
        return problem(QT_TRANSLATE_NOOP("Messages", "a title cannot hold the character ']'"));
    if (title.find_first_of("\r\n") != std::string::npos)
        return problem(QT_TRANSLATE_NOOP("Messages", "a title cannot hold a line break"));
    if (!title.empty() && (ini::isBlank(title.front()) || ini::isBlank(title.back())))
        return problem(QT_TRANSLATE_NOOP("Messages", "a title cannot begin or end with a blank"));
    return {};
}

Status writeScript(const std::string& path, const std::string& title, const ReadyScript& script) {
    ini::IniFile file(path, ini::kOwnFormats);
    writeScript(file, title, script);
    return file.commit();
}

void writeScript(ini::IniFile& file, const std::string& title, const ReadyScript& script) {
    file.writeString(title, "Author", script.author);
    file.writeString(title, "Desc", script.description.value_or(""));
    file.writeInteger(title, "StrNum", static_cast<int>(script.lines.size()));
    file.writeNumbered(title, kLineWord, script.lines.size(),
                       [&](std::size_t n) -> std::string_view { return script.lines[n]; });
}

void removeScript(ini::IniFile& file, const std::string& title) { file.eraseSection(title); }

Status removeScript(const std::string& path, const std::string& title) {
    ini::IniFile file(path, ini::kOwnFormats);
    removeScript(file, title);
    return file.commit();
}

} // namespace vetrano::scripts
