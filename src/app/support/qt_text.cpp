// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/qt_text.h"

#include <QFile>
#include <QTextDocument>

namespace vetrano::app {

// Converts text between QString and UTF-8 standard strings, file names through Qt's own file-name
// encoding, and a memo's text into separate lines.
QString toQ(const std::string& s) { return QString::fromStdString(s); }
std::string fromQ(const QString& s) { return s.toStdString(); }
std::string toPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString plainHint(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

std::vector<std::string> linesOf(const QString& text) {
    std::vector<std::string> lines;
    if (text.isEmpty())
        return lines;
    auto parts = text.split(QLatin1Char('\n'));
    // split gives an empty last part after a closing break: "a\nb\n" becomes "a", "b" and "", and
    // that last part goes. A lone "\n" still yields one empty line.
    if (parts.size() > 1 && parts.back().isEmpty())
        parts.removeLast();
    for (const auto& p : parts)
        lines.push_back(fromQ(p));
    return lines;
}

} // namespace vetrano::app
