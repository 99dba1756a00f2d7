// SPDX-License-Identifier: GPL-3.0-or-later
// Per-event costs in the real window (offscreen): selecting and hovering over the titles of a
// large scripts library, "Add to list +" and a keystroke with a long user script, and the memory
// a large library takes. Prints one line per figure: name, median ms, max ms, and for memory the
// ratio to the file's size. Usage: window_events_bench [SCRIPTS]
#include "app/application.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/text_list_view.h"
#include "platform/folder_store.h"
#include "platform/shell.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>
#include <vector>

using namespace vetrano;

namespace {

class Answers : public app::Dialogs {
public:
    QString file;
    bool askYesNo(const QString&, const QString&) override { return false; }
    void showError(const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    void showNote(const QString&, const QString&) override {}
    QString chooseFileToOpen(const app::FileRequest&) override { return file; }
    QString chooseFileToSave(const app::FileRequest&) override { return {}; }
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

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

template <class F> std::vector<double> timeEach(int times, F&& event) {
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        auto start = std::chrono::steady_clock::now();
        event(i);
        QCoreApplication::processEvents(); // the frame that shows it
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return ms;
}

void report(const char* name, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s %.3f %.3f\n", name, ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    int scripts = argc > 1 ? std::atoi(argv[1]) : 100000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto folder =
        std::filesystem::temp_directory_path() / ("vetrano-events-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "game");
    std::ofstream(folder / "data/my_binds.txt") << "a\r\nb\r\nw\r\nMOUSE1\r\n";
    // A library of `scripts` scripts of five lines: 100,000 of them make about 32 MB.
    std::string library = (folder / "big.vtrc").string();
    {
        std::ofstream out(library, std::ios::binary);
        for (int i = 0; i < scripts; ++i) {
            out << "[Script number " << i << "]\r\nAuthor=Author " << i
                << "\r\nDesc=What script number " << i
                << " does, in a sentence or two\r\nStrNum=5\r\n";
            for (int l = 1; l <= 5; ++l)
                out << "al_" << l << "=alias +step" << l << "_" << i
                    << " \"+moveleft; wait; +jump; wait; -jump; -moveleft\"\r\n";
        }
    }
    double fileMiB = static_cast<double>(std::filesystem::file_size(library)) / 1048576.0;

    QApplication qapp(argc, argv);
    app::applyAppearance(qapp);
    Answers dialogs;
    NoShell shell;
    Folders folders;
    folders.values[platform::kHalfLifePath] = QString::fromStdString((folder / "game").string());
    folders.values[platform::kModPath] = QString::fromStdString((folder / "game").string());
    {
        app::TForm1 window(app::Services{
            dialogs,
            shell,
            folders,
            platform::DataFiles(QStringList{QString::fromStdString((folder / "data").string())}),
            platform::FileTypeRegistry(QString::fromStdString((folder / "share").string()),
                                       QString::fromStdString((folder / "config").string())),
            QStringLiteral("/usr/bin/vetrano"),
            {},
            games::SteamHome{folder.string(), ""}});
        window.show();
        window.FormActivate();
        window.pages()->buildAll();
        window.pages()->showPage(QStringLiteral("TabSheet5"));
        QCoreApplication::processEvents();

        // The library: memory it takes, then selecting and hovering over its titles.
        double before = residentMiB();
        dialogs.file = QString::fromStdString(library);
        window.findChild<QPushButton*>(QStringLiteral("Button11"))->click();
        QCoreApplication::processEvents();
        double after = residentMiB();
        std::printf("library_memory_ratio %.3f %.3f\n", (after - before) / fileMiB, fileMiB);
        auto* titles = window.findChild<app::TextListView*>(QStringLiteral("lb_scName"));
        if (titles->count() != scripts) {
            std::fprintf(stderr, "bench: %d titles listed, %d expected\n", titles->count(),
                         scripts);
            return 1;
        }
        report("select_title",
               timeEach(30, [&](int i) { titles->setCurrentRow((i * 7919) % scripts); }));
        report("hover_titles", timeEach(30, [&](int i) {
                   titles->setCurrentRow((i * 104729) % scripts);
                   QMouseEvent move(QEvent::MouseMove, QPointF(10, 5 + i % 20),
                                    titles->viewport()->mapToGlobal(QPointF(10, 5 + i % 20)),
                                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                   QCoreApplication::sendEvent(titles->viewport(), &move);
               }));

        // A long user script: "Add to list +" and a keystroke in it.
        std::vector<std::string> lines;
        for (int i = 0; i < scripts; ++i)
            lines.push_back("bind \"k" + std::to_string(i) + "\" \"say line " + std::to_string(i) +
                            "\"");
        window.options().setScript(std::move(lines));
        QCoreApplication::processEvents();
        auto* add = window.findChild<QPushButton*>(QStringLiteral("bt_addbind"));
        report("add_to_list", timeEach(20, [&](int) { add->click(); }));
        auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("m_aliases"));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        report("keystroke", timeEach(20, [&](int) { QTest::keyClick(memo, Qt::Key_A); }));
    }
    std::filesystem::remove_all(folder);
    return 0;
}
