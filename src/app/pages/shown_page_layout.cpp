// SPDX-License-Identifier: GPL-3.0-or-later
// Pages shown one at a time.
#include "app/pages/shown_page_layout.h"

#include <QPointer>
#include <QWidget>

namespace vetrano::app {

// Keeps a list of pages in which m_current is the index of the one on show, or -1 when there is
// none. Only the current page receives the layout's rectangle, so setCurrentIndex has to size the
// next page itself before showing it. The layout owns the items in m_pages and deletes them here;
// the page widgets belong to their parent widget.
ShownPageLayout::~ShownPageLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

int ShownPageLayout::addWidget(QWidget* page) {
    addChildWidget(page);
    m_pages.append(new QWidgetItem(page));
    int index = count() - 1;
    if (m_current < 0) {
        m_current = index;
        page->show();
    } else {
        page->hide();
    }
    invalidate();
    return index;
}

void ShownPageLayout::addItem(QLayoutItem* item) {
    if (QWidget* page = item->widget()) {
        addWidget(page);
        delete item;
    } else {
        m_pages.append(item);
    }
}

QWidget* ShownPageLayout::widget(int index) const {
    QLayoutItem* item = itemAt(index);
    return item ? item->widget() : nullptr;
}

QLayoutItem* ShownPageLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_pages.at(index) : nullptr;
}

QLayoutItem* ShownPageLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_pages.takeAt(index);
    // Keeps m_current on the same page as the list closes up: with page 2 current, taking page 0
    // makes it 1.
    if (index < m_current)
        --m_current;
    else if (index == m_current)
        m_current = count() ? std::min(index, count() - 1) : -1;
    return item;
}

void ShownPageLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (QWidget* page = widget(m_current))
        page->setGeometry(rect);
}

void ShownPageLayout::setCurrentIndex(int index) {
    QWidget* left = widget(m_current);
    QWidget* shown = widget(index);
    if (!shown || shown == left)
        return;
    QWidget* parent = parentWidget();
    // Read before the page is hidden, since hiding it can move the focus. The QPointer turns null
    // if the control is destroyed during the switch.
    QPointer<QWidget> focused = parent ? parent->window()->focusWidget() : nullptr;
    bool focusOnLeft = focused && left && left->isAncestorOf(focused);
    if (left) {
        left->clearFocus();
        left->hide();
    }
    m_current = index;
    shown->setGeometry(geometry().isValid() ? geometry() : shown->geometry());
    shown->raise();
    shown->show();
    if (!focusOnLeft)
        return;
    if (QWidget* last = shown->focusWidget()) {
        last->setFocus();
        return;
    }
    // The first control of the page in the focus chain that takes Tab.
    for (QWidget* w = focused ? focused->nextInFocusChain() : nullptr; w && w != focused;
         w = w->nextInFocusChain()) {
        // The focus chain runs through the whole window, so the control must also lie inside the
        // page shown.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isVisibleTo(w) && w->isEnabled() && shown->isAncestorOf(w)) {
            w->setFocus();
            return;
        }
    }
    shown->setFocus();
}

} // namespace vetrano::app
