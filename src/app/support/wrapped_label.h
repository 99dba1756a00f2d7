// SPDX-License-Identifier: GPL-3.0-or-later
// A word-wrapped label that remembers its height at the widths it was asked for. Nested layouts
// ask a label's height for several widths, each time again, and a plain label lays its text out
// anew at each asking: a rich text of a few lines costs a millisecond each.
#pragma once

#include <QLabel>
#include <QString>

#include <array>
#include <utility>

namespace vetrano::app {

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);
    explicit WrappedLabel(QWidget* parent = nullptr) : WrappedLabel(QString(), parent) {}

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // What the heights known depend on besides the font and the style.
    struct Shape {
        QString text;
        int margin = 0, indent = 0, format = 0, alignment = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape shape() const;
    // The heights known for the shape they were found for, the latest first.
    mutable Shape m_measured;
    mutable std::array<std::pair<int, int>, 6> m_heights{};
    mutable std::size_t m_known = 0;
};

} // namespace vetrano::app
