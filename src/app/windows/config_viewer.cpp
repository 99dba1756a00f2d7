// SPDX-License-Identifier: GPL-3.0-or-later
// The config viewer window.
#include "app/windows/config_viewer.h"
#include "app/support/ui_text.h"

#include "app/support/marked_text_view.h"
#include "app/support/qt_text.h"
#include "app/support/window_placement.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <future>

namespace vetrano::app {

namespace {

using config::Verdict;

// The kinds of mark: a symbol in the margin, a tint light enough to read through and telling
// the kinds apart in a light palette and a dark one alike, and what the legend says of them.
struct MarkKind {
    char symbol;
    QColor tint;
    const char* meaning;
};

const MarkKind kMarkKinds[] = {
    {'i', QColor(0, 128, 255, 20), QT_TRANSLATE_NOOP("Window", "a note")},
    {'~', QColor(255, 200, 0, 60), QT_TRANSLATE_NOOP("Window", "replaced at start")},
    {'s', QColor(0, 160, 255, 45), QT_TRANSLATE_NOOP("Window", "only on a server you host")},
    {'x', QColor(128, 128, 128, 70), QT_TRANSLATE_NOOP("Window", "does nothing")},
    {'!', QColor(255, 64, 0, 60), QT_TRANSLATE_NOOP("Window", "does not work as written")},
};

const MarkKind& kindOf(Verdict verdict) {
    switch (verdict) {
    case Verdict::Works:
        return kMarkKinds[0];
    case Verdict::Saved:
    case Verdict::Forced:
        return kMarkKinds[1];
    case Verdict::ServerOnly:
    case Verdict::ServerCode:
        return kMarkKinds[2];
    case Verdict::NoEffect:
    case Verdict::Unknown:
        return kMarkKinds[3];
    case Verdict::Range:
    case Verdict::BoundTwice:
    case Verdict::NeverFires:
    case Verdict::ConsoleSplit:
    case Verdict::SetAgain:
    case Verdict::Loop:
        break;
    }
    return kMarkKinds[4];
}

// Each symbol with its meaning, kept together on a line.
QString legendText() {
    QStringList items;
    for (const auto& kind : kMarkKinds)
        items << QStringLiteral("<nobr>%1 %2</nobr>")
                     .arg(QString(QLatin1Char(kind.symbol)),
                          windowText(kind.meaning).toHtmlEscaped());
    return Ui::tr("Marks:") + QLatin1Char(' ') + items.join(QStringLiteral("; "));
}

// The hint of a finding names its class once: a note that opens with the class's own words
// stands alone, any other follows the class.
QString hintOf(const config::Finding& finding) {
    QString kind = toQ(std::string(config::verdictName(finding.verdict)));
    QString note = toQ(std::string(finding.note.str()));
    if (kind.isEmpty() || note.startsWith(kind, Qt::CaseInsensitive))
        return note;
    kind[0] = kind[0].toUpper();
    return kind + QStringLiteral(": ") + note;
}

QToolButton* stepButton(QWidget* parent, const char* name, Qt::ArrowType arrow,
                        const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // the caret stays in the text
    return button;
}

} // namespace

TForm2::TForm2(const options::Options& options, QWidget* parent)
    : QDialog(parent), m_options(options), m_memo(new MarkedTextView(this)),
      m_summary(new QLabel(this)), m_previous(stepButton(this, "PreviousFinding", Qt::UpArrow,
                                                         Ui::tr("Previous finding (Shift+F3)"))),
      m_next(stepButton(this, "NextFinding", Qt::DownArrow, Ui::tr("Next finding (F3)"))) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Ui::tr("View config"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setSizeGripEnabled(true);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    // A caret of its own, so that Ctrl+Home, Ctrl+End and the arrows move through the text.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_summary->setObjectName(QStringLiteral("CheckSummary"));
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* legend = new QLabel(legendText(), this);
    legend->setTextFormat(Qt::RichText);
    legend->setObjectName(QStringLiteral("MarkLegend"));
    legend->setWordWrap(true);
    auto* close = new QPushButton(Ui::tr("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setFixedWidth(179);
    connect(close, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(m_previous, &QToolButton::clicked, m_memo, [this] { m_memo->goToMark(false); });
    connect(m_next, &QToolButton::clicked, m_memo, [this] { m_memo->goToMark(true); });

    // The memo takes what the window grows by; the rest keeps its height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 7, 8);
    layout->setSpacing(3);
    layout->addWidget(m_memo, 1);
    layout->addWidget(m_summary);
    auto* marks = new QHBoxLayout;
    marks->addWidget(legend, 1);
    marks->addWidget(m_previous);
    marks->addWidget(m_next);
    layout->addLayout(marks);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    resize(536, 330);
}

void TForm2::setBuffer(std::vector<std::string> lines, config::CheckContext context) {
    // A config made again mostly repeats the one shown: only the lines that differ are replaced.
    text::ChangedLines changed = text::changedLines(m_buffer, lines);
    if (m_buffer.empty())
        changed.beforeEnd = 1; // the view of no text shows one empty line
    m_buffer = std::move(lines);
    m_context = std::move(context);
    refresh(true, changed);
}

void TForm2::append(const std::vector<std::string>& lines) {
    std::size_t before = m_buffer.size();
    m_buffer.insert(m_buffer.end(), lines.begin(), lines.end());
    // "Save config" appends its footer each time: comments, which leave the findings as they are.
    refresh(config::holdsCommands(lines),
            {before, std::max<std::size_t>(before, 1), m_buffer.size()});
}

void TForm2::refresh(bool check, text::ChangedLines changed) {
    // The check reads the buffer and the options while the text is shown; neither changes
    // before it has ended.
    std::future<std::vector<config::Finding>> findings;
    if (check)
        findings = std::async(std::launch::async, [this] {
            return config::checkConfig(m_buffer, m_options, m_context);
        });
    // A line that holds a break of its own shows as two: then the whole text is shown anew. So is
    // a text mostly new, which is set faster than the old lines are taken out.
    std::size_t shown = changed.beforeEnd + (m_buffer.size() - changed.afterEnd);
    auto blocks = static_cast<std::size_t>(m_memo->document()->blockCount());
    if (blocks != shown || 2 * (changed.beforeEnd - changed.first) > shown)
        changed = {0, std::max(shown, blocks), m_buffer.size()};
    std::string all;
    std::size_t size = 0;
    for (std::size_t i = changed.first; i < changed.afterEnd; ++i)
        size += m_buffer[i].size() + 1;
    all.reserve(size);
    for (std::size_t i = changed.first; i < changed.afterEnd; ++i) {
        if (i != changed.first)
            all += '\n';
        all += m_buffer[i];
    }
    m_memo->replaceLines(static_cast<int>(changed.first), static_cast<int>(changed.beforeEnd),
                         static_cast<int>(changed.afterEnd - changed.first), toQ(all));
    if (!check)
        return; // the marks stay on their lines
    m_findings = findings.get();
    // One mark a line, from the line's findings (they come in line order); the notes are made
    // only when one is shown.
    std::vector<LineMark> marks;
    for (const auto& f : m_findings) {
        int line = static_cast<int>(f.line) - 1;
        const MarkKind& kind = kindOf(f.verdict);
        if (marks.empty() || marks.back().line != line)
            marks.push_back({line, QLatin1Char(kind.symbol), kind.tint});
        else if (marks.back().symbol == QLatin1Char('i'))
            marks.back() = {line, QLatin1Char(kind.symbol), kind.tint}; // shows over a note
    }
    bool any = !marks.empty();
    m_memo->setMarks(std::move(marks), [this](int line) {
        QStringList notes;
        auto first = std::lower_bound(
            m_findings.begin(), m_findings.end(), static_cast<std::size_t>(line) + 1,
            [](const config::Finding& f, std::size_t l) { return f.line < l; });
        for (auto f = first; f != m_findings.end() && f->line == static_cast<std::size_t>(line) + 1;
             ++f)
            notes << hintOf(*f);
        return notes.join(QLatin1Char('\n'));
    });
    m_previous->setEnabled(any);
    m_next->setEnabled(any);
    QString summary = toQ(config::summarize(m_findings));
    m_summary->setText(summary);
    m_summary->setToolTip(summary);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3 && (event->modifiers() & ~Qt::ShiftModifier) == 0) {
        m_memo->goToMark(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::showModal() {
    open();
    centreOver(this, parentWidget());
}

} // namespace vetrano::app
