// SPDX-License-Identifier: GPL-3.0-or-later
// SavePreferences and LoadPreferences: short loops over the layout table.
#include "prefs/preferences.h"
#include "common/translate.h"

#include "common/files.h"

#include "common/limits.h"
#include "common/text.h"
#include "ini/ini_file.h"
#include "prefs/prefs_layout.h"

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <utility>

namespace vetrano::prefs {

namespace {

using options::Options;

// The option an entry reads; -1 for the entries of keys and of the script.
int optionOf(const Entry& e) {
    using options::Reads;
    std::string_view id = e.option.empty() ? e.key : e.option;
    Reads reads = Reads::Text;
    switch (e.kind) {
    case EntryKind::Pair:
    case EntryKind::KeySet:
    case EntryKind::Flag:
    case EntryKind::Strafe:
    case EntryKind::LookStrafe:
        reads = Reads::State;
        break;
    case EntryKind::Level:
        reads = Reads::Level;
        break;
    case EntryKind::RenderMode:
        reads = Reads::Method;
        break;
    case EntryKind::KeyBox:
    case EntryKind::Script:
        return -1;
    case EntryKind::WhenSet:
        reads = Reads::Value;
        break;
    case EntryKind::Text:
    case EntryKind::Forward:
        break;
    }
    return options::optionRead(id, reads);
}

// The option of each entry of the layout, found once.
int optionAt(const Entry& e) {
    static const std::vector<int> options = [] {
        std::vector<int> found;
        for (const auto& entry : layout())
            found.push_back(optionOf(entry));
        return found;
    }();
    return options[static_cast<std::size_t>(&e - layout().data())];
}

// The key box of each key entry of the layout (-1 for the others), found once.
int keyAt(const Entry& e) {
    static const std::vector<int> keys = [] {
        std::vector<int> found;
        for (const auto& entry : layout())
            found.push_back(entry.kind == EntryKind::KeyBox ? options::findKey(entry.key) : -1);
        return found;
    }();
    return keys[static_cast<std::size_t>(&e - layout().data())];
}

// A section of settings that may all be as the game has it goes when none is set.
template <class File> void dropEmptySections(File& file) {
    std::string_view last;
    for (const auto& e : layout()) {
        if (e.kind != EntryKind::WhenSet || e.section == last)
            continue;
        last = e.section;
        if constexpr (std::is_same_v<File, ini::IniFile>) {
            bool any = false;
            file.forEachKey(e.section, [&any](std::string_view, std::string_view) { any = true; });
            if (!any)
                file.eraseSection(e.section);
        } else {
            file.eraseSectionIfEmpty(e.section);
        }
    }
}

bool startsOn(int i) { return options::optionSpecs()[i].start == "1"; }

std::string_view startText(int i) { return options::optionSpecs()[i].start; }

// A new file, written in one pass: its sections in the order of their first key, each key in
// the order written, a key written again keeping its place, as the INI facility lays out a file
// it creates; the script's lines go straight into the text.
template <class Lines> class NewFileText {
public:
    void writeString(std::string_view section, std::string_view key, std::string_view value) {
        Section& s = sectionOf(section);
        for (auto& item : s.items) {
            if (!item.lines && text::equalAsciiCase(item.key, key)) {
                item.value = std::string(value);
                return;
            }
        }
        s.items.push_back({std::string(key), std::string(value), nullptr});
    }
    void writeInteger(std::string_view section, std::string_view key, int value) {
        writeString(section, key, std::to_string(value));
    }
    void writeBool(std::string_view section, std::string_view key, bool value) {
        writeString(section, key, value ? "1" : "0");
    }
    bool hasKey(std::string_view section, std::string_view key) const {
        const Section* s = find(section);
        return s && std::any_of(s->items.begin(), s->items.end(), [&](const Item& item) {
                   return !item.lines && text::equalAsciiCase(item.key, key);
               });
    }
    void eraseKey(std::string_view section, std::string_view key) {
        if (Section* s = find(section))
            std::erase_if(s->items, [&](const Item& item) {
                return !item.lines && text::equalAsciiCase(item.key, key);
            });
    }
    void eraseSectionIfEmpty(std::string_view section) {
        std::erase_if(m_sections, [&](const Section& s) {
            return s.items.empty() && text::equalAsciiCase(s.name, section);
        });
    }
    // The keys WORD1 .. WORDn of a new section's lines: none of them was there before.
    void writeLines(std::string_view section, std::string_view word, const Lines& lines) {
        sectionOf(section).items.push_back({std::string(word), {}, &lines});
    }

    std::string bytes() const {
        std::string out;
        for (const auto& s : m_sections) {
            out += "[" + s.name + "]\r\n";
            for (const auto& item : s.items) {
                if (!item.lines) {
                    out += ini::IniFile::keyLine(item.key, item.value) + "\r\n";
                    continue;
                }
                std::size_t size = out.size();
                for (const auto& line : *item.lines)
                    size += item.key.size() + line.size() + 14;
                out.reserve(size);
                for (std::size_t n = 0; n < item.lines->size(); ++n) {
                    out +=
                        ini::IniFile::keyLine(item.key + std::to_string(n + 1), (*item.lines)[n]);
                    out += "\r\n";
                }
            }
        }
        return ini::IniFile::encodeNewFile(out, ini::kOwnFormats);
    }

private:
    struct Item {
        std::string key; // the word, for lines
        std::string value;
        const Lines* lines;
    };
    struct Section {
        std::string name;
        std::vector<Item> items;
    };
    const Section* find(std::string_view name) const {
        for (const auto& s : m_sections) {
            if (text::equalAsciiCase(s.name, name))
                return &s;
        }
        return nullptr;
    }
    Section* find(std::string_view name) {
        return const_cast<Section*>(std::as_const(*this).find(name));
    }
    Section& sectionOf(std::string_view name) {
        Section* s = find(name);
        return s ? *s : m_sections.emplace_back(Section{std::string(name), {}});
    }
    std::vector<Section> m_sections;
};

template <class Lines>
void writeLines(ini::IniFile& file, std::string_view section, std::string_view word,
                const Lines& lines) {
    for (std::size_t n = 0; n < lines.size(); ++n)
        file.writeString(section, std::string(word) + std::to_string(n + 1), lines[n]);
    // No reader reads past the count: the lines of a longer script saved before go.
    file.eraseNumberedFrom(section, word, lines.size() + 1);
}

template <class Lines>
void writeLines(NewFileText<Lines>& file, std::string_view section, std::string_view word,
                const Lines& lines) {
    file.writeLines(section, word, lines);
}

// Every key of the layout into the file, or a file in the making, with `script` as the user script.
template <class File, class Lines>
Status store(const Options& options, const Lines& script, File& file) {
    const std::string& forwardText = options.text(options::findOption("m_forward"));
    auto forward = text::parseInteger(forwardText);
    if (!forward)
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"),
            {forwardText}));

