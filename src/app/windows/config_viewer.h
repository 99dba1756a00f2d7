// SPDX-License-Identifier: GPL-3.0-or-later
// The config viewer: it holds the config buffer and shows it read-only, each line that today's
// game ignores or overrides marked, and the findings summed up under the text.
#pragma once

#include "common/changed_lines.h"
#include "config/config_check.h"
#include "options/options.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QToolButton;

namespace vetrano::app {

class MarkedTextView;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // The options name the key boxes the binds come from.
    TForm2(const options::Options& options, QWidget* parent);

    const std::vector<std::string>& buffer() const { return m_buffer; }
    const std::vector<config::Finding>& findings() const { return m_findings; }
    // The context tells the check which game the config is for.
    void setBuffer(std::vector<std::string> lines, config::CheckContext context = {});
    void append(const std::vector<std::string>& lines);
    // Shows the viewer modally over the main window; returns at once.
    void showModal();

    void Button1Click() { close(); }

protected:
    // F3 goes to the next finding, Shift+F3 to the previous one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows the buffer, whose lines `changed` differ from those shown; with `check`, finds what
    // today's game does with it again.
    void refresh(bool check, text::ChangedLines changed);
    const options::Options& m_options;
    std::vector<std::string> m_buffer;
    std::vector<config::Finding> m_findings;
    config::CheckContext m_context;
    MarkedTextView* m_memo;
    QLabel* m_summary;
    QToolButton* m_previous;
    QToolButton* m_next;
};

} // namespace vetrano::app
