// SPDX-License-Identifier: GPL-3.0-or-later
// SavePreferences and LoadPreferences: short loops over the layout table.
#include "prefs/preferences.h"
#include "common/translate.h"

#include "common/files.h"

#include "common/limits.h"
#include "common/text.h"
#include "ini/ini_file.h"
#include "prefs/layout_keys.h"
#include "prefs/layout_values.h"
#include "prefs/prefs_layout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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

// What each entry of the layout refers to, found once: the option it reads (-1 for the entries
// of keys and of the script), its key box (-1 for the others), and whether that option starts
// on (a pair's stored radio is the one checked at start).
struct EntryRefs {
    int option;
    int keyBox;
    bool startsOn;
};

// By the entry's place in the layout.
const std::vector<EntryRefs>& entryRefs() {
    static const std::vector<EntryRefs> refs = [] {
        std::vector<EntryRefs> found;
        for (const auto& entry : layout()) {
            int option = optionOf(entry);
            int key = entry.kind == EntryKind::KeyBox ? options::findKey(entry.key) : -1;
            found.push_back(
                {option, key, option >= 0 && options::optionSpecs()[option].start == "1"});
        }
        return found;
    }();
    return refs;
}

// A section of settings that may all be as the game has it goes when none is set.
template <class File> void dropEmptySections(File& file) {
    std::string_view last;
    for (const auto& e : layout()) {
        if (e.kind != EntryKind::WhenSet || e.section == last)
            continue;
        last = e.section;
        file.eraseSectionIfEmpty(e);
    }
}

// The text handed to the model only when it changes it: most keys of a file hold what the
// model has, and a text copied for nothing costs more than the compare.
void changeText(Options& options, int i, std::string_view text) {
    if (options.text(i) != text)
        options.setText(i, std::string(text));
}

std::string_view startText(int i) { return options::optionSpecs()[i].start; }

// The file saved over, written key by key under the entries' names.
struct SavedOver {
    ini::IniFile& file;

    void writeString(const Entry& e, std::string_view value) {
        file.writeString(e.section, e.key, value);
    }
    void writeInteger(const Entry& e, int value) { file.writeInteger(e.section, e.key, value); }
    void writeBool(const Entry& e, bool value) { file.writeBool(e.section, e.key, value); }
    bool hasKey(const Entry& e) const { return file.hasKey(e.section, e.key); }
    void eraseKey(const Entry& e) { file.eraseKey(e.section, e.key); }
    void eraseSectionIfEmpty(const Entry& e) {
        bool any = false;
        file.forEachKey(e.section, [&any](std::string_view, std::string_view) { any = true; });
        if (!any)
            file.eraseSection(e.section);
    }
    template <class Lines>
    void writeLines(const Entry& e, std::string_view word, const Lines& lines) {
        // No reader reads past the count: the lines of a longer script saved before go.
        file.replaceNumbered(e.section, word, lines.size(),
                             [&](std::size_t n) -> std::string_view { return lines[n]; });
    }
};

