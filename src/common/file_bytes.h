// SPDX-License-Identifier: GPL-3.0-or-later
// A file's bytes as a reader holds them: read into memory, or mapped from the file read-only.
// The pages of a mapped file that a walk has passed can be let go: the system keeps them in its
// cache, and a later look at them takes them from there again. A large file walked a stretch at
// a time then costs the process no copy of the whole, only the stretch at hand.
//
// Another program may cut a mapped file short or write in it while it is held: the bytes are then
// no longer those of one read. intact() tells, after a walk, whether they still are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <time.h>

namespace vetrano::files {

class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string bytes) : m_read(std::move(bytes)) {}
    // The `size` bytes of the open file `fd` mapped, the file then held open by them; nothing
    // (the file left to the caller) where the system maps none.
    static std::optional<FileBytes> map(int fd, std::size_t size);
    ~FileBytes();
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view view() const {
        return m_map ? std::string_view(static_cast<const char*>(m_map), m_mapSize)
                     : std::string_view(m_read);
    }
    std::size_t size() const { return m_map ? m_mapSize : m_read.size(); }
    bool mapped() const { return m_map != nullptr; }
    // The bytes as a string of their own: read ones moved out, mapped ones copied.
    std::string take() &&;
    // Lets go of the whole pages in [from, to) of mapped bytes; read bytes stay as they are.
    void letGo(std::size_t from, std::size_t to) const;
    // Whether the bytes are still the file's as it was when mapped: no read of it failed (a part
    // cut short reads as zeros then) and its size and times are unchanged. Read bytes are.
    bool intact() const;

private:
    struct Stamp {
        long long size = 0;
        timespec modified{}, changed{};
    };
    FileBytes(void* map, std::size_t size, int fd, int watched, const Stamp& stamp)
        : m_map(map), m_mapSize(size), m_fd(fd), m_watched(watched), m_stamp(stamp) {}
    void release();

    std::string m_read;
    void* m_map = nullptr;
    std::size_t m_mapSize = 0;
    int m_fd = -1;
    int m_watched = -1; // as mapfaults::watch numbers it
    Stamp m_stamp;      // the file as it was mapped
};

// A walk through bytes in their order that lets go of what it has passed, a stretch at a time.
class PassedBytes {
public:
    static constexpr std::size_t kStretch = std::size_t{256} << 10;

    explicit PassedBytes(const FileBytes& bytes, std::size_t from = 0)
        : m_bytes(bytes), m_from(from) {}
    // The walk has come to `offset`: all before it is passed.
    void at(std::size_t offset) {
        if (offset >= m_from + kStretch) {
            m_bytes.letGo(m_from, offset);
            m_from = offset;
        }
    }

private:
    const FileBytes& m_bytes;
    std::size_t m_from;
};

} // namespace vetrano::files