    for (const auto& e : layout()) {
        int i = optionAt(e);
        switch (e.kind) {
        case EntryKind::Pair:
            file.writeBool(e.section, e.key, options.isOn(i) == startsOn(i));
            break;
        case EntryKind::Text:
        case EntryKind::RenderMode:
            file.writeString(e.section, e.key, options.text(i));
            break;
        case EntryKind::KeySet:
            // Erased under "Half-Life keys", so the file reads back with the set it was saved with.
            if (options.isOn(i))
                file.writeString(e.section, e.key, "true");
            else
                file.eraseKey(e.section, e.key);
            break;
        case EntryKind::KeyBox:
            file.writeString(e.section, e.key, options.keyText(keyAt(e)));
            break;
        case EntryKind::Level:
            file.writeInteger(e.section, e.key, options.level(i));
            break;
        case EntryKind::Flag:
        case EntryKind::Strafe:
        case EntryKind::LookStrafe:
            file.writeBool(e.section, e.key, options.isOn(i));
            break;
        case EntryKind::Forward:
            file.writeInteger(e.section, e.key, *forward);
            break;
        case EntryKind::WhenSet:
            if (!options.text(i).empty())
                file.writeString(e.section, e.key, options.text(i));
            else
                while (file.hasKey(e.section, e.key))
                    file.eraseKey(e.section, e.key);
            break;
        case EntryKind::Script: {
            const auto& lines = script;
            file.writeInteger(e.section, e.key, static_cast<int>(lines.size()));
            writeLines(file, e.section, "str", lines);
            break;
        }
        }
    }
    dropEmptySections(file);
    return {};
}

template <class Lines>
Result<std::string> newFileWith(const Options& options, const Lines& script) {
    NewFileText<Lines> file;
    if (Status s = store(options, script, file); !s)
        return s;
    return file.bytes();
}

template <class Lines>
Status saveWith(const Options& options, const Lines& script, const std::string& path) {
    if (!files::exists(path)) {
        auto bytes = newFileWith(options, script);
        if (!bytes)
            return bytes.status();
        return files::writeAtomically(path, *bytes);
    }
    ini::IniFile file(path, ini::kOwnFormats);
    if (Status s = store(options, script, file); !s)
        return s;
    return file.commit();
}

} // namespace

Status savePreferences(const Options& options, const std::string& path) {
    return saveWith(options, options.script(), path);
}

Status savePreferences(const Options& options, std::span<const std::string_view> script,
                       const std::string& path) {
    return saveWith(options, script, path);
}

Status storePreferences(const Options& options, ini::IniFile& file) {
    return store(options, options.script(), file);
}

Result<std::string> newPreferencesFile(const Options& options) {
    return newFileWith(options, options.script());
}

Result<std::string> newPreferencesFile(const Options& options,
                                       std::span<const std::string_view> script) {
    return newFileWith(options, script);
}

