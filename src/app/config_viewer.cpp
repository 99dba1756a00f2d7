// The config viewer window.
#include "app/config_viewer.h"

#include "app/option_binder.h"
#include "app/window_placement.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vetrano::app {

TForm2::TForm2(QWidget* parent) : QDialog(parent), m_memo(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("View config"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(536, 330);
    setModal(true);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setGeometry(8, 8, 521, 281);
    m_memo->setReadOnly(true);
    // A caret of its own, so that Ctrl+Home, Ctrl+End and the arrows move through the text.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setGeometry((536 - 179) / 2, 297, 179, 24);
    connect(close, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::setBuffer(std::vector<std::string> lines) {
    m_buffer = std::move(lines);
    refresh();
}

void TForm2::append(const std::vector<std::string>& lines) {
    m_buffer.insert(m_buffer.end(), lines.begin(), lines.end());
    refresh();
}

void TForm2::refresh() {
    QStringList lines;
    for (const auto& line : m_buffer)
        lines << toQ(line);
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm2::showModal() {
    open();
    centreOver(this, parentWidget());
}

} // namespace vetrano::app
