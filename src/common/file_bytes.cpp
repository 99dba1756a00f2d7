// SPDX-License-Identifier: GPL-3.0-or-later
// Read or mapped bytes of a file.
#include "common/file_bytes.h"

#include <cstdint>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace vetrano::files {

FileBytes::~FileBytes() {
    if (m_map)
        ::munmap(m_map, m_mapSize);
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : m_read(std::move(other.m_read)), m_map(std::exchange(other.m_map, nullptr)),
      m_mapSize(std::exchange(other.m_mapSize, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        if (m_map)
            ::munmap(m_map, m_mapSize);
        m_read = std::move(other.m_read);
        m_map = std::exchange(other.m_map, nullptr);
        m_mapSize = std::exchange(other.m_mapSize, 0);
    }
    return *this;
}

std::string FileBytes::take() && {
    if (!m_map)
        return std::move(m_read);
    return std::string(view());
}

void FileBytes::letGo(std::size_t from, std::size_t to) const {
    if (!m_map || to > m_mapSize || from >= to)
        return;
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t begin = (from + page - 1) / page * page;
    std::size_t end = to / page * page;
    if (end > begin)
        ::madvise(static_cast<char*>(m_map) + begin, end - begin, MADV_DONTNEED);
}

} // namespace vetrano::files
