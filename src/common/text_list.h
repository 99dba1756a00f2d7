// SPDX-License-Identifier: GPL-3.0-or-later
// Many short texts in one buffer: a list of a hundred thousand library entries costs two
// allocations, not a hundred thousand.
#pragma once

#include "common/large_pages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano {

class TextList {
public:
    void push_back(std::string_view text) {
        m_text.append(text);
        m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
    }
    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    std::string_view operator[](std::size_t i) const {
        std::uint32_t begin = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_text).substr(begin, m_ends[i] - begin);
    }
    void reserve(std::size_t count, std::size_t bytes) {
        memory::reserveLarge(m_ends, count);
        memory::reserveLarge(m_text, bytes);
    }

private:
    std::string m_text;
    std::vector<std::uint32_t> m_ends;
};

} // namespace vetrano
