// SPDX-License-Identifier: GPL-3.0-or-later
// Many short texts in one buffer: a list of a hundred thousand library entries costs two
// allocations, not a hundred thousand. A list may also lie over a text it shares, such as the
// bytes of the file it was read from, and then copies nothing.
#pragma once

#include "common/large_pages.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano {

class TextList {
public:
    TextList() = default;
    // Entry i is the part from spans[2i] to spans[2i + 1] of the shared text.
    TextList(std::shared_ptr<const std::string> text, std::vector<std::uint32_t> spans)
        : m_shared(std::move(text)), m_ends(std::move(spans)) {}

    // A list of its own holding copies of the texts, made in one pass.
    explicit TextList(std::span<const std::string_view> texts) {
        std::size_t bytes = 0;
        for (std::string_view t : texts)
            bytes += t.size();
        memory::reserveLarge(m_text, bytes);
        m_text.resize(bytes);
        memory::reserveLarge(m_ends, texts.size());
        m_ends.resize(texts.size());
        std::size_t at = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].empty())
                std::memcpy(m_text.data() + at, texts[i].data(), texts[i].size());
            at += texts[i].size();
            m_ends[i] = static_cast<std::uint32_t>(at);
        }
    }

    // A list of its own made in `text` itself when the texts lie in it in order, one after
    // another: each is moved to the front in turn, and what is left over is cut off. Texts that
    // lie elsewhere are copied, as by the constructor above, and `text` is left as it was.
    TextList(std::string&& text, std::span<const std::string_view> texts) {
        const std::less<const char*> before;
        const char* from = text.data();
        const char* end = text.data() + text.size();
        for (std::string_view t : texts) {
            if (t.empty())
                continue;
            if (before(t.data(), from) || before(end, t.data()) ||
                static_cast<std::size_t>(end - t.data()) < t.size()) {
                *this = TextList(texts);
                return;
            }
            from = t.data() + t.size();
        }
        memory::reserveLarge(m_ends, texts.size());
        m_ends.resize(texts.size());
        std::size_t at = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].empty())
                std::memmove(text.data() + at, texts[i].data(), texts[i].size());
            at += texts[i].size();
            m_ends[i] = static_cast<std::uint32_t>(at);
        }
        text.resize(at);
        m_text = std::move(text);
    }

    // Appends to a list of its own text (not to one over a shared text).
    void push_back(std::string_view text) {
        m_text.append(text);
        m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
    }
    std::size_t size() const { return m_shared ? m_ends.size() / 2 : m_ends.size(); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const {
        if (m_shared)
            return std::string_view(*m_shared).substr(m_ends[2 * i],
                                                      m_ends[2 * i + 1] - m_ends[2 * i]);
        std::uint32_t begin = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_text).substr(begin, m_ends[i] - begin);
    }
    void reserve(std::size_t count, std::size_t bytes) {
        memory::reserveLarge(m_ends, count);
        memory::reserveLarge(m_text, bytes);
    }

private:
    std::string m_text;
    std::shared_ptr<const std::string> m_shared;
    std::vector<std::uint32_t> m_ends; // ends of the own text's entries, or the shared spans
};

} // namespace vetrano
