// SPDX-License-Identifier: GPL-3.0-or-later
// The heights a word-wrapped label found for the widths it was asked at. Nested layouts ask a
// label's height for several widths, each time again, and laying a text out anew at each asking
// costs a millisecond for a rich text of a few lines.
#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace vetrano::app {

class HeightsByWidth {
public:
    // Whether what the label's measure depends on, besides the font and the style (which come
    // with events: text_measure.h), changed since the heights were found: its text and format,
    // margin, indent, alignment or least size. When so, they are forgotten.
    bool renew(const QLabel& label) {
        Shape now{label.text(),
                  label.margin(),
                  label.indent(),
                  static_cast<int>(label.textFormat()),
                  static_cast<int>(label.alignment()),
                  label.minimumSize()};
        if (now == m_measured)
            return false;
        m_measured = std::move(now);
        m_known = 0;
        return true;
    }

    // The height known for `width`, else measure(width), kept: the latest in front, the oldest
    // goes when all are taken.
    template <class Measure> int at(int width, Measure measure) {
        auto known = m_heights.begin() + static_cast<std::ptrdiff_t>(m_known);
        auto found = std::find_if(m_heights.begin(), known,
                                  [width](const auto& entry) { return entry.first == width; });
        if (found != known)
            return found->second;
        int height = measure(width);
        m_known = std::min(m_known + 1, m_heights.size());
        std::move_backward(m_heights.begin(),
                           m_heights.begin() + static_cast<std::ptrdiff_t>(m_known) - 1,
                           m_heights.begin() + static_cast<std::ptrdiff_t>(m_known));
        m_heights[0] = {width, height};
        return height;
    }

    // On an event that changes the measure.
    void forget() { m_known = 0; }

private:
    struct Shape {
        QString text;
        int margin = 0, indent = 0, format = 0, alignment = 0;
        QSize least;
        bool operator==(const Shape&) const = default;
    };
    Shape m_measured;
    std::array<std::pair<int, int>, 6> m_heights{};
    std::size_t m_known = 0;
};

} // namespace vetrano::app