// A new file, written in one pass: its sections in the order of their first key, each key in
// the order written, a key written again keeping its place, as the INI facility lays out a file
// it creates; the script's lines go straight into the text. Keys are found by their numbers in
// the layout (layout_keys.h), as the INI facility would find them by name.
template <class Lines> class NewFileText {
public:
    NewFileText() : m_itemOfKey(layoutKeyCount(), kNone), m_sections(layoutSections().size()) {
        m_items.reserve(layout().size() + 1);
        m_order.reserve(m_sections.size());
    }

    // The texts written are the options' own, which stay as they are while the file is made:
    // they are kept as views, and numbers as numbers.
    void writeString(const Entry& e, std::string_view value) { write(e, {value, 0, false}); }
    void writeInteger(const Entry& e, int value) { write(e, {{}, value, true}); }
    void writeBool(const Entry& e, bool value) { writeString(e, value ? "1" : "0"); }
    bool hasKey(const Entry& e) const { return m_itemOfKey[placeOf(e).key] != kNone; }
    void eraseKey(const Entry& e) {
        std::uint32_t& gone = m_itemOfKey[placeOf(e).key];
        if (gone == kNone)
            return;
        Section& s = m_sections[placeOf(e).section];
        std::uint32_t kept = kNone; // the item before it
        for (std::uint32_t at = s.first; at != gone; at = m_items[at].next)
            kept = at;
        (kept == kNone ? s.first : m_items[kept].next) = m_items[gone].next;
        if (s.last == gone)
            s.last = kept;
        gone = kNone;
    }
    void eraseSectionIfEmpty(const Entry& e) {
        std::uint32_t n = placeOf(e).section;
        if (m_sections[n].first == kNone && m_sections[n].ordered) {
            std::erase(m_order, n); // a later key would start it again, at the end
            m_sections[n].ordered = false;
        }
    }
    // The keys WORD1 .. WORDn of a new section's lines: none of them was there before.
    void writeLines(const Entry& e, std::string_view word, const Lines& lines) {
        append(placeOf(e).section, {word, {}, &lines, kNone});
    }

    std::string bytes() const {
        std::size_t size = m_order.size() * 16;
        for (const auto& item : m_items) {
            size += item.key.size() + item.value.text.size() + 6 + (item.value.isNumber ? 11 : 0);
            if (item.lines) {
                for (std::size_t line = 0; line < item.lines->size(); ++line)
                    size += item.key.size() + (*item.lines)[line].size() + 14;
            }
        }
        std::string out;
        out.reserve(size);
        std::string key;
        for (std::uint32_t n : m_order) {
            out += '[';
            out += layoutSections()[n].name;
            out += "]\r\n";
            for (std::uint32_t at = m_sections[n].first; at != kNone; at = m_items[at].next) {
                const Item& item = m_items[at];
                if (!item.lines) {
                    char digits[16];
                    std::string_view value = item.value.text;
                    if (item.value.isNumber)
                        value = std::string_view(
                            digits, static_cast<std::size_t>(
                                        std::to_chars(digits, digits + sizeof digits,
                                                      item.value.number)
                                            .ptr -
                                        digits));
                    ini::IniFile::appendKeyLine(out, item.key, value);
                    out += "\r\n";
                    continue;
                }
                key.assign(item.key);
                for (std::size_t line = 0; line < item.lines->size(); ++line) {
                    key.resize(item.key.size());
                    key += std::to_string(line + 1);
                    ini::IniFile::appendKeyLine(out, key, (*item.lines)[line]);
                    out += "\r\n";
                }
            }
        }
        return ini::IniFile::encodeNewFile(std::move(out), ini::kOwnFormats);
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Value {
        std::string_view text;
        int number;
        bool isNumber;
    };
    struct Item {
        std::string_view key; // the layout's; the word, for lines
        Value value;
        const Lines* lines;
        std::uint32_t next; // the section's next item
    };
    void write(const Entry& e, Value value) {
        const EntryPlace& place = placeOf(e);
        std::uint32_t& item = m_itemOfKey[place.key];
        if (item != kNone) {
            m_items[item].value = value;
            return;
        }
        item = append(place.section, {e.key, value, nullptr, kNone});
    }
    struct Section {
        std::uint32_t first = kNone; // the section's items, a chain in m_items
        std::uint32_t last = kNone;
        bool ordered = false; // in m_order
    };
    const EntryPlace& placeOf(const Entry& e) const {
        return m_places[static_cast<std::size_t>(&e - m_entries)];
    }
    std::uint32_t append(std::uint32_t n, Item item) {
        Section& s = m_sections[n];
        if (!s.ordered) {
            m_order.push_back(n);
            s.ordered = true;
        }
        auto at = static_cast<std::uint32_t>(m_items.size());
        m_items.push_back(std::move(item));
        (s.last == kNone ? s.first : m_items[s.last].next) = at;
        s.last = at;
        return at;
    }
    std::span<const EntryPlace> m_places = entryPlaces();
    const Entry* m_entries = layout().data();
    std::vector<std::uint32_t> m_itemOfKey; // by key number
    std::vector<Section> m_sections;        // by section number
    std::vector<std::uint32_t> m_order;     // the sections written, in the order of their first key
    std::vector<Item> m_items;
};

// Every key of the layout into the file, or a file in the making, with `script` as the user script.
template <class File, class Lines>
Status store(const Options& options, const Lines& script, File&& file) {
    static const int forwardOption = options::findOption("m_forward");
    const std::string& forwardText = options.text(forwardOption);
    auto forward = text::parseInteger(forwardText);
    if (!forward)
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"),
            {forwardText}));

    const auto entries = layout();
    const auto& allRefs = entryRefs();
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        const EntryRefs& refs = allRefs[n];
        int i = refs.option;
        switch (e.kind) {
        case EntryKind::Pair:
            file.writeBool(e, options.isOn(i) == refs.startsOn);
            break;
        case EntryKind::Text:
        case EntryKind::RenderMode:
            file.writeString(e, options.text(i));
            break;
        case EntryKind::KeySet:
            // Erased under "Half-Life keys", so the file reads back with the set it was saved with.
            if (options.isOn(i))
                file.writeString(e, "true");
            else
                file.eraseKey(e);
            break;
        case EntryKind::KeyBox:
            file.writeString(e, options.keyText(refs.keyBox));
            break;
        case EntryKind::Level:
            file.writeInteger(e, options.level(i));
            break;
        case EntryKind::Flag:
        case EntryKind::Strafe:
        case EntryKind::LookStrafe:
            file.writeBool(e, options.isOn(i));
            break;
        case EntryKind::Forward:
            file.writeInteger(e, *forward);
            break;
        case EntryKind::WhenSet:
            if (!options.text(i).empty())
                file.writeString(e, options.text(i));
            else
                while (file.hasKey(e))
                    file.eraseKey(e);
            break;
        case EntryKind::Script: {
            const auto& lines = script;
            file.writeInteger(e, static_cast<int>(lines.size()));
            file.writeLines(e, "str", lines);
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
Status saveWith(const Options& options, const Lines& script, const std::string& path,
                const std::string& inside,
                ini::IniFile::Holding holding = ini::IniFile::Holding::Read) {
    if (Status s = files::checkTarget(path, inside); !s)
        return s;
    std::optional<ini::IniFile> file;
    if (files::exists(path))
        file.emplace(path, ini::kOwnFormats, holding);
    // Where there is nothing to keep, the file is made in one pass, as key-by-key writes would.
    // A file that is there but could not be read is no such file: its commit refuses it.
    if (!file || (file->empty() && !file->unreadable())) {
        auto bytes = newFileWith(options, script);
        if (!bytes)
            return bytes.status();
        return files::writeAtomically(path, *bytes, inside);
    }
    if (Status s = store(options, script, SavedOver{*file}); !s)
        return s;
    return file->commit(inside);
}

} // namespace

Status savePreferences(const Options& options, const std::string& path, const std::string& inside) {
    return saveWith(options, options.script(), path, inside);
}

Status savePreferences(const Options& options, const TextList& script, const std::string& path,
                       const std::string& inside) {
    return saveWith(options, script, path, inside, ini::IniFile::Holding::Mapped);
}

Status storePreferences(const Options& options, ini::IniFile& file) {
    return store(options, options.script(), SavedOver{file});
}

Result<std::string> newPreferencesFile(const Options& options) {
    return newFileWith(options, options.script());
}

Result<std::string> newPreferencesFile(const Options& options, const TextList& script) {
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
    ini::IniFile file(path);
    // A folder, or a file this user may not read, would read as a file with every key missing.
    if (file.unreadable())
        return Status::failure(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {path}));
    // The file's reading has looked at its size: one too large is told as preferences.
    if (file.tooLarge())
        return files::tooLarge(path, QT_TRANSLATE_NOOP("Messages", "a preferences file"));
    // The file's lines join those the script holds: the whole must still be a script that a
    // preferences file holds and reads back.
    const auto& e = scriptEntry();
    int asked = std::max(file.readInteger(e.section, e.key, 0), 0);
    if (Status fits =
            checkScriptFits(path, joinedTo, static_cast<std::size_t>(asked), file.byteCount());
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

namespace {

// How many script lines the file holds. A guard: a file opened by openPreferences asks for no
// more.
std::size_t scriptCount(const ini::IniFile& file) {
    const auto& e = scriptEntry();
    int n = std::min(file.readInteger(e.section, e.key, 0), kMaxCountFromFile);
    return static_cast<std::size_t>(std::max(n, 0));
}

} // namespace

std::vector<std::string_view> scriptLines(const ini::IniFile& file) {
    return file.readNumbered(scriptEntry().section, "str", 1, scriptCount(file));
}

void forEachScriptLine(const ini::IniFile& file,
                       const std::function<void(std::string_view)>& visit) {
    const std::size_t count = scriptCount(file);
    // The lines before `next` are given. A number is found once (the first line holding it),
    // so once one comes out of order the rest are kept by their numbers and given at the end.
    std::size_t next = 0;
    bool inOrder = true;
    std::vector<std::string_view> rest;
    file.forEachNumbered(scriptEntry().section, "str", 1, count,
                         [&](std::size_t at, std::string_view value) {
                             if (inOrder && at == next) {
                                 visit(value);
                                 ++next;
                                 return;
                             }
                             if (inOrder) {
                                 inOrder = false;
                                 rest.resize(count - next);
                             }
                             rest[at - next] = value;
                         });
    for (std::size_t i = next; i < count; ++i)
        visit(inOrder ? std::string_view() : rest[i - next]);
}

void loadPreferences(Options& options, const ini::IniFile& file, bool withScript) {
    using ini::IniFile;
    const LayoutValues values(file);
    const auto entries = layout();
    const auto& allRefs = entryRefs();
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        if (e.writeOnly)
            continue;
        const EntryRefs& refs = allRefs[n];
        int i = refs.option;
        // As IniFile's reads take it: a missing key reads as an empty text.
        std::optional<std::string_view> held = values.ofEntry(n);
        std::string_view value = held.value_or("");
        switch (e.kind) {
        case EntryKind::Pair: {
            // The key holds the state of the radio checked at start.
            bool storedChecked = options.isOn(i) == refs.startsOn;
            bool v = IniFile::flagOf(value, storedChecked);
            options.setOn(i, v ? refs.startsOn : !refs.startsOn);
            break;
        }
        case EntryKind::Text: {
            std::string_view fallback = e.keepsText  ? std::string_view(options.text(i))
                                        : e.fallback ? *e.fallback
                                                     : startText(i);
            changeText(options, i, held.value_or(fallback));
            break;
        }
        case EntryKind::RenderMode:
            // A missing key matches every method in turn and leaves the last one checked.
            for (const auto& method : options::renderMethods()) {
                if (held.value_or(method.control) == method.control)
                    options.setText(i, std::string(method.control));
            }
            break;
        case EntryKind::KeySet:
            options.setOn(i, value == "true");
            break;
        case EntryKind::KeyBox:
            if (options.keyText(refs.keyBox) != value) // most keys hold what the model has
                options.setKeyText(refs.keyBox, std::string(value));
            break;
        case EntryKind::Level:
            options.setLevel(i, IniFile::integerOf(value, 4));
            break;
        case EntryKind::Flag:
            options.setOn(i, IniFile::flagOf(value, refs.startsOn));
            break;
        case EntryKind::Strafe:
            if (!values.of(e.section, "lookstrafe"))
                options.setOn(i, IniFile::flagOf(value, false));
            break;
        case EntryKind::LookStrafe:
            if (held)
                options.setOn(i, IniFile::flagOf(value, false));
            break;
        case EntryKind::Forward:
            options.setText(i, std::to_string(IniFile::integerOf(value, 1)));
            break;
        case EntryKind::WhenSet: {
            // A missing key is "As the game has it"; a list shows its own entries only.
            std::string text(value);
            const auto& entry = options::optionSpecs()[i];
            if (entry.kind == options::Kind::List) {
                const auto* item = options::listItemOf(entry, text);
                text = item ? std::string(item->value) : std::string();
            }
            options.setText(i, std::move(text));
            break;
        }
        case EntryKind::Script: {
            // The file's lines go after those the script already holds.
            if (!withScript)
                break;
            auto lines = scriptLines(file);
            options.appendScriptLines(std::vector<std::string>(lines.begin(), lines.end()));
            break;
        }
        }
    }
}

} // namespace vetrano::prefs
