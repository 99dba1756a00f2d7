// SPDX-License-Identifier: GPL-3.0-or-later
// Typing limits that never cut a text set by the program.
#include "app/support/length_limit.h"

#include <algorithm>

namespace vetrano::app {

namespace {
const char* const kLimit = "typingLimit";
const char* const kBefore = "textBeforeEdit";

int limitOf(const QLineEdit* box) {
    QVariant v = box->property(kLimit);
    return v.isValid() ? v.toInt() : 0;
}

void fitLimit(QLineEdit* box, qsizetype length) {
    int limit = limitOf(box);
    int wanted = static_cast<int>(std::max<qsizetype>(limit, length));
    if (limit <= 0 || box->maxLength() == wanted)
        return;
    // A new limit sets the text again, which puts the cursor at its end: it goes back.
    int cursor = box->cursorPosition();
    box->setMaxLength(wanted);
    box->setCursorPosition(cursor);
}

// What an edit inserted (typing, a paste, a drop) is cut to what the box may still take: the
// limit less what stays of the text before. Deleting is never cut.
void cutInsertion(QLineEdit* box, const QString& after) {
    const QString before = box->property(kBefore).toString();
    const qsizetype limit = limitOf(box);
    if (after.size() <= limit) {
        box->setProperty(kBefore, after);
        return;
    }
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    qsizetype inserted = after.size() - prefix - suffix;
    qsizetype kept = prefix + suffix; // what stays of the text before
    qsizetype room = std::max<qsizetype>(0, limit - kept);
    if (inserted <= room) {
        box->setProperty(kBefore, after);
        return;
    }
    QString cut = after.left(prefix) + after.mid(prefix, room) + after.right(suffix);
    box->setProperty(kBefore, cut);
    box->setText(cut);
    box->setCursorPosition(static_cast<int>(prefix + room));
}
} // namespace

void limitTyping(QLineEdit* box, int limit) {
    if (limit <= 0)
        return;
    box->setProperty(kLimit, limit);
    box->setMaxLength(limit);
    box->setProperty(kBefore, box->text());
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        cutInsertion(box, text);
        fitLimit(box, box->text().size());
    });
}

void showWhole(QLineEdit* box, const QString& text) {
    fitLimit(box, text.size());
    box->setText(text);
    box->setProperty(kBefore, text);
}

} // namespace vetrano::app
