// The page control of the main window: tabs drawn as buttons that wrap onto several rows, over a
// stack of pages. Ctrl+Tab and Ctrl+Shift+Tab move between pages.
#pragma once

#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QVBoxLayout;

namespace vetrano::app {

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    // Adds a page; its caption goes on its tab button.
    void addPage(QWidget* page, const QString& caption);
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

protected:
    // Ctrl+Tab and Ctrl+Shift+Tab anywhere in the window, however the platform reports them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QButtonGroup* m_tabs;
    QVBoxLayout* m_tabRows;
    QStackedWidget* m_stack;
};

} // namespace vetrano::app
