// SPDX-License-Identifier: GPL-3.0-or-later
// Texts and file names between the window's Qt strings and the core's standard ones.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace vetrano::app {

QString toQ(const std::string& s);
std::string fromQ(const QString& s);
// A file name as the core's file functions take it.
std::string toPath(const QString& path);
// A hint that shows a file's or a folder's own words as they stand: Qt would take a text that
// looks like markup as rich text.
QString plainHint(const QString& text);
// A memo's text as its lines: an empty text holds no line, a break after the last line adds none.
std::vector<std::string> linesOf(const QString& text);

} // namespace vetrano::app
