// SPDX-License-Identifier: GPL-3.0-or-later
// Read or mapped bytes of a file.
#include "common/file_bytes.h"

#include "common/map_faults.h"

#include <cstdint>
#include <utility>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vetrano::files {

// Keeps a file's bytes either as a string or as a private read-only mapping, with a non-null m_map
// telling which. A mapping comes with an open descriptor and a fault watch: map() gathers all
// three, moves hand them on, and release() gives them up once. The descriptor stays open so that
// intact() can compare the file with the stamp taken at mapping.
void FileBytes::release() {
    if (!m_map)
        return;
    // The watch ends before the unmapping, since the system may give the same addresses to another
    // mapping afterwards.
    mapfaults::unwatch(m_watched);
    ::munmap(m_map, m_mapSize);
    ::close(m_fd);
    m_map = nullptr;
}

FileBytes::~FileBytes() { release(); }

FileBytes::FileBytes(FileBytes&& other) noexcept
    : m_read(std::move(other.m_read)), m_map(std::exchange(other.m_map, nullptr)),
      m_mapSize(std::exchange(other.m_mapSize, 0)), m_fd(std::exchange(other.m_fd, -1)),
      m_watched(std::exchange(other.m_watched, -1)), m_stamp(other.m_stamp) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        release();
        m_read = std::move(other.m_read);
        m_map = std::exchange(other.m_map, nullptr);
        m_mapSize = std::exchange(other.m_mapSize, 0);
        m_fd = std::exchange(other.m_fd, -1);
        m_watched = std::exchange(other.m_watched, -1);
        m_stamp = other.m_stamp;
    }
    return *this;
}

std::optional<FileBytes> FileBytes::map(int fd, std::size_t size) {
    // The look the bytes are checked against later; a file that has changed since the caller's
    // look is read instead.
    struct stat st {};
    // An empty file passes here, but mmap refuses a length of zero, so it gives nothing too.
    if (::fstat(fd, &st) != 0 || static_cast<unsigned long long>(st.st_size) != size)
        return std::nullopt;
    void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED)
        return std::nullopt;
    int watched = mapfaults::watch(at, size);
    if (watched < 0) {
        ::munmap(at, size);
        // The descriptor stays open on each failure, as the caller still owns it.
        return std::nullopt;
    }
    return FileBytes(at, size, fd, watched, {st.st_size, st.st_mtim, st.st_ctim});
}

bool FileBytes::intact() const {
    if (!m_map)
        return true;
    if (mapfaults::broken(m_watched))
        return false;
    auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    struct stat st {};
    // The change time also shows a write whose modification time was set back.
    return ::fstat(m_fd, &st) == 0 && st.st_size == m_stamp.size &&
           same(st.st_mtim, m_stamp.modified) && same(st.st_ctim, m_stamp.changed);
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
    // Rounded inwards, so bytes outside the range keep their pages: with 4096-byte pages, 5000 to
    // 13000 lets go of 8192 to 12288 only.
    std::size_t begin = (from + page - 1) / page * page;
    std::size_t end = to / page * page;
    if (end > begin)
        ::madvise(static_cast<char*>(m_map) + begin, end - begin, MADV_DONTNEED);
}

} // namespace vetrano::files
