// SPDX-License-Identifier: GPL-3.0-or-later
// The user-script box: a line break, typed, pasted or dropped, goes in only when the box's check
// lets it, so that the box never holds more lines than the program's files read back.
#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace vetrano::app {

class ScriptMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // Asked before a text that holds a line break replaces the selection, with the lines the box
    // would hold then; false leaves the box as it was.
    using Check = std::function<bool(const QString& text, int linesAfter)>;
    void setInsertCheck(Check check) { m_check = std::move(check); }
    // Puts the text in place of the selection, as a paste does: only when the check lets it.
    void insertChecked(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool admits(const QString& text) const;
    Check m_check;
};

// The line breaks a text makes in a document: LF, CR LF, a lone CR and the paragraph separator.
int lineBreaksIn(const QString& text);

} // namespace vetrano::app
