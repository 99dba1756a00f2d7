// SPDX-License-Identifier: GPL-3.0-or-later
// Button-style tabs in wrapping rows.
#include "app/pages/page_control.h"

#include "app/pages/shown_page_layout.h"
#include "app/support/start_stamps.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace vetrano::app {

PageControl::PageControl(QWidget* parent)
    : QWidget(parent), m_tabs(new QButtonGroup(this)), m_tabRows(new QVBoxLayout),
      m_stack(new ShownPageLayout(nullptr)) {
    setObjectName(QStringLiteral("PageControl1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_tabRows->setSpacing(0);
    m_tabRows->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_tabRows);
    auto* stack = new QWidget(this);
    stack->setLayout(m_stack);
    layout->addWidget(stack, 1);
    m_tabs->setExclusive(true);
    connect(m_tabs, &QButtonGroup::idClicked, this, &PageControl::setCurrentIndex);
    // X11 reports Ctrl+Shift+Tab as Backtab with Shift, which no one key sequence matches on
    // every platform: the keys are read as they come, for the whole window.
    qApp->installEventFilter(this);
}

bool PageControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!tab || !(key->modifiers() & Qt::ControlModifier) || !widget || !count() ||
        widget->window() != window())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key press comes here, not to a shortcut
        return true;
    }
    bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    setCurrentIndex((currentIndex() + (back ? count() - 1 : 1)) % count());
    return true;
}

void PageControl::addPage(const QString& name, const QString& caption, Builder build) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    int index = m_stack->addWidget(page);
    m_builders.push_back(std::move(build));
    m_rest.emplace_back();
    m_prepared.push_back(0);
    auto* tab = new QPushButton(caption, this);
    tab->setCheckable(true);
    tab->setFocusPolicy(Qt::TabFocus);
    tab->setObjectName(page->objectName() + QStringLiteral("Tab"));
    m_tabs->addButton(tab, index);
    if (index == 0)
        tab->setChecked(true);
    m_arranged = false; // laid out once, when shown: each button is measured once
}

void PageControl::showEvent(QShowEvent* event) {
    if (!m_arranged)
        arrangeTabs(width() > 100 || !parentWidget() ? width() : parentWidget()->width());
    QWidget::showEvent(event);
}

void PageControl::arrangeTabs(int width) {
    m_arranged = true;
    // Rows of tab buttons, each as many as fit; rebuilt whole when a page is added.
    while (QLayoutItem* row = m_tabRows->takeAt(0))
        delete row;
    QHBoxLayout* row = nullptr;
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        QAbstractButton* b = m_tabs->button(i);
        int w = b->sizeHint().width() + 2;
        if (!row || used + w > width - 8) {
            row = new QHBoxLayout;
            row->setSpacing(1);
            m_tabRows->addLayout(row);
            used = 0;
        }
        row->addWidget(b);
        used += w;
    }
    for (int r = 0; r < m_tabRows->count(); ++r)
        static_cast<QHBoxLayout*>(m_tabRows->itemAt(r)->layout())->addStretch(1);
}

bool PageControl::stepOf(int index) {
    auto i = static_cast<std::size_t>(index);
    if (auto& build = m_builders[i]) {
        Builder builder = std::move(build);
        build = nullptr;
        BuiltPage built = builder();
        built.content->setParent(page(index));
        page(index)->layout()->addWidget(built.content);
        // Taken from the back: the last step is at the front.
        m_rest[i].assign(std::make_move_iterator(built.rest.rbegin()),
                         std::make_move_iterator(built.rest.rend()));
    } else if (!m_rest[i].empty()) {
        auto step = std::move(m_rest[i].back());
        m_rest[i].pop_back();
        step();
    }
    return isBuilt(index);
}

void PageControl::ensureBuilt(int index) {
    if (isBuilt(index))
        return;
    while (!stepOf(index)) {
    }
    Q_EMIT pageBuilt(index);
}

bool PageControl::buildNext() {
    for (int i = 0; i < count(); ++i) {
        if (!isBuilt(i)) {
            if (stepOf(i))
                Q_EMIT pageBuilt(i);
            startStamp("  build step of page", i);
            return true;
        }
    }
    return prepareNext();
}

bool PageControl::prepareNext() {
    for (int i = 0; i < count(); ++i) {
        int& stage = m_prepared[static_cast<std::size_t>(i)];
        QWidget* p = page(i);
        if (stage == kPrepared || p->isVisible()) {
            stage = kPrepared; // shown already: nothing left to prepare
            continue;
        }
        switch (stage++) {
        case 0:
            // The polish and the measures of the word-wrapped texts, which lay their texts out
            // at several widths.
            p->ensurePolished();
            m_wrapped.clear();
            for (auto* label : p->findChildren<QLabel*>()) {
                if (label->wordWrap()) {
                    m_wrapped.push_back(label);
                    label->minimumSizeHint();
                }
            }
            break;
        case 1:
            // The layout, which takes those measures as they are.
            p->resize(m_stack->parentWidget()->size());
            if (p->layout())
                p->layout()->activate();
            break;
        default:
            // A rich text is laid out at its width, and its type drawn, at its first paint: a
            // paint of its own, once, while the page is hidden, of the whole label into a
            // scratch picture of one row. Its glyphs are drawn into the font's cache wherever
            // they fall; the picture only cuts what reaches it (a whole label's picture would be
            // a quarter of a megabyte at its peak).
            for (QLabel* label : std::exchange(m_wrapped, {})) {
                if (label && label->textFormat() == Qt::RichText && !label->size().isEmpty()) {
                    QPixmap scratch(label->width(), 1);
                    label->render(&scratch, QPoint(), QRegion(label->rect()));
                }
            }
            break;
        }
        startStamp("  prepared page", i);
        return true;
    }
    return false;
}

void PageControl::buildAll() {
    while (buildNext()) {
    }
}

void PageControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count())
        return;
    ensureBuilt(index);
    m_tabs->button(index)->setChecked(true);
    if (index == m_stack->currentIndex())
        return;
    m_stack->setCurrentIndex(index);
    Q_EMIT currentChanged(index);
}

void PageControl::showPage(const QString& name) {
    for (int i = 0; i < count(); ++i) {
        if (page(i)->objectName() == name)
            setCurrentIndex(i);
    }
}

int PageControl::currentIndex() const { return m_stack->currentIndex(); }
int PageControl::count() const { return m_stack->count(); }
QWidget* PageControl::page(int index) const { return m_stack->widget(index); }

} // namespace vetrano::app
