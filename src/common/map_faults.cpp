// SPDX-License-Identifier: GPL-3.0-or-later
// The SIGBUS handler of watched mappings. The handler touches only lock-free atomics and makes two
// system calls (mmap, and sigaction to fall back on the default), so it is safe in any signal.
#include "common/map_faults.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <signal.h>
#include <sys/mman.h>

namespace vetrano::files::mapfaults {

namespace {

struct Watched {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0}; // 0 while the slot watches nothing
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> broken{false};
};

// A few files are held mapped at once at most (the one saved over).
std::array<Watched, 8> g_watched;
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

std::mutex g_installing;
int g_live = 0;                   // slots watching, under g_installing
struct sigaction g_before {};     // the handler ours stands in front of

void onBus(int signal, siginfo_t* info, void* context) {
    // A fault of the memory system (not a SIGBUS another process sent) in a watched mapping.
    if (info && info->si_code > 0) {
        auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
        for (Watched& w : g_watched) {
            std::uintptr_t begin = w.begin.load();
            std::uintptr_t end = w.end.load();
            if (begin == 0 || address < begin || address >= end)
                continue;
            // Zero pages over the whole mapping: the faulting read and every later one find
            // bytes, and the holder finds the mapping broken.
            if (::mmap(reinterpret_cast<void*>(begin), end - begin, PROT_READ,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
                break;
            w.broken.store(true);
            return;
        }
    }
    if (g_before.sa_flags & SA_SIGINFO) {
        g_before.sa_sigaction(signal, info, context);
        return;
    }
    if (g_before.sa_handler != SIG_DFL && g_before.sa_handler != SIG_IGN) {
        g_before.sa_handler(signal);
        return;
    }
    // The default: the process ends by the signal as it would have without us (an ignored SIGBUS
    // of a fault ends it too).
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

void install() {
    struct sigaction ours {};
    ours.sa_sigaction = onBus;
    ours.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&ours.sa_mask);
    ::sigaction(SIGBUS, &ours, &g_before);
}

void uninstall() {
    // Put back only while ours is still the handler: one installed since stays.
    struct sigaction now {};
    if (::sigaction(SIGBUS, nullptr, &now) == 0 && (now.sa_flags & SA_SIGINFO) &&
        now.sa_sigaction == onBus)
        ::sigaction(SIGBUS, &g_before, nullptr);
}

} // namespace

int watch(void* at, std::size_t size) {
    for (std::size_t i = 0; i < g_watched.size(); ++i) {
        Watched& w = g_watched[i];
        bool free = false;
        if (!w.taken.compare_exchange_strong(free, true))
            continue;
        {
            std::lock_guard lock(g_installing);
            if (g_live++ == 0)
                install();
        }
        w.broken.store(false);
        w.end.store(reinterpret_cast<std::uintptr_t>(at) + size);
        w.begin.store(reinterpret_cast<std::uintptr_t>(at));
        return static_cast<int>(i);
    }
    return -1;
}

bool broken(int watched) { return g_watched[static_cast<std::size_t>(watched)].broken.load(); }

void unwatch(int watched) {
    Watched& w = g_watched[static_cast<std::size_t>(watched)];
    w.begin.store(0);
    w.end.store(0);
    {
        std::lock_guard lock(g_installing);
        if (--g_live == 0)
            uninstall();
    }
    w.taken.store(false);
}

} // namespace vetrano::files::mapfaults
