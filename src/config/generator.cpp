// SPDX-License-Identifier: GPL-3.0-or-later
// The config generator: preamble, four sections, and the user script on request.
#include "config/generator.h"

#include "common/translate.h"

#include "config/config_tables.h"
#include "config/console_line.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vetrano::config {

namespace {

using options::Kind;
using options::Options;

// A section header: a space line, "//", the title, "//", a space line.
constexpr std::array<std::string_view, 5> headerOf(std::string_view title) {
    // The entries are views, so the title's text must outlive the array. Callers that pass `{}`
    // only want the count, 5.
    return {" ", "//", title, "//", " "};
}

void appendHeader(CrLfLines& lines, std::string_view title) {
    for (std::string_view line : headerOf(title))
        lines.push_back(line);
}

// The most lines the pages can give: the author, a space, "unbindall", five headers, a line
// for each setting row and each bind row.
std::size_t pageLinesAtMost() {
    // Counted once, on the first call: 3 + 5 * 5 = 28 lines besides the rows. It only sizes the
    // reservation, and a config whose empty boxes or switched-off options write nothing comes out
    // shorter.
    static const std::size_t most = 3 + 5 * headerOf({}).size() + settingRows().size() +
                                    bindRows().size();
    return most;
}

// The bytes a line of the pages takes, about: the room of the text, asked for once, with the
// user script's lines counted as they are.
constexpr std::size_t kBytesALine = 24;

// Collects the lines of one config together with what they lost. It holds the options by a plain
// reference because writing a password row may change them.
class Builder {
public:
    Builder(Options& options, std::size_t lines, std::size_t bytes) : m_options(options) {
        m_out.lines.reserve(lines, bytes);
    }

    void header(std::string_view title) { appendHeader(m_out.lines, title); }

    // `make(text)` appends the line to the text and tells what it lost; `who` names the option,
    // asked only when the line lost characters.
    template <class Make, class Who> void add(Make&& make, Who&& who) {
        // `loss` is filled while appendMade runs the callback, so it can be read only after that
        // call. Each shortened line adds a name, without a check for one already listed, and `cut`
        // stays true once any line has set it.
        LineLoss loss;
        m_out.lines.appendMade([&](std::string& text) { loss = make(text); });
        if (loss.shortened)
            m_out.shortened.push_back(who());
        m_out.cut = m_out.cut || loss.cut;
    }
    template <class Who>
    void setting(std::string_view variable, std::string_view value, Who&& who) {
        add([&](std::string& text) { return appendSettingLine(text, variable, value); }, who);
    }

    void rows(std::span<const SettingRow> rows) {
        for (const auto& row : rows)
            this->row(row);
    }

    void row(const SettingRow& row) {
        int i = optionOf(row);
        auto who = [i] { return options::displayName(options::optionSpecs()[i]); };
        switch (row.kind) {
        case RowKind::State:
            setting(row.variable, m_options.isOn(i) ? row.onValue : row.offValue, who);
            break;
        case RowKind::BareWhenOn:
            // Off writes no line at all, as there is no value to write. The importer relies on
            // this: it switches such an option off unless the config has its line.
            if (m_options.isOn(i))
                m_out.lines.push_back(row.variable);
            break;
        case RowKind::GameType:
            // Here the option's state picks which of two variables is written, and the value is
            // "1" either way. The importer tells the state back from the variable's name.
            setting(m_options.isOn(i) ? row.onValue : row.offValue, "1", who);
            break;
        case RowKind::Level: {
            // A 32-bit int takes at most 11 characters with its sign, so 16 are enough and the
            // error code is not looked at. The digits have no terminator, hence the view with a
            // length.
            char digits[16];
            auto end = std::to_chars(digits, digits + sizeof digits, m_options.level(i)).ptr;
            setting(row.variable, std::string_view(digits, end - digits), who);
            break;
        }
        case RowKind::RenderMode:
            setting(row.variable, textureMode(m_options.text(i)), who);
            break;
        case RowKind::WhenSet:
        case RowKind::OmitEmpty:
            // An empty text gives no line, so the config leaves that variable alone instead of
            // setting it to nothing.
            if (!m_options.text(i).empty())
                setting(row.variable, m_options.text(i), who);
            break;
        case RowKind::Password:
            // This changes the caller's options, not just the config: the box holds the
            // placeholder afterwards. It has to come before the shared Text case, which reads the
            // text again and writes it.
            if (m_options.text(i).empty())
                m_options.setText(i, std::string(options::kNoPassword));
            [[fallthrough]];
        case RowKind::Text:
            setting(row.variable, m_options.text(i), who);
            break;
        }
    }

    void binds() {
        const auto keys = options::keySpecs();
        for (const auto& row : bindRows()) {
            int k = keyOf(row);
            const std::string& key = m_options.keyText(k);
            // No key, no line: after the "unbindall" at the top, an action with an empty box is
            // left without a key by the pages.
            if (key.empty())
                continue;
            // A row without a Counter-Strike command keeps its usual one under either key set. The
            // importer's bindRowOf chooses in the same way, so the two must change together.
            bool cs = m_options.counterStrikeKeys() && !row.counterStrikeCommand.empty();
            std::string_view command = cs ? row.counterStrikeCommand : row.command;
            add([&](std::string& text) { return appendBindLine(text, key, command); },
                [&] { return std::string(i18n::local("Options", keys[k].caption)); });
        }
    }

