// SPDX-License-Identifier: GPL-3.0-or-later
// A word-wrapped label that remembers its height at the widths it was asked for (HeightsByWidth).
#pragma once

#include "app/support/heights_by_width.h"

#include <QLabel>
#include <QString>

namespace vetrano::app {

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);
    explicit WrappedLabel(QWidget* parent = nullptr) : WrappedLabel(QString(), parent) {}

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable HeightsByWidth m_heights;
};

} // namespace vetrano::app
