// SPDX-License-Identifier: GPL-3.0-or-later
// The page control of the main window: tabs drawn as buttons that wrap onto several rows, over a
// stack of pages, each built when first needed. Ctrl+Tab and Ctrl+Shift+Tab move between pages.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QVBoxLayout;

namespace vetrano::app {

class ShownPageLayout;

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    using Builder = std::function<QWidget*()>;
    // Adds a page of that object name; its caption goes on its tab button. The page's content is
    // built when the page is first shown (or asked for), not before.
    void addPage(const QString& name, const QString& caption, Builder build);
    // Builds a page's content now, if it is not built yet.
    void ensureBuilt(int index);
    bool isBuilt(int index) const { return !m_builders[static_cast<std::size_t>(index)]; }
    // Builds the next page not yet built; false when every page is built.
    bool buildNext();
    void buildAll();
    void setCurrentIndex(int index);
    // Shows the page of that object name.
    void showPage(const QString& name);
    int currentIndex() const;
    int count() const;
    QWidget* page(int index) const;
    // Lays the tab buttons out in rows that fit the width.
    void arrangeTabs(int width);

Q_SIGNALS:
    void currentChanged(int index);
    // A page's content was built: its controls exist from now on.
    void pageBuilt(int index);

protected:
    // Ctrl+Tab and Ctrl+Shift+Tab anywhere in the window, however the platform reports them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QButtonGroup* m_tabs;
    QVBoxLayout* m_tabRows;
    ShownPageLayout* m_stack;
    std::vector<Builder> m_builders; // empty once built
    bool m_arranged = false;
};

} // namespace vetrano::app
