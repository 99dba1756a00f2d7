// SPDX-License-Identifier: GPL-3.0-or-later
// The read-ahead of a library named on the command line.
#include "app/libraries/read_ahead.h"

#include "app/support/command_line_file.h"
#include "app/support/qt_text.h"
#include "scripts/scripts_library.h"

namespace vetrano::app {

// Reads a library on a second thread and hands the result over once. start picks the reader by the
// kind of file and records the path; the take methods give the result only for that same path.
// Titles are listed here too, so that work is also done off the window's thread.
Result<ScriptsRead> readScriptsLibrary(const std::string& path) {
    auto opened = scripts::openScriptsLibrary(path);
    if (!opened)
        return opened.status();
    ScriptsRead read{std::move(*opened), {}};
    read.titles = scripts::titleList(read.file);
    return read;
}

bool LibraryReadAhead::start(const QString& path) {
    std::string file = toPath(path);
    FileKind kind = kindOfFile(path);
    if (kind == FileKind::CommandsLibrary) {
        m_commands =
            std::async(std::launch::async, [file] { return scripts::readCommandsListing(file); });
    } else if (kind == FileKind::ScriptsLibrary) {
        m_scripts = std::async(std::launch::async, [file] { return readScriptsLibrary(file); });
    } else {
        return false;
    }
    m_path = path;
    return true;
}

std::optional<Result<scripts::CommandsListing>> LibraryReadAhead::takeCommands(const QString& path) {
    // valid() is false before a start and after get(), so a second take yields nothing; get()
    // itself waits for a read still running.
    if (path != m_path || !m_commands.valid())
        return std::nullopt;
    return m_commands.get();
}

std::optional<Result<ScriptsRead>> LibraryReadAhead::takeScripts(const QString& path) {
    if (path != m_path || !m_scripts.valid())
        return std::nullopt;
    return m_scripts.get();
}

} // namespace vetrano::app
