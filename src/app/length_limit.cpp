// Typing limits that never cut a text set by the program.
#include "app/length_limit.h"

#include <algorithm>

namespace vetrano::app {

namespace {
const char* const kLimit = "typingLimit";

int limitOf(const QLineEdit* box) {
    QVariant v = box->property(kLimit);
    return v.isValid() ? v.toInt() : 0;
}

// With a limit of 10, a program text of 25 characters raises the maximum to 25; typing that
// shortens it to 12 lowers the maximum to 12, and it stops at 10.
void fitLimit(QLineEdit* box, qsizetype length) {
    if (int limit = limitOf(box); limit > 0)
        box->setMaxLength(static_cast<int>(std::max<qsizetype>(limit, length)));
}
} // namespace

void limitTyping(QLineEdit* box, int limit) {
    if (limit <= 0)
        return;
    box->setProperty(kLimit, limit);
    box->setMaxLength(limit);
    // The signal textEdited comes from the user's edits, not from setText.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [box](const QString& text) { fitLimit(box, text.size()); });
}

void showWhole(QLineEdit* box, const QString& text) {
    // Room is made first, since QLineEdit cuts a text longer than its maximum length.
    fitLimit(box, text.size());
    box->setText(text);
}

} // namespace vetrano::app