    // Moves the config out, so nothing may be added through the builder afterwards.
    GeneratedConfig take() { return std::move(m_out); }

    CrLfLines& lines() { return m_out.lines; }

private:
    Options& m_options;
    GeneratedConfig m_out;
};

} // namespace

GeneratedConfig makeConfig(Options& options, bool withScript) {
    // Page lines are estimated, 100 of them asking for 2400 bytes, while script lines are counted
    // by their real size plus 2 for CR and LF.
    std::size_t lines = pageLinesAtMost(), bytes = lines * kBytesALine;
    if (withScript) {
        lines += headerOf({}).size() + options.script().size();
        for (const auto& line : options.script())
            bytes += line.size() + 2;
    }
    Builder b(options, lines, bytes);
    // Being static, the index is looked up once and the lambdas below can use it without capturing
    // it.
    static const int author = options::findOption("Name");
    b.add(
        [&](std::string& text) {
            SafeLine line = authorLine(options.text(author));
            text += line.line;
            return LineLoss{line.shortened, line.cut};
        },
        [] { return options::displayName(options::optionSpecs()[author]); });
    b.lines().push_back(" ");
    // Must stand before the binds, or it would clear the keys the controls section has just bound.
    b.lines().push_back("unbindall");
    b.header(kOptimizationTitle);
    b.rows(optimizationRows());
    b.header(kControlsTitle);
    b.binds();
    b.header(kMouseTitle);
    b.rows(mouseRows());
    b.header(kMultiplayerTitle);
    b.rows(multiplayerRows());
    // Today's game section only when one of its settings is set.
    auto today = todayRows();
    // Without this test a config with none of these settings would still carry the section's
    // header.
    if (std::any_of(today.begin(), today.end(),
                    [&](const SettingRow& row) { return !options.text(optionOf(row)).empty(); })) {
        b.header(kTodayTitle);
        b.rows(today);
    }
    auto config = b.take();
    // The script goes last so that its lines run after the pages' and win where both set the same
    // thing.
    if (withScript)
        appendUserScript(config, options);
    return config;
}

const std::vector<std::string>& userScriptHeader() {
    static const std::vector<std::string> lines = [] {
        constexpr auto header = headerOf(kUserAliasesTitle);
        return std::vector<std::string>(header.begin(), header.end());
    }();
    return lines;
}

namespace {

// One search for the three containers: it needs only size() and an index whose result converts to
// a view.
template <class Lines> std::size_t scriptStartOf(const Lines& lines) {
    return scriptStart(lines.size(), [&](std::size_t i) { return std::string_view(lines[i]); });
}

} // namespace

std::size_t scriptStart(const std::vector<std::string>& lines) { return scriptStartOf(lines); }

std::size_t scriptStart(const std::vector<std::string_view>& lines) { return scriptStartOf(lines); }

std::size_t scriptStart(const CrLfLines& lines) { return scriptStartOf(lines); }

void appendUserScript(GeneratedConfig& config, const options::Options& options) {
    const auto& script = options.script();
    // The room asked for is the total, so the text already there is counted along with the new
    // section.
    std::size_t bytes = config.lines.text().size() + kBytesALine * headerOf({}).size();
    for (const auto& line : script)
        bytes += line.size() + 2;
    config.lines.reserve(config.lines.size() + headerOf({}).size() + script.size(), bytes);
    appendHeader(config.lines, kUserAliasesTitle);
    bool lost = false;
    for (const auto& line : script) {
        // Most of the work is spared here: a line that loses nothing is appended directly, without
        // the copy scriptLine makes.
        if (scriptLineKeptWhole(line)) {
            config.lines.push_back(line);
            continue;
        }
        auto safe = scriptLine(line);
        lost = lost || safe.shortened;
        config.lines.push_back(safe.line);
    }
    // The script is named once, however many of its lines lost characters.
    if (lost)
        config.shortened.emplace_back(userScriptName());
}

bool appendUserScriptViews(std::vector<std::string_view>& lines, std::deque<std::string>& kept,
                           const std::vector<std::string_view>& script) {
    lines.reserve(lines.size() + headerOf({}).size() + script.size());
    // The array lasts only for this loop, but its views point to literals and a constant title, so
    // they stay valid without a place in `kept`.
    for (std::string_view line : headerOf(kUserAliasesTitle))
        lines.push_back(line);
    bool lost = false;
    for (auto line : script) {
        if (scriptLineKeptWhole(line)) {
            lines.push_back(line);
            continue;
        }
        auto safe = scriptLine(line);
        lost = lost || safe.shortened;
        // A deque does not move its elements when it grows at the end, so views into earlier
        // strings hold. `kept` and the text behind `script` must both outlive `lines`.
        lines.emplace_back(kept.emplace_back(std::move(safe.line)));
    }
    return lost;
}

std::string_view userScriptName() {
    return i18n::local("Options", QT_TRANSLATE_NOOP("Options", "User script"));
}

const std::vector<std::string>& footerBlock() {
    // The importer strips this block by comparing all five lines exactly, so after a change of
    // wording it no longer recognises the footers of configs saved before.
    static const std::vector<std::string> lines = {" ", "// +> Config generated by Vetrano",
                                                   "// +> " + std::string(kMakerSite),
                                                   "// +> " + std::string(kMakerMail), " "};
    return lines;
}

} // namespace vetrano::config
