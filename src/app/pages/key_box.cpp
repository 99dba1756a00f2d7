// SPDX-License-Identifier: GPL-3.0-or-later
// The key box's line, which cuts a long name in the middle when it is not being edited.
#include "app/pages/key_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vetrano::app {

namespace {

class KeyLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The room for the text, as the line edit lays it out.
    QRect textArea() const {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        // The line edit's own margins around its text.
        return r.marginsRemoved(textMargins()).adjusted(2, 1, -2, -1);
    }

    QString shown() const {
        if (hasFocus())
            return text();
        return fontMetrics().elidedText(text(), Qt::ElideMiddle, textArea().width());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QString s = shown();
        if (s == text()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        p.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        p.drawText(textArea(), Qt::AlignLeft | Qt::AlignVCenter, s);
    }
};

} // namespace

QComboBox* makeKeyBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setLineEdit(new KeyLine(box));
    box->setInsertPolicy(QComboBox::NoInsert);
    // The hint holds the whole name, however the box shows it.
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box](const QString& text) { box->setToolTip(text); });
    return box;
}

QString shownKeyName(const QComboBox* box) {
    auto* line = dynamic_cast<const KeyLine*>(box->lineEdit());
    return line ? line->shown() : box->currentText();
}

} // namespace vetrano::app
