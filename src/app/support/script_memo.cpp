// SPDX-License-Identifier: GPL-3.0-or-later
// The user-script box and its check on new lines.
#include "app/support/script_memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace vetrano::app {

// Keeps the box within its line check: a plain Return, a paste or drop and insertChecked each go
// through admits before the text is inserted. admits counts the breaks and passes the check the
// line count that would result; a text without breaks, or a box without a check, is let through.
int lineBreaksIn(const QString& text) {
    int breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // counted with its LF
        breaks += c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
    }
    return breaks;
}

bool ScriptMemo::admits(const QString& text) const {
    int breaks = lineBreaksIn(text);
    if (!m_check || breaks == 0)
        return true;
    // The selection's own breaks go with it.
    QTextCursor cursor = textCursor();
    const QTextDocument* doc = document();
    // Blocks are the box's lines. In a box of 10, a selection from block 2 to block 4 takes 2
    // breaks away, so a text with 3 breaks gives 10 - 2 + 3 = 11.
    int spanned = doc->findBlock(cursor.selectionEnd()).blockNumber() -
                  doc->findBlock(cursor.selectionStart()).blockNumber();
    return m_check(text, doc->blockCount() - spanned + breaks);
}

void ScriptMemo::insertChecked(const QString& text) {
    if (admits(text))
        insertPlainText(text);
}

void ScriptMemo::keyPressEvent(QKeyEvent* event) {
    bool newLine = !isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    if (newLine && !event->modifiers().testFlag(Qt::ShiftModifier) &&
        !admits(QString(QLatin1Char('\n')))) {
        // Accepted although nothing is inserted, so that the refused key does not go on to the
        // parent widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ScriptMemo::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !admits(source->text()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace vetrano::app