namespace {

const auto& scriptEntry() {
    return *std::find_if(layout().begin(), layout().end(),
                         [](const auto& entry) { return entry.kind == EntryKind::Script; });
}

} // namespace

Status checkScriptFits(const std::string& source, const std::vector<std::string>& script,
                       std::size_t addedLines, std::size_t addedBytes) {
    // The rest of a preferences file, at most.
    std::size_t bytes = addedBytes + (1 << 16);
    for (const auto& line : script)
        bytes += files::storedLineBytes(line);
    return files::checkReadBack(source, script.size() + addedLines, bytes,
                                QT_TRANSLATE_NOOP("Messages", "script lines"));
}

Result<ini::IniFile> openPreferences(const std::string& path,
                                     const std::vector<std::string>& joinedTo) {
    // A folder, or a file this user may not read, would read as a file with every key missing.
    if (files::exists(path) && !files::isReadableFile(path))
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {path}));
    if (Status size = files::checkSize(path, QT_TRANSLATE_NOOP("Messages", "a preferences file"));
        !size)
        return size;
    ini::IniFile file(path);
    // The file's lines join those the script holds: the whole must still be a script that a
    // preferences file holds and reads back.
    const auto& e = scriptEntry();
    int asked = std::max(file.readInteger(e.section, e.key, 0), 0);
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (Status fits = checkScriptFits(path, joinedTo, static_cast<std::size_t>(asked),
                                      ec ? 0 : static_cast<std::size_t>(size));
        !fits)
        return fits;
    return file;
}

Status loadPreferences(Options& options, const std::string& path) {
    auto file = openPreferences(path, options.script());
    if (!file)
        return file.status();
    loadPreferences(options, *file, true);
    return {};
}

std::vector<std::string_view> scriptLines(const ini::IniFile& file) {
    const auto& e = scriptEntry();
    // A guard: a file opened by openPreferences asks for no more.
    int n = std::min(file.readInteger(e.section, e.key, 0), kMaxCountFromFile);
    return file.readNumbered(e.section, "str", 1, static_cast<std::size_t>(std::max(n, 0)));
}

void loadPreferences(Options& options, const ini::IniFile& file, bool withScript) {
    for (const auto& e : layout()) {
        if (e.writeOnly)
            continue;
        int i = optionAt(e);
        switch (e.kind) {
        case EntryKind::Pair: {
            // The key holds the state of the radio checked at start.
            bool storedChecked = options.isOn(i) == startsOn(i);
            bool v = file.readBool(e.section, e.key, storedChecked);
            options.setOn(i, v ? startsOn(i) : !startsOn(i));
            break;
        }
        case EntryKind::Text: {
            std::string_view fallback = e.keepsText  ? std::string_view(options.text(i))
                                        : e.fallback ? *e.fallback
                                                     : startText(i);
            options.setText(i, file.readString(e.section, e.key, fallback));
            break;
        }
        case EntryKind::RenderMode:
            // A missing key matches every method in turn and leaves the last one checked.
            for (const auto& method : options::renderMethods()) {
                if (file.readString(e.section, e.key, method.control) == method.control)
                    options.setText(i, std::string(method.control));
            }
            break;
        case EntryKind::KeySet:
            options.setOn(i, file.readString(e.section, e.key, "") == "true");
            break;
        case EntryKind::KeyBox:
            options.setKeyText(keyAt(e), file.readString(e.section, e.key, ""));
            break;
        case EntryKind::Level:
            options.setLevel(i, file.readInteger(e.section, e.key, 4));
            break;
        case EntryKind::Flag:
            options.setOn(i, file.readBool(e.section, e.key, startsOn(i)));
            break;
        case EntryKind::Strafe:
            if (!file.hasKey(e.section, "lookstrafe"))
                options.setOn(i, file.readBool(e.section, e.key, false));
            break;
        case EntryKind::LookStrafe:
            if (file.hasKey(e.section, e.key))
                options.setOn(i, file.readBool(e.section, e.key, false));
            break;
        case EntryKind::Forward:
            options.setText(i, std::to_string(file.readInteger(e.section, e.key, 1)));
            break;
        case EntryKind::WhenSet: {
            // A missing key is "As the game has it"; a list shows its own entries only.
            std::string value = file.readString(e.section, e.key, "");
            const auto& entry = options::optionSpecs()[i];
            if (entry.kind == options::Kind::List) {
                const auto* item = options::listItemOf(entry, value);
                value = item ? std::string(item->value) : std::string();
            }
            options.setText(i, std::move(value));
            break;
        }
        case EntryKind::Script: {
            // The file's lines go after those the script already holds.
            if (!withScript)
                break;
            auto values = scriptLines(file);
            options.appendScriptLines(std::vector<std::string>(values.begin(), values.end()));
            break;
        }
        }
    }
}

} // namespace vetrano::prefs
