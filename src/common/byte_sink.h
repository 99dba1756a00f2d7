// SPDX-License-Identifier: GPL-3.0-or-later
// Where a file's bytes go a piece at a time, so that a large file is written as it is made
// rather than built whole in memory first.
#pragma once

#include <string>
#include <string_view>

namespace vetrano {

class ByteSink {
public:
    virtual void append(std::string_view bytes) = 0;
    // Drops everything appended so far: the bytes start again.
    virtual void restart() = 0;

protected:
    ~ByteSink() = default;
};

// The pieces joined in a string.
class StringSink final : public ByteSink {
public:
    explicit StringSink(std::string& out) : m_out(out) {}
    void append(std::string_view bytes) override { m_out += bytes; }
    void restart() override { m_out.clear(); }

private:
    std::string& m_out;
};

} // namespace vetrano
