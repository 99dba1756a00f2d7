// SPDX-License-Identifier: GPL-3.0-or-later
// The key box's line, which cuts a long name in the middle when it is not being edited.
#include "app/pages/key_box.h"

#include "app/support/text_measure.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <cmath>
#include <utility>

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

// A box sized by `characters` characters and an icon, as a box adjusted to its minimum contents
// length with an icon is, worked out here: setting that policy on a box makes its drop-down list
// at once, a list view with its scroll bars, for every key box of a page. With none, the box is
// sized by its list as any.
class KeyBox : public QComboBox {
public:
    KeyBox(int characters, QWidget* parent) : QComboBox(parent), m_characters(characters) {}

    QSize sizeHint() const override {
        if (m_characters <= 0)
            return QComboBox::sizeHint();
        if (!m_hint.isValid()) {
            const QFontMetrics& metrics = fontMetrics();
            QSize icon = iconSize();
            QSize contents(m_characters * metrics.horizontalAdvance(QLatin1Char('X')) +
                               icon.width() + 4,
                           std::max(std::max(static_cast<int>(std::ceil(
                                                 QFontMetricsF(metrics).height())),
                                             14) + 2,
                                    icon.height() + 2));
            QStyleOptionComboBox option;
            initStyleOption(&option);
            m_hint = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
        }
        return m_hint;
    }
    QSize minimumSizeHint() const override {
        return m_characters <= 0 ? QComboBox::minimumSizeHint() : sizeHint();
    }

    void giveListWhenNeeded(std::function<void()> give) {
        if (m_listGiven)
            give();
        else
            m_giveList = std::move(give);
    }

    void showPopup() override {
        needList();
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (changesTextMeasure(event))
            m_hint = QSize();
        QComboBox::changeEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        needList();
        QComboBox::focusInEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        needList();
        QComboBox::keyPressEvent(event);
    }
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override {
        needList();
        QComboBox::wheelEvent(event);
    }
#endif

private:
    void needList() {
        if (!m_giveList)
            return;
        m_listGiven = true;
        std::exchange(m_giveList, nullptr)();
    }

    int m_characters;
    mutable QSize m_hint;
    std::function<void()> m_giveList;
    bool m_listGiven = false;
};

} // namespace

QComboBox* makeKeyBox(QWidget* parent, QCompleter* completer, int characters) {
    auto* box = new KeyBox(characters, parent);
    auto* line = new KeyLine(box);
    // A line that has a completer gets none of its own from the box.
    if (completer)
        line->setCompleter(completer);
    box->setLineEdit(line);
    if (completer)
        box->setCompleter(completer);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The hint holds the whole name, however the box shows it.
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box](const QString& text) { box->setToolTip(text); });
    return box;
}

void giveListWhenNeeded(QComboBox* box, std::function<void()> give) {
    if (auto* keyBox = dynamic_cast<KeyBox*>(box))
        keyBox->giveListWhenNeeded(std::move(give));
    else
        give();
}

QString shownKeyName(const QComboBox* box) {
    auto* line = dynamic_cast<const KeyLine*>(box->lineEdit());
    return line ? line->shown() : box->currentText();
}

} // namespace vetrano::app
