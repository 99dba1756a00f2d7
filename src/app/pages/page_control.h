// SPDX-License-Identifier: GPL-3.0-or-later
// The page control of the main window: tabs drawn as buttons that wrap onto several rows, over a
// stack of pages, each built when first needed. Ctrl+Tab and Ctrl+Shift+Tab move between pages.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QLabel;
class QVBoxLayout;

namespace vetrano::app {

class ShownPageLayout;

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    // A page's content, and the steps that finish it, each short enough for one idle moment;
    // a page that is shown before its steps are done runs them at once.
    struct BuiltPage {
        BuiltPage(QWidget* page) : content(page) {} // NOLINT: a page built in one step
        BuiltPage(QWidget* page, std::vector<std::function<void()>> more)
            : content(page), rest(std::move(more)) {}
        QWidget* content;
        std::vector<std::function<void()>> rest;
    };
    using Builder = std::function<BuiltPage()>;
    // Adds a page of that object name; its caption goes on its tab button. The page's content is
    // built when the page is first shown (or asked for), not before.
    void addPage(const QString& name, const QString& caption, Builder build);
    // Builds a page's content now, if it is not built yet.
    void ensureBuilt(int index);
    bool isBuilt(int index) const {
        auto i = static_cast<std::size_t>(index);
        return !m_builders[i] && m_rest[i].empty();
    }
    // Takes the next step of building the pages not yet built, or of making a built one ready to
    // show; false when every page is built and ready.
    bool buildNext();
    void buildAll();
    void setCurrentIndex(int index);
    // Shows the page of that object name, as tests and benchmarks name the pages.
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
    std::vector<Builder> m_builders;                        // empty once its content is made
    std::vector<std::vector<std::function<void()>>> m_rest; // the steps still to take, in order
    // Takes the next step of building a page; true when the page is then built.
    bool stepOf(int index);
    // Polishes and lays out a built page while it is hidden, so that its first showing only
    // paints; false when every page is ready.
    bool prepareNext();
    static constexpr int kPrepared = 3;
    std::vector<int> m_prepared;       // the steps of it taken: kPrepared when ready
    QList<QPointer<QLabel>> m_wrapped; // the word-wrapped labels of the page being prepared
    bool m_arranged = false;
};

} // namespace vetrano::app
