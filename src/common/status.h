// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome of an operation that can fail: nothing, or a message meant for the user.
#pragma once

#include <string>
#include <utility>

namespace vetrano {

class Status {
public:
    Status() = default;
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return m_message; }

private:
    explicit Status(std::string message) : m_failed(true), m_message(std::move(message)) {}
    bool m_failed = false;
    std::string m_message;
};

} // namespace vetrano
