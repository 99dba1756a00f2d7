// SPDX-License-Identifier: GPL-3.0-or-later
// The key box's line, which cuts a long name in the middle when it is not being edited, and the
// box, which makes that line only when the player first uses it.
#include "app/pages/key_box.h"

#include "app/support/text_measure.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace vetrano::app {

namespace {

// The room for a name in a line laid out as `panel` says, as the line lays its text out.
QRect nameRoom(const QWidget* widget, const QStyleOptionFrame& panel, const QMargins& margins) {
    QRect r = widget->style()->subElementRect(QStyle::SE_LineEditContents, &panel, widget);
    return r.marginsRemoved(margins).adjusted(2, 1, -2, -1);
}

// What a line of that room shows of a name while it is not being typed in.
QString cutName(const QWidget* widget, const QRect& room, const QString& name) {
    return widget->fontMetrics().elidedText(name, Qt::ElideMiddle, room.width());
}

// A name cut in the middle, painted in the line's place.
void paintCutName(QPainter& p, const QWidget* widget, const QStyleOptionFrame& panel,
                  const QRect& room, const QString& shown) {
    widget->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, widget);
    p.setPen(widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::Text));
    p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

// A whole name painted as a frameless line edit shows the text it was given and does not have the
// focus of: its panel, and its text laid out in one line, centred in the height the font and the
// text take, the caret at its end and not drawn.
void paintWholeName(QPainter& p, const QWidget* widget, const QStyleOptionFrame& panel,
                    const QString& name) {
    const QStyle* style = widget->style();
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, widget);
    const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &panel, widget);
    p.setClipRect(r);
    const QFontMetrics& fm = widget->fontMetrics();
    const int height = std::max(fm.boundingRect(name).height(), fm.height());
    const QRect line(r.x() + 2, r.y() + (r.height() - height + 1) / 2, r.width() - 4, height);
    // A line edit shows the characters it has no glyph for as spaces.
    QString shown = name;
    for (QChar& c : shown) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QLatin1Char(' ');
    }
    QTextLayout layout(shown, widget->font());
    QTextOption option = layout.textOption();
    option.setTextDirection(widget->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    layout.endLayout();
    // Scrolled as the caret at the end needs, when the text is as wide as the line or wider.
    const int caret = static_cast<int>(std::lround(text.cursorToX(shown.size())));
    const int used = static_cast<int>(std::lround(text.naturalTextWidth())) + 1;
    const int scroll = used > line.width() && caret >= line.width() ? caret - line.width() + 1 : 0;
    const int ascent = static_cast<int>(std::lround(text.ascent()));
    p.setPen(widget->palette().text().color());
    layout.draw(&p, line.topLeft() - QPoint(scroll, ascent - fm.ascent()), {}, r);
}

class KeyLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The room for the text, as the line edit lays it out.
    QRect textArea() const {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        return nameRoom(this, panel, textMargins());
    }

    QString shown() const {
        if (hasFocus())
            return text();
        return cutName(this, textArea(), text());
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
        paintCutName(p, this, panel, nameRoom(this, panel, textMargins()), s);
    }
};

