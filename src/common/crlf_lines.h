// SPDX-License-Identifier: GPL-3.0-or-later
// Lines kept as the text a file holds them in: each followed by CR LF, all in one buffer, with
// where each ends. A list of a few hundred lines costs two allocations, and its text is written
// as it stands.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano {

class CrLfLines {
public:
    // The lines one by one, as views without their CR LF.
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const CrLfLines* lines, std::size_t at) : m_lines(lines), m_at(at) {}
        std::string_view operator*() const { return (*m_lines)[m_at]; }
        std::string_view operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator++() { return ++m_at, *this; }
        Iterator operator++(int) { return {m_lines, m_at++}; }
        Iterator& operator--() { return --m_at, *this; }
        Iterator operator--(int) { return {m_lines, m_at--}; }
        Iterator& operator+=(difference_type n) {
            return m_at += static_cast<std::size_t>(n), *this;
        }
        Iterator& operator-=(difference_type n) {
            return m_at -= static_cast<std::size_t>(n), *this;
        }
        friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
        friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
        friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.m_at) - static_cast<difference_type>(b.m_at);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.m_at <=> b.m_at; }

    private:
        const CrLfLines* m_lines = nullptr;
        std::size_t m_at = 0;
    };
    using value_type = std::string_view;
    using const_iterator = Iterator;

    CrLfLines() = default;

    // Every line, each followed by CR LF.
    const std::string& text() const { return m_text; }
    // The same, given up by lines that are used no more.
    std::string takeText() && { return std::move(m_text); }

    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    std::string_view operator[](std::size_t i) const {
        std::size_t begin = i == 0 ? 0 : m_ends[i - 1] + 2;
        return std::string_view(m_text).substr(begin, m_ends[i] - begin);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void reserve(std::size_t lines, std::size_t bytes) {
        m_ends.reserve(lines);
        m_text.reserve(bytes);
    }
    void push_back(std::string_view line) {
        m_text.append(line);
        close();
    }
    // A line made in place: `make(text)` appends its bytes to the text, which it leaves as it
    // found it but for them.
    template <class Make> void appendMade(Make&& make) {
        make(m_text);
        close();
    }

    // Copies of the lines, for a caller that keeps them one by one.
    std::vector<std::string> strings() const { return {begin(), end()}; }

    friend bool operator==(const CrLfLines& a, const CrLfLines& b) {
        return a.m_text == b.m_text && a.m_ends == b.m_ends;
    }

private:
    void close() {
        m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
        m_text.append("\r\n", 2);
    }

    std::string m_text;
    std::vector<std::uint32_t> m_ends; // where each line's text ends, before its CR LF
};

} // namespace vetrano
