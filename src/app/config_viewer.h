// The config viewer: it holds the config buffer and shows it read-only.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace vetrano::app {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent);

    const std::vector<std::string>& buffer() const { return m_buffer; }
    void setBuffer(std::vector<std::string> lines);
    void append(const std::vector<std::string>& lines);
    // Shows the viewer modally over the main window; returns at once.
    void showModal();

    void Button1Click() { close(); }

private:
    void refresh();
    std::vector<std::string> m_buffer;
    QPlainTextEdit* m_memo;
};

} // namespace vetrano::app
