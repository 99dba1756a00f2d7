// The config generator: preamble, four sections, and the user script on request.
#include "config/generator.h"

#include "config/config_tables.h"
#include "config/console_line.h"

namespace vetrano::config {

namespace {

using options::Kind;
using options::Options;

// A section header: a space line, "//", the title, "//", a space line.
void appendHeader(std::vector<std::string>& lines, std::string_view title) {
    for (std::string_view line : {std::string_view(" "), std::string_view("//"), title,
                                  std::string_view("//"), std::string_view(" ")})
        lines.emplace_back(line);
}

int resolve(const SettingRow& row) {
    auto pick = [&](Kind a, Kind b) {
        int i = options::findOption(row.option, a);
        return i >= 0 ? i : options::findOption(row.option, b);
    };
    switch (row.kind) {
    case RowKind::State:
    case RowKind::BareWhenOn:
    case RowKind::GameType:
        return pick(Kind::TwoState, Kind::Flag);
    case RowKind::Level:
        return options::findOption(row.option, Kind::Level);
    case RowKind::RenderMode:
        return options::findOption(row.option, Kind::FourWay);
    default:
        return pick(Kind::Text, Kind::Choice);
    }
}

class Builder {
public:
    explicit Builder(Options& options) : m_options(options) {}

    void header(std::string_view title) { appendHeader(m_out.lines, title); }

    void add(SafeLine line, const std::string& who) {
        if (line.shortened)
            m_out.shortened.push_back(who);
        m_out.lines.push_back(std::move(line.line));
    }

    void rows(std::span<const SettingRow> rows) {
        for (const auto& row : rows)
            this->row(row);
    }

    void row(const SettingRow& row) {
        int i = resolve(row);
        const auto& entry = options::optionSpecs()[i];
        std::string who = options::displayName(entry);
        switch (row.kind) {
        case RowKind::State:
            add(settingLine(row.variable, m_options.isOn(i) ? row.onValue : row.offValue), who);
            break;
        case RowKind::BareWhenOn:
            if (m_options.isOn(i))
                m_out.lines.emplace_back(row.variable);
            break;
        case RowKind::GameType:
            add(settingLine(m_options.isOn(i) ? row.onValue : row.offValue, "1"), who);
            break;
        case RowKind::Level:
            add(settingLine(row.variable, std::to_string(m_options.level(i))), who);
            break;
        case RowKind::RenderMode:
            add(settingLine(row.variable, textureMode(m_options.text(i))), who);
            break;
        case RowKind::OmitEmpty:
            if (!m_options.text(i).empty())
                add(settingLine(row.variable, m_options.text(i)), who);
            break;
        case RowKind::Password:
            if (m_options.text(i).empty())
                m_options.setText(i, std::string(options::kNoPassword));
            [[fallthrough]];
        case RowKind::Text:
            add(settingLine(row.variable, m_options.text(i)), who);
            break;
        }
    }

    void binds() {
        const auto keys = options::keySpecs();
        for (const auto& row : bindRows()) {
            int k = options::findKey(row.key);
            const std::string& key = m_options.keyText(k);
            if (key.empty())
                continue;
            bool cs = m_options.counterStrikeKeys() && !row.counterStrikeCommand.empty();
            add(bindLine(key, cs ? row.counterStrikeCommand : row.command),
                std::string(keys[k].caption));
        }
    }

    GeneratedConfig take() { return std::move(m_out); }

    std::vector<std::string>& lines() { return m_out.lines; }

private:
    Options& m_options;
    GeneratedConfig m_out;
};

} // namespace

GeneratedConfig makeConfig(Options& options, bool withScript) {
    Builder b(options);
    int author = options::findOption("Name");
    b.add(authorLine(options.text(author)), options::displayName(options::optionSpecs()[author]));
    b.lines().emplace_back(" ");
    b.lines().emplace_back("unbindall");
    b.header("// +> optimization section ");
    b.rows(optimizationRows());
    b.header("// +> controls section");
    b.binds();
    b.header("// +> mouse control section");
    b.rows(mouseRows());
    b.header("// +> multiplayer section");
    b.rows(multiplayerRows());
    auto config = b.take();
    if (withScript)
        appendUserScript(config, options);
    return config;
}

std::vector<std::string> userScriptHeader() {
    std::vector<std::string> lines;
    appendHeader(lines, "// +> user aliases section");
    return lines;
}

void appendUserScript(GeneratedConfig& config, const options::Options& options) {
    auto header = userScriptHeader();
    config.lines.insert(config.lines.end(), header.begin(), header.end());
    config.lines.insert(config.lines.end(), options.script().begin(), options.script().end());
}

std::vector<std::string> footerBlock() {
    return {" ", "// +> Config generated by Vetrano", "// +> " + std::string(kMakerSite),
            "// +> " + std::string(kMakerMail), " "};
}

} // namespace vetrano::config