// A box sized by `characters` characters and an icon, as a box adjusted to its minimum contents
// length with an icon is, worked out here: setting that policy on a box makes its drop-down list
// at once, a list view with its scroll bars, for every key box of a page. With none, the box is
// sized by its list as any.
//
// Until the player first uses it (it takes the focus, is clicked, drops down, or gets a key, the
// wheel or a drag), a box sized by characters has no line: it holds its name and paints itself
// as the box and its line would look, so that a page of key boxes does not make, connect and keep
// fifty-eight line edits no one may type in. (Not as an item of its own: a current item costs
// the box's model a table of persistent indexes, and an accessible interface of the box made
// for the change, some 3 KB a box.)
class KeyBox : public QComboBox {
public:
    KeyBox(int characters, QCompleter* completer, QWidget* parent)
        : QComboBox(parent), m_characters(characters), m_completer(completer) {
        setInsertPolicy(QComboBox::NoInsert);
        setAcceptDrops(true);
        // Until its list is given, a box sized by characters shows no list of its own: the item
        // model a box makes itself goes (a model, its tables and its connections for each of
        // fifty-eight boxes), and the box falls back on the empty model Qt shares (until
        // something asks it for its model(), which makes it one again).
        if (characters > 0 && model()->parent() == this)
            delete model();
    }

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
        use();
        QComboBox::showPopup();
    }

    // The line, made as the box's first use makes it: the name held, the shared completer.
    void makeLine() {
        if (lineEdit())
            return;
        const QString name = std::exchange(m_name, QString());
        QSignalBlocker block(this);
        auto* line = new KeyLine(this);
        // A line that has a completer gets none of its own from the box.
        if (m_completer)
            line->setCompleter(m_completer);
        setLineEdit(line);
        if (m_completer)
            setCompleter(m_completer);
        setEditText(name);
        setAcceptDrops(false);
        // The hint holds the whole name, however the box shows it.
        QObject::connect(line, &QLineEdit::textChanged, this, &QWidget::setToolTip);
        // Right after the box in the focus chain, where a line made with the box stands: a line
        // made now would stand last, and going back with Shift+Tab would stop at it.
        line->setFocusProxy(nullptr);
        QWidget::setTabOrder(this, line);
        line->setFocusProxy(this);
        // A screen reader that heard the box without its line hears it from now on as any box
        // with one (once the call that made the line, which may be the reader's, is over).
        if (std::exchange(m_heardWithoutLine, false)) {
            QAccessible::Id heard =
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this));
            QMetaObject::invokeMethod(
                this, [heard] { QAccessible::deleteAccessibleInterface(heard); },
                Qt::QueuedConnection);
        }
        if (m_lineMade)
            std::exchange(m_lineMade, nullptr)();
    }

    // A screen reader hears the box before its line is made.
    void heardWithoutLine() { m_heardWithoutLine = true; }

    void whenLineMade(std::function<void()> then) {
        if (lineEdit())
            then();
        else
            m_lineMade = std::move(then);
    }

    // Shows a name while the box has no line; false once it has one.
    bool holdName(const QString& name) {
        if (lineEdit())
            return false;
        if (m_name != name) {
            m_name = name;
            update();
        }
        if (toolTip() != name)
            setToolTip(name);
        return true;
    }

    QString shownName() const {
        if (auto* line = dynamic_cast<const KeyLine*>(lineEdit()))
            return line->shown();
        QStyleOptionFrame panel = linePanel();
        return cutName(this, nameRoom(this, panel, {}), m_name);
    }

    // The name shown, whole: the line's text, or the name held.
    QString name() const { return lineEdit() ? currentText() : m_name; }

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override {
        QComboBox::initStyleOption(option);
        if (!lineEdit()) { // laid out and drawn as the box with its line will be
            option->editable = true;
            option->state &= ~QStyle::State_Selected;
        }
    }

    void paintEvent(QPaintEvent* event) override {
        // The box as it paints itself with a line (its style option says so); without one, then
        // the line over its edit field with a painter of its own, as the line paints itself.
        QComboBox::paintEvent(event);
        if (lineEdit())
            return;
        const QRect field = editField();
        QStyleOptionFrame panel = linePanel();
        const QRect room = nameRoom(this, panel, {});
        const QString shown = cutName(this, room, m_name);
        QPainter p(this);
        p.setClipRect(field);
        p.translate(field.topLeft());
        if (shown == m_name)
            paintWholeName(p, this, panel, m_name);
        else
            paintCutName(p, this, panel, room, shown);
    }

    void changeEvent(QEvent* event) override {
        if (changesTextMeasure(event))
            m_hint = QSize();
        QComboBox::changeEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        use();
        QComboBox::focusInEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        use();
        QComboBox::keyPressEvent(event);
    }
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override {
        use();
        QComboBox::wheelEvent(event);
    }
#endif
    // A press that made the line (the focus it gives does) is the line's, as the presses after it
    // are, up to the release (or the next press, where a grab took that release).
    void mousePressEvent(QMouseEvent* event) override {
        use();
        m_mouseToLine = false;
        if (lineAt(event->position().toPoint())) {
            m_mouseToLine = true;
            toLine(event);
            return;
        }
        QComboBox::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_mouseToLine)
            toLine(event);
        else
            QComboBox::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (m_mouseToLine) {
            m_mouseToLine = false;
            toLine(event);
            return;
        }
        QComboBox::mouseReleaseEvent(event);
    }
#if QT_CONFIG(contextmenu)
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (QLineEdit* line = lineAt(event->pos())) {
            QContextMenuEvent moved(event->reason(), line->mapFromParent(event->pos()),
                                    event->globalPos(), event->modifiers());
            QCoreApplication::sendEvent(line, &moved);
            return;
        }
        QComboBox::contextMenuEvent(event);
    }
