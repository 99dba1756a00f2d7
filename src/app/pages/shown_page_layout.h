// SPDX-License-Identifier: GPL-3.0-or-later
// A stack of pages in a window of a fixed size, one shown at a time.
#pragma once

#include <QLayout>
#include <QList>

namespace vetrano::app {

// The pages take the room the window leaves them and ask nothing of it, so that a switch lays
// out the page shown alone, at the one width it has (a plain stack measures every page it holds
// at each switch, and with the shown page's size as its own, that page's word-wrapped texts are
// laid out at the widths of every layout around it). A switch hides one page and shows the
// other and touches no other page: a plain stack turns the updates of its whole parent off and
// on around it, a walk over every control of every page.
class ShownPageLayout : public QLayout {
public:
    explicit ShownPageLayout(QWidget* parent = nullptr) : QLayout(parent) {}
    ~ShownPageLayout() override;
    // Adds a page, shown if it is the first, hidden otherwise; its index.
    int addWidget(QWidget* page);
    QWidget* widget(int index) const;
    int currentIndex() const { return m_current; }
    // Shows that page instead of the one shown. Keyboard focus on the page left goes to the
    // page shown: the control that had it there last, else its first control taking Tab.
    void setCurrentIndex(int index);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(m_pages.size()); }
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSize() const override { return {0, 0}; }
    bool hasHeightForWidth() const override { return false; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

private:
    QList<QLayoutItem*> m_pages;
    int m_current = -1;
};

} // namespace vetrano::app
