// SPDX-License-Identifier: GPL-3.0-or-later
// The config viewer window.
#include "app/config_viewer.h"
#include "app/ui_text.h"

#include "app/marked_text_view.h"
#include "app/option_binder.h"
#include "app/window_placement.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include <map>

namespace vetrano::app {

namespace {

using config::Verdict;

// The mark of a finding: a symbol in the margin and a tint, light enough to read through and
// telling the kinds apart in a light palette and a dark one alike.
LineMark markOf(Verdict verdict) {
    switch (verdict) {
    case Verdict::Works:
        return {QLatin1Char('i'), QColor(0, 128, 255, 20), {}};
    case Verdict::Saved:
    case Verdict::Forced:
        return {QLatin1Char('~'), QColor(255, 200, 0, 60), {}};
    case Verdict::ServerOnly:
    case Verdict::ServerCode:
        return {QLatin1Char('s'), QColor(0, 160, 255, 45), {}};
    case Verdict::NoEffect:
    case Verdict::Unknown:
        return {QLatin1Char('x'), QColor(128, 128, 128, 70), {}};
    default:
        return {QLatin1Char('!'), QColor(255, 64, 0, 60), {}};
    }
}

} // namespace

TForm2::TForm2(const options::Options& options, QWidget* parent)
    : QDialog(parent), m_options(options), m_memo(new MarkedTextView(this)),
      m_summary(new QLabel(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Ui::tr("View config"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(536, 330);
    setModal(true);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setGeometry(8, 8, 521, 247);
    m_memo->setReadOnly(true);
    // A caret of its own, so that Ctrl+Home, Ctrl+End and the arrows move through the text.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_summary->setObjectName(QStringLiteral("CheckSummary"));
    m_summary->setGeometry(8, 258, 521, 34);
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* close = new QPushButton(Ui::tr("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setGeometry((536 - 179) / 2, 297, 179, 24);
    connect(close, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::setBuffer(std::vector<std::string> lines) {
    m_buffer = std::move(lines);
    refresh(true);
}

void TForm2::append(const std::vector<std::string>& lines) {
    m_buffer.insert(m_buffer.end(), lines.begin(), lines.end());
    // "Save config" appends its footer each time: comments, which leave the findings as they are.
    refresh(config::holdsCommands(lines));
}

void TForm2::refresh(bool check) {
    QStringList lines;
    for (const auto& line : m_buffer)
        lines << toQ(line);
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
    if (!check)
        return; // the marks stay on their lines
    m_findings = config::checkConfig(m_buffer, m_options);
    std::map<int, LineMark> marks;
    for (const auto& f : m_findings) {
        int line = static_cast<int>(f.line) - 1;
        QString note =
            toQ(std::string(config::verdictName(f.verdict))) + QStringLiteral(": ") + toQ(f.note);
        auto [at, fresh] = marks.try_emplace(line, markOf(f.verdict));
        if (!fresh) {
            // A line with more than one finding shows the weightiest mark.
            if (f.verdict != Verdict::Works && at->second.symbol == QLatin1Char('i'))
                at->second =
                    LineMark{markOf(f.verdict).symbol, markOf(f.verdict).tint, at->second.note};
            at->second.note += QLatin1Char('\n');
        }
        at->second.note += note;
    }
    m_memo->setMarks(std::move(marks));
    QString summary = toQ(config::summarize(m_findings));
    m_summary->setText(summary);
    m_summary->setToolTip(summary);
}

void TForm2::showModal() {
    open();
    centreOver(this, parentWidget());
}

} // namespace vetrano::app
