// SPDX-License-Identifier: GPL-3.0-or-later
// One CLI11 parser for each command, made from the command's row; its errors told in the words of
// the command line's own messages.
#include "cli/command_parser.h"

#include "common/translate.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace vetrano::cli {

namespace {

// CLI11 takes the arguments from the back.
void parse(CLI::App& app, const std::vector<std::string>& args) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
}

std::string unknownOption(std::string_view word) {
    return i18n::localFill("Command line", QT_TRANSLATE_NOOP("Command line", "unknown option %1"),
                           {word});
}

CommandLine mistake(std::string text) {
    return {.kind = CommandLine::Kind::Mistake, .mistake = std::move(text)};
}

// The option an argument names: "--over" of "--over=x".
std::string_view optionNamed(std::string_view argument) {
    return argument.rfind("--", 0) == 0 ? argument.substr(0, argument.find('=')) : argument;
}

bool takes(const CommandWord& row, std::string_view option) {
    auto words = wordsOf(row.options);
    return std::find(words.begin(), words.end(), option) != words.end();
}

// The first argument the command does not take: an option it does not know, or one argument more.
std::string extraMistake(const CommandWord& row, const std::vector<std::string>& extra) {
    for (const auto& argument : extra) {
        if (argument.size() > 1 && argument[0] == '-')
            return unknownOption(argument);
        return std::string(localText(row.tooMany));
    }
    return {};
}

// What the checks of a command's values saw fail.
struct Refused {
    const OptionWord* empty = nullptr; // the option given an empty value
    std::string dashed;                // a file named like an option
    bool noFile = false;               // an empty name for a file the command needs
};

// "-o=x.cfg": CLI11 would read "=x.cfg" as the value of -o, a file named "=x.cfg". A short option
// takes its value as the next argument or glued on ("-ox.cfg"), never after "=".
std::string gluedByEquals(const CommandWord& row, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (takes(row, a) && findOption(a)->value) {
            ++i; // the option's value, whatever it looks like
            continue;
        }
        if (a.size() > 2 && a[0] == '-' && a[1] != '-' && a[2] == '=')
            return unknownOption(a);
    }
    return {};
}

// The file and the options of a command's row, read into the request.
void addArguments(CLI::App& app, const CommandWord& row, Request& r, Refused& refused) {
    // A file name that begins with "-" ("-", "-5", which CLI11 reads as values) is an option the
    // command does not know.
    if (!row.file.empty()) {
        CLI::Option* file =
            app.add_option("FILE", r.input)->check([&refused, &row](const std::string& v) {
                if (v.empty() && !row.withoutFile.empty()) {
                    refused.noFile = true;
                    return std::string("empty");
                }
                if (v.empty() || v[0] != '-')
                    return std::string();
                refused.dashed = v;
                return std::string("an option");
            });
        if (!row.withoutFile.empty())
            file->required();
    }
    for (std::string_view word : wordsOf(row.options)) {
        const OptionWord* option = findOption(word);
        CLI::Option* added = nullptr;
        if (option->flag) {
            added = app.add_flag(std::string(word), r.*(option->flag))->disable_flag_override();
        } else {
            added = app.add_option(std::string(word), r.*(option->value))
                        ->check([&refused, option](const std::string& value) {
                            if (!value.empty())
                                return std::string();
                            refused.empty = option;
                            return std::string("empty");
                        });
        }
        added->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
}

// The mistake CLI11 found in the arguments of a command, in the command line's words.
std::string mistakeOf(const CLI::ParseError& error, const CLI::App& app, const CommandWord& row,
                      const std::vector<std::string>& args, const Refused& refused) {
    // The line is read up to the mistake: an argument the command does not take is told first.
    std::string extra = extraMistake(row, app.remaining());
    if (!extra.empty())
        return extra;
    if (dynamic_cast<const CLI::RequiredError*>(&error) || refused.noFile)
        return std::string(localText(row.withoutFile));
    if (dynamic_cast<const CLI::ValidationError*>(&error))
        return refused.empty ? std::string(localText(refused.empty->missing))
                             : unknownOption(refused.dashed);
    // CLI11 takes the next argument, whatever it is, as an option's value: the line ended after an
    // option that needs one. Any other mismatch is a value given to a flag.
    std::string_view last = optionNamed(args.back());
    if (takes(row, last) && findOption(last)->value)
        return std::string(localText(findOption(last)->missing));
    auto flag = std::find_if(args.begin(), args.end(), [](const std::string& a) {
        return a.rfind("--", 0) == 0 && a.find('=') != std::string::npos;
    });
    return unknownOption(flag == args.end() ? args.back() : *flag);
}

} // namespace

Status takeLanguage(std::vector<std::string>& args) {
    i18n::Language language = i18n::languageFromEnvironment();
    std::string name;
    CLI::App app;
    app.set_help_flag();
    app.allow_extras();
    app.add_option(std::string(kLanguageWord), name)
        ->check([](const std::string& value) {
            return i18n::parseLanguage(value) ? std::string() : std::string("ru|en");
        })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    try {
        parse(app, args);
    } catch (const CLI::ParseError&) {
        i18n::setLanguage(language);
        return Status::failure(std::string(localText(findOption(kLanguageWord)->missing)));
    }
    i18n::setLanguage(i18n::parseLanguage(name).value_or(language));
    args = app.remaining();
    return {};
}

CommandLine readCommandLine(const std::vector<std::string>& args) {
    const CommandWord* row = args.empty() ? nullptr : findCommand(args[0]);
    if (!row) {
        // Anything else that looks like an option is a mistake, not a file for the window.
        if (!args.empty() && args[0].rfind("--", 0) == 0)
            return mistake(unknownOption(args[0]));
        return {};
    }
    CommandLine line{.kind = CommandLine::Kind::Command};
    line.request.command = row->word;
    CLI::App app;
    app.set_help_flag();
    // --help and --version, as CLI11's own, read nothing after them.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (row->word == "--help") {
        app.set_help_flag(row->alias.empty()
                              ? line.request.command
                              : std::string(row->alias) + "," + line.request.command);
        rest = args;
    } else if (row->word == "--version") {
        app.set_version_flag(line.request.command);
        rest = args;
    }
    if (std::string glued = gluedByEquals(*row, rest); !glued.empty())
        return mistake(glued);
    Refused refused;
    addArguments(app, *row, line.request, refused);
    try {
        parse(app, rest);
    } catch (const CLI::CallForHelp&) {
        return {.kind = CommandLine::Kind::Help};
    } catch (const CLI::CallForVersion&) {
        return {.kind = CommandLine::Kind::Version};
    } catch (const CLI::ParseError& error) {
        return mistake(mistakeOf(error, app, *row, rest, refused));
    }
    // CLI11 keeps a "--" it read for whoever reads on; this command line has none.
    if (std::string extra = extraMistake(*row, app.remaining()); !extra.empty())
        return mistake(extra);
    return line;
}

} // namespace vetrano::cli
