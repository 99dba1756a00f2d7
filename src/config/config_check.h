// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a config against today's game: what each line does there, keys bound twice or
// never fired, variables set again, lines the console would split, cut or join, and execs that
// run the config again. The config's lines stay as they are.
#pragma once

#include "config/config_notes.h"
#include "options/options.h"

#include <atomic>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vetrano::config {

// A finding's note: immutable, and shared by the findings that say the same, so a long config's
// findings hold a few texts between them rather than one each. The text and its count of holders
// are one block; holders on other threads may copy and drop it.
class NoteText {
public:
    NoteText() = default;
    NoteText(std::string_view text) // NOLINT: a note is made from its text
        : NoteText(text.size(), [&](char* at) {
              if (!text.empty())
                  std::memcpy(at, text.data(), text.size());
          }) {}
    NoteText(const std::string& text) : NoteText(std::string_view(text)) {} // NOLINT: as above
    NoteText(const char* text) : NoteText(std::string_view(text)) {}        // NOLINT: as above
    // A note of `size` characters that write(char*) writes in place.
    template <class Write> NoteText(std::size_t size, Write&& write) {
        void* memory = ::operator new(sizeof(Block) + size);
        m_block = new (memory) Block{{1}, size};
        write(m_block->text());
    }
    NoteText(const NoteText& other) noexcept : m_block(other.m_block) {
        if (m_block)
            m_block->holders.fetch_add(1, std::memory_order_relaxed);
    }
    NoteText(NoteText&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    NoteText& operator=(NoteText other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~NoteText() {
        if (m_block && m_block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            m_block->~Block();
            ::operator delete(m_block);
        }
    }

    std::string_view str() const {
        return m_block ? std::string_view(m_block->text(), m_block->size) : std::string_view();
    }
    operator std::string_view() const { return str(); } // NOLINT: reads as its text
    std::size_t find(std::string_view s, std::size_t from = 0) const { return str().find(s, from); }
    std::size_t size() const { return str().size(); }
    bool operator==(const NoteText& other) const { return str() == other.str(); }
    friend std::ostream& operator<<(std::ostream& out, const NoteText& note) {
        return out << note.str();
    }

private:
    struct Block {
        std::atomic<std::size_t> holders;
        std::size_t size;
        char* text() { return reinterpret_cast<char*>(this + 1); }
    };
    Block* m_block = nullptr;
};

struct Finding {
    std::size_t line = 0; // 1-based line of the config
    Verdict verdict = Verdict::Works;
    NoteText note;
};

// Where the config is run, as far as the caller knows.
struct CheckContext {
    std::string mod;                       // the mod folder's name ("cstrike"); empty when unknown
    std::string fileName = "autoexec.cfg"; // the name the config is saved under
    bool runFromUserconfig = false;        // userconfig.cfg runs it (it is not userconfig.cfg)
};

// The context of a config for the game of the mod folder at `folder` (its last name: cstrike).
CheckContext checkContextFor(std::string_view folder);

// The findings of the config's lines in line order; the options name the key boxes the binds
// come from and, with the context, the game. Lines after the user aliases header are the user
// script.
std::vector<Finding> checkConfig(const std::vector<std::string>& lines,
                                 const options::Options& options, const CheckContext& context = {});
// The same over views of the lines, which a caller holding them elsewhere need not copy.
std::vector<Finding> checkConfigLines(const std::vector<std::string_view>& lines,
                                      const options::Options& options,
                                      const CheckContext& context = {});

// Whether any of the lines holds a command for the game: lines that hold none (comments, blank
// lines) add no finding and change none of the lines before them.
bool holdsCommands(const std::vector<std::string>& lines);

// One line summing the findings up by class, or saying there is nothing to report.
std::string summarize(const std::vector<Finding>& findings);

} // namespace vetrano::config
