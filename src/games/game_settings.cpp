// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the game's files in the game's order.
#include "games/game_settings.h"
#include "common/translate.h"

#include "common/files.h"
#include "common/text.h"
#include "config/engine_defaults.h"

#include <algorithm>
#include <set>

namespace vetrano::games {

namespace {

// The files the game runs at start, in its order.
constexpr std::string_view kStartFiles[] = {"autoexec.cfg", "config.cfg", "userconfig.cfg"};

// A name the game's exec takes: no way out of the game's folders, and a config's ending.
bool execTakes(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find_first_of("\\:~") != std::string_view::npos)
        return false;
    std::string lower = text::asciiLower(name);
    return lower.ends_with(".cfg") || lower.ends_with(".rc");
}

std::string skippedNote(const std::string& path, const files::PlainRead& read) {
    if (read.why == files::Unread::KernelFile)
        return i18n::localFill("Messages",
                               QT_TRANSLATE_NOOP("Messages", "%1 was skipped: it leads to %2, a "
                                                             "file of the system, not a config."),
                               {path, read.real});
    return i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages", "%1 was skipped: it is not a regular file but a folder, a "
                                      "device or a pipe."),
        {path});
}

class Reader {
public:
    Reader(const std::string& modFolder, bool withOwnFile)
        : m_folder(modFolder), m_withOwnFile(withOwnFile) {}

    Status run(std::string_view name) {
        std::string key(name);
        if (m_done.count(key))
            return {};
        std::string path = m_folder + "/" + key;
        if (!files::exists(path))
            return {};
        m_done.insert(key);
        // A file that anyone may have linked to anything: a pipe, a device or a file of the kernel
        // is passed over, and the note says so.
        auto read = files::readFile(path, true);
        if (!read.bytes &&
            (read.why == files::Unread::NotRegular || read.why == files::Unread::KernelFile)) {
            m_files.skipped.push_back(skippedNote(path, read));
            return {};
        }
        if (!read.bytes)
            return files::whyUnread(path, read, QT_TRANSLATE_NOOP("Messages", "a game config"));
        auto& bytes = read.bytes;
        // The game reads a config as C text: nothing after a NUL byte runs.
        bytes->resize(std::min(bytes->size(), bytes->find('\0')));
        m_files.read.push_back(key);
        config::ConfigCommands file = config::readConfigCommands(*bytes);
        // What the note says of the files: a code page other than UTF-8, the lines left out.
        if (file.codePage != codepage::CodePage::Utf8)
            m_files.config.codePage = file.codePage;
        if (std::any_of(bytes->begin(), bytes->end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            m_files.codePages.push_back({key, file.codePage});
        m_files.config.leftOut.insert(file.leftOut.begin(), file.leftOut.end());
        m_files.config.loneCarriageReturns += file.loneCarriageReturns;
        for (const auto& line : file.script)
            for (auto& c : config::readConsoleText(line))
                file.commands.push_back(std::move(c));
        for (auto& c : file.commands) {
            const auto& w = c.words;
            if (w.size() >= 2 && config::sameConsoleName(w[0], "exec") && execTakes(w[1])) {
                if (config::sameConsoleName(w[1], kOwnConfig) && !m_withOwnFile)
                    continue;
                if (m_done.count(w[1]))
                    continue;
                if (files::exists(m_folder + "/" + w[1])) {
                    if (Status s = run(w[1]); !s)
                        return s;
                    continue;
                }
            }
            m_files.config.commands.push_back(std::move(c));
        }
        return {};
    }

    GameFiles take() { return std::move(m_files); }

private:
    std::string m_folder;
    bool m_withOwnFile;
    std::set<std::string> m_done;
    GameFiles m_files;
};

// The engine's values of the variables the files do not set.
std::vector<config::ConsoleCommand> defaultsLeftAlone(const config::ConsoleState& files) {
    std::vector<config::ConsoleCommand> out;
    for (const auto& d : config::engineDefaults()) {
        if (!files.variable(d.variable))
            out.push_back({0,
                           std::string(d.variable) + " \"" + std::string(d.value) + "\"",
                           {std::string(d.variable), std::string(d.value)}});
    }
    return out;
}

// The commands without the settings, binds and aliases that a later command makes again: those
// leave nothing behind, and each one left then has one place on the pages.
std::vector<config::ConsoleCommand> lastOnly(const std::vector<config::ConsoleCommand>& commands) {
    using config::CommandKind;
    std::set<std::string> later;
    std::vector<bool> keep(commands.size(), true);
    for (std::size_t i = commands.size(); i-- > 0;) {
        const auto& w = commands[i].words;
        std::string what;
        switch (config::commandKind(w)) {
        case CommandKind::Variable:
            what = "var:" + text::asciiLower(w[0]);
            break;
        case CommandKind::Bind:
        case CommandKind::Unbind:
            what = "key:" + config::keyLookupName(w[1]);
            break;
        case CommandKind::Alias:
            what = "alias:" + text::asciiLower(w[1]);
            break;
        case CommandKind::None:
        case CommandKind::UnbindAll:
        case CommandKind::Other:
            continue;
        }
        keep[i] = later.insert(what).second;
    }
    std::vector<config::ConsoleCommand> out;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (keep[i])
            out.push_back(commands[i]);
    return out;
}

} // namespace

Result<GameFiles> readGameFiles(const std::string& modFolder, bool withOwnFile) {
    Reader reader(modFolder, withOwnFile);
    for (std::string_view name : kStartFiles) {
        if (Status s = reader.run(name); !s)
            return s;
    }
    return reader.take();
}

config::ConsoleState gameState(const GameFiles& files) {
    config::ConsoleState fromFiles;
    fromFiles.run(files.config.commands);
    config::ConsoleState state;
    state.run(defaultsLeftAlone(fromFiles));
    state.run(files.config.commands);
    return state;
}

config::ImportResult importGame(const GameFiles& files, options::Options& options) {
    config::ConsoleState fromFiles;
    fromFiles.run(files.config.commands);
    config::ConfigCommands all;
    for (auto& c : defaultsLeftAlone(fromFiles)) {
        if (config::setsAnOption(c.words))
            all.commands.push_back(std::move(c));
    }
    std::size_t defaults = all.commands.size();
    all.codePage = files.config.codePage;
    all.leftOut = files.config.leftOut;
    all.loneCarriageReturns = files.config.loneCarriageReturns;
    for (auto& c : lastOnly(files.config.commands))
        all.commands.push_back(std::move(c));
    config::ImportResult result = config::importCommands(std::move(all), options);
    // Files read in different code pages: the note names each file's.
    if (std::string each = config::readEachAsNote(files.codePages); !each.empty())
        std::replace(result.notes.begin(), result.notes.end(),
                     config::readAsNote(files.config.codePage), each);
    result.setOnPages -= std::min(result.setOnPages, defaults);
    result.notes.insert(result.notes.begin(), files.skipped.begin(), files.skipped.end());
    return result;
}

} // namespace vetrano::games
