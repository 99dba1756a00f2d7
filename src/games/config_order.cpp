// SPDX-License-Identifier: GPL-3.0-or-later
// userconfig.cfg's `exec` line for a saved config.
#include "games/config_order.h"
#include "common/translate.h"

#include "common/files.h"
#include "config/console_reader.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace vetrano::games {

namespace {

// A name the game's exec takes and the console keeps in one piece: one dot, ending ".cfg", none of
// the characters exec refuses or the console splits at.
bool execAccepts(const std::string& name) {
    if (name.size() <= 4 || std::count(name.begin(), name.end(), '.') != 1)
        return false;
    if (!config::sameConsoleName(name.substr(name.size() - 4), ".cfg"))
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ';' || c == ':' ||
               c == '~' || c == '\\' || c == '/';
    });
}

std::string real(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal().string() : r.string();
}

} // namespace

std::string userConfigPath(const std::string& modFolder) {
    return (fs::path(modFolder) / "userconfig.cfg").string();
}

std::optional<std::string> execOffer(const std::string& saved, const std::string& gameFolder,
                                     const std::string& modFolder) {
    if (modFolder.empty())
        return std::nullopt;
    fs::path file(saved);
    std::string name = file.filename().string();
    if (!execAccepts(name) || config::sameConsoleName(name, "config.cfg") ||
        config::sameConsoleName(name, "userconfig.cfg"))
        return std::nullopt;
    std::string folder = real(file.parent_path());
    bool reachable = folder == real(modFolder) ||
                     (!gameFolder.empty() && (folder == real(gameFolder) ||
                                              folder == real(fs::path(gameFolder) / "valve")));
    if (!reachable)
        return std::nullopt;
    auto current = files::readAll(userConfigPath(modFolder));
    if (current && runsConfig(*current, name))
        return std::nullopt;
    return name;
}

bool runsConfig(std::string_view consoleText, std::string_view name) {
    for (const auto& command : config::readConsoleText(consoleText)) {
        const auto& w = command.words;
        if (w.size() >= 2 && config::sameConsoleName(w[0], "exec") &&
            config::sameConsoleName(w[1], name))
            return true;
    }
    return false;
}

std::string withExecLine(std::string_view text, std::string_view name) {
    std::string ending = "\r\n";
    if (auto at = text.find_first_of("\r\n"); at != std::string_view::npos)
        ending = text.compare(at, 2, "\r\n") == 0 ? "\r\n" : std::string(1, text[at]);
    std::string out(text);
    if (!out.empty() && out.back() != '\n' && out.back() != '\r')
        out += ending;
    out += "exec ";
    out += name;
    out += ending;
    return out;
}

Status addExecLine(const std::string& modFolder, std::string_view name,
                   const std::string& gameFolder) {
    std::string path = userConfigPath(modFolder);
    std::string current;
    if (files::exists(path)) {
        auto bytes = files::readAll(path);
        if (!bytes)
            return Status::failure(i18n::localFormat(
                "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to read %s"), path));
        current = std::move(*bytes);
    }
    std::string inside = files::folderHolding(path, {gameFolder, modFolder});
    return files::writeAtomically(path, withExecLine(current, name),
                                  inside.empty() ? modFolder : inside);
}

} // namespace vetrano::games
