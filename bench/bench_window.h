// SPDX-License-Identifier: GPL-3.0-or-later
// What the window benchmarks share: the real main window with stand-ins for its dialogs, shell
// and folder store, in a folder of its own, and the timing of one event with the frame it shows.
#pragma once

#include "app/application.h"
#include "app/main_window.h"
#include "app/pages/page_control.h"
#include "app/support/dialogs.h"
#include "platform/folder_store.h"
#include "platform/shell.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vetrano::bench {

// Answers yes to "add scripts to config?" only; every open and save dialog gives `file`.
class Answers : public app::Dialogs {
public:
    QString file;
    bool askYesNo(const QString&, const QString& text) override {
        return text.contains(QStringLiteral("scripts"));
    }
    void showError(const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    void showNote(const QString&, const QString&) override {}
    QString chooseFileToOpen(const app::FileRequest&) override { return file; }
    QString chooseFileToSave(const app::FileRequest&) override { return file; }
};

class NoShell : public platform::Shell {
public:
    void openUrl(const QString&) override {}
    void openDocument(const QString&, const QString&) override {}
    bool startProgram(const QString&, const QStringList&, const QString&) override { return true; }
};

class Folders : public platform::FolderStore {
public:
    std::map<QString, QString> values;
    std::optional<QString> value(const QString& name) const override {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool setValue(const QString& name, const QString& v) override {
        values[name] = v;
        return true;
    }
};

inline double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The time of one event and of the frame that shows it.
template <class F> double timeOne(F&& event) {
    auto start = std::chrono::steady_clock::now();
    event();
    QCoreApplication::processEvents(); // the frame that shows it
    return msSince(start);
}

// The program's event and the yardstick's, timed in turn `times` times: their times, pair by pair.
template <class P, class Y>
std::pair<std::vector<double>, std::vector<double>> timePairs(int times, P&& program,
                                                              Y&& yardstick) {
    std::pair<std::vector<double>, std::vector<double>> ms;
    for (int i = 0; i < times; ++i) {
        ms.first.push_back(timeOne([&] { program(i); }));
        ms.second.push_back(timeOne([&] { yardstick(i); }));
    }
    return ms;
}

// Program and yardstick times of the same event in turn: prints the name, the program's median
// ms, and the median, lowest and highest ratio of the pairs.
inline void reportPairs(const char* name, const std::vector<double>& program,
                        const std::vector<double>& yardstick) {
    std::vector<double> ratios, ms = program;
    for (std::size_t i = 0; i < program.size(); ++i)
        ratios.push_back(program[i] / std::max(yardstick[i], 1e-3));
    std::sort(ratios.begin(), ratios.end());
    std::sort(ms.begin(), ms.end());
    std::printf("%s %.3f %.3f %.3f %.3f\n", name, ms[ms.size() / 2], ratios[ratios.size() / 2],
                ratios.front(), ratios.back());
}

// The main window in a folder of its own, its folders set, every page built.
struct BenchWindow {
    std::filesystem::path folder;
    Answers dialogs;
    NoShell shell;
    Folders folders;
    std::unique_ptr<app::TForm1> window;

    explicit BenchWindow(const std::string& name) {
        folder = std::filesystem::temp_directory_path() /
                 ("vetrano-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "game");
        std::ofstream(folder / "data/my_binds.txt") << "a\r\nb\r\nw\r\nMOUSE1\r\n";
        folders.values[platform::kHalfLifePath] = q(folder / "game");
        folders.values[platform::kModPath] = q(folder / "game");
    }
    ~BenchWindow() {
        window.reset();
        // The desktop's tools may still be writing the file types registered there.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

    // Shows the window and runs its first activation; with `buildAll`, builds every page now.
    app::TForm1& open(bool buildAll = true) {
        window = std::make_unique<app::TForm1>(
            app::Services{dialogs,
                          shell,
                          folders,
                          platform::DataFiles(QStringList{q(folder / "data")}),
                          platform::FileTypeRegistry(q(folder / "share"), q(folder / "config")),
                          QStringLiteral("/usr/bin/vetrano"),
                          {},
                          games::SteamHome{folder.string(), ""}});
        window->show();
        window->FormActivate();
        if (!buildAll) {
            window->repaint(); // the first paint; the idle steps are left to the caller
            return *window;
        }
        window->pages()->buildAll();
        QCoreApplication::processEvents();
        return *window;
    }
};

} // namespace vetrano::bench
