// SPDX-License-Identifier: GPL-3.0-or-later
// A library named on the command line, read on a second thread while the window is built, so
// that a long one costs the start little more than the time to show it.
#pragma once

#include "common/text_list.h"
#include "ini/ini_file.h"
#include "scripts/commands_library.h"

#include <QString>

#include <future>
#include <optional>

namespace vetrano::app {

struct ScriptsRead {
    ini::IniFile file;
    TextList titles;
};
// A scripts library and its titles, or why it was refused.
Result<ScriptsRead> readScriptsLibrary(const std::string& path);

class LibraryReadAhead {
public:
    // Starts reading a *.hlc or *.vtrc; any other file is left alone (false).
    bool start(const QString& path);
    bool startedFor(const QString& path) const { return !m_path.isEmpty() && path == m_path; }
    // What was read of that file, once; nothing when another file (or none) was read ahead.
    std::optional<Result<scripts::CommandsListing>> takeCommands(const QString& path);
    std::optional<Result<ScriptsRead>> takeScripts(const QString& path);

private:
    QString m_path;
    std::future<Result<scripts::CommandsListing>> m_commands;
    std::future<Result<ScriptsRead>> m_scripts;
};

} // namespace vetrano::app