#endif
#if QT_CONFIG(draganddrop)
    // Text dragged over the box: the line made takes it from the next move on.
    void dragEnterEvent(QDragEnterEvent* event) override {
        use();
        event->ignore();
    }
#endif

private:
    void use() {
        makeLine();
        needList();
    }

    void needList() {
        if (!m_giveList)
            return;
        m_listGiven = true;
        std::exchange(m_giveList, nullptr)();
    }

    QRect editField() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ComboBox, &option,
                                       QStyle::SC_ComboBoxEditField, this);
    }

    // The line's panel, in the line's own place, as the frameless line edit describes it.
    QStyleOptionFrame linePanel() const {
        QStyleOptionFrame panel;
        panel.initFrom(this);
        panel.rect = QRect(QPoint(), editField().size());
        panel.lineWidth = 0;
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        panel.features = QStyleOptionFrame::None;
        return panel;
    }

    // The line under a point of the box: a mouse event there is the line's own.
    QLineEdit* lineAt(QPoint at) const {
        QLineEdit* line = lineEdit();
        return line && line->isVisible() && line->geometry().contains(at) ? line : nullptr;
    }

    void toLine(QMouseEvent* event) {
        QLineEdit* line = lineEdit();
        if (!line)
            return;
        QMouseEvent moved(event->type(), line->mapFromParent(event->position()),
                          event->scenePosition(), event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
        QCoreApplication::sendEvent(line, &moved);
        event->setAccepted(moved.isAccepted());
    }

    int m_characters;
    QPointer<QCompleter> m_completer;
    QString m_name; // while there is no line
    mutable QSize m_hint;
    std::function<void()> m_giveList;
    std::function<void()> m_lineMade;
    bool m_listGiven = false;
    bool m_mouseToLine = false;
    bool m_heardWithoutLine = false;
};

// What a screen reader hears of a key box without its line: what it hears of a box with one,
// whose name and value are the line's text (the name the box holds), without making the line or
// the list for it. Once the line is made, Qt's own interface for the box takes over.
class HeldNameAccessible final : public QAccessibleWidget {
public:
    explicit HeldNameAccessible(KeyBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        QString said;
        if (t == QAccessible::Name || t == QAccessible::Value)
            said = static_cast<const KeyBox*>(widget())->name();
        else if (t == QAccessible::Accelerator)
            said = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return said.isEmpty() ? QAccessibleWidget::text(t) : said;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.editable = true; // as it is with its line
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Asked before Qt's own interfaces (the last factory installed is asked first), for every box.
QAccessibleInterface* keyBoxAccessible(const QString& key, QObject* object) {
    if (key != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = dynamic_cast<KeyBox*>(object);
    if (!box || box->lineEdit())
        return nullptr;
    box->heardWithoutLine();
    return new HeldNameAccessible(box);
}

} // namespace

QComboBox* makeKeyBox(QWidget* parent, QCompleter* completer, int characters) {
    static const bool installed = (QAccessible::installFactory(keyBoxAccessible), true);
    (void)installed;
    auto* box = new KeyBox(characters, completer, parent);
    // A box sized by its list has its line from the start.
    if (characters <= 0)
        box->makeLine();
    return box;
}

void giveListWhenNeeded(QComboBox* box, std::function<void()> give) {
    if (auto* keyBox = dynamic_cast<KeyBox*>(box))
        keyBox->giveListWhenNeeded(std::move(give));
    else
        give();
}

void whenLineMade(QComboBox* box, std::function<void()> then) {
    if (auto* keyBox = dynamic_cast<KeyBox*>(box))
        keyBox->whenLineMade(std::move(then));
    else
        then();
}

bool holdKeyName(QComboBox* box, const QString& name) {
    auto* keyBox = dynamic_cast<KeyBox*>(box);
    return keyBox && keyBox->holdName(name);
}

QString shownKeyName(const QComboBox* box) {
    auto* keyBox = dynamic_cast<const KeyBox*>(box);
    return keyBox ? keyBox->shownName() : box->currentText();
}

QString keyName(const QComboBox* box) {
    auto* keyBox = dynamic_cast<const KeyBox*>(box);
    return keyBox ? keyBox->name() : box->currentText();
}

QLineEdit* keyLine(QComboBox* box) {
    if (auto* keyBox = dynamic_cast<KeyBox*>(box))
        keyBox->makeLine();
    return box->lineEdit();
}

} // namespace vetrano::app
