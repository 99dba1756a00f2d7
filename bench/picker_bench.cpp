// SPDX-License-Identifier: GPL-3.0-or-later
// The folder picker over a Steam home of many libraries, each holding a Half-Life folder with
// its mods: the time from "Show directories" until the picker's list shows every installation
// found, paired with plain Qt doing the least that shows the same rows (the same files read on
// the window's thread, the rows put in a list in a dialog of the picker's size).
//
// usage: picker_bench LIBRARIES ROUNDS     prints the first_picker and picker rows
#include "bench_window.h"

#include "app/support/game_search.h"
#include "app/windows/folder_picker.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

using namespace vetrano;
using bench::msSince;

namespace {

namespace fs = std::filesystem;

// Rows the picker lists for one installation: the game folder, then valve and one mod.
constexpr int kRowsEach = 3;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A native Steam root in `home` whose libraryfolders.vdf names the root and `libraries`
// library folders, each with a Half-Life folder holding valve and a mod of its own.
void steamHome(const fs::path& home, int libraries) {
    fs::path root = home / ".local/share/Steam";
    std::string vdf = "\"libraryfolders\"\n{\n";
    for (int i = 0; i < libraries; ++i) {
        fs::path library = home / ("library" + std::to_string(i));
        vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + library.string() +
               "\"\n\t\t\"label\"\t\t\"\"\n\t}\n";
        fs::path game = library / "steamapps/common/Half-Life";
        write(game / "hl_linux", "");
        write(game / "valve/liblist.gam", "game \"Half-Life\"\n");
        write(game / ("mod" + std::to_string(i)) / "liblist.gam",
              "game \"Mod number " + std::to_string(i) + "\"\n");
    }
    write(root / "steamapps/libraryfolders.vdf", vdf + "}\n");
}

// The yardstick: the same files read with plain Qt, the same rows shown in a list.
struct PlainPicker {
    QDialog dialog;
    QListWidget* list = new QListWidget(&dialog);
    PlainPicker() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Found on this computer:"), &dialog));
        layout->addWidget(list);
        dialog.resize(460, 465);
    }
    static QString titleOf(const QString& libList) {
        QFile file(libList);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        int at = text.indexOf(QLatin1Char('"'));
        return text.mid(at + 1, text.indexOf(QLatin1Char('"'), at + 1) - at - 1);
    }
    void show(const QString& home) {
        list->clear();
        QFile vdf(home + QStringLiteral("/.local/share/Steam/steamapps/libraryfolders.vdf"));
        vdf.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(vdf.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            QStringList words = line.split(QLatin1Char('"'));
            if (words.size() < 4 || words[1] != QStringLiteral("path"))
                continue;
            QString game = words[3] + QStringLiteral("/steamapps/common/Half-Life");
            list->addItem(game);
            const QStringList mods = QDir(game).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString& mod : mods) {
                QString libList = game + QLatin1Char('/') + mod + QStringLiteral("/liblist.gam");
                if (QFile::exists(libList))
                    list->addItem(QStringLiteral("    %1 (%2)").arg(titleOf(libList), mod));
            }
        }
        dialog.show();
    }
};

} // namespace

int main(int argc, char** argv) {
    int libraries = argc > 1 ? std::atoi(argv[1]) : 50;
    int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    app::applyAppearance(qapp);
    int rows = libraries * kRowsEach;
    std::vector<double> first, firstPlain, later, laterPlain;
    for (int r = 0; r < rounds; ++r) {
        bench::BenchWindow bw("picker");
        steamHome(bw.folder, libraries);
        app::TForm1& window = bw.open();
        window.gameSearch()->wait(); // the look the window starts with has ended
        QCoreApplication::processEvents();
        auto* open = window.findChild<QPushButton*>(QStringLiteral("Button5"));
        // Opens the picker and its list ("Show path"), then waits until the list holds every
        // row the look finds and is painted; the look runs on a thread of its own meanwhile.
        auto showPicker = [&] {
            auto start = std::chrono::steady_clock::now();
            open->click();
            app::TForm3* picker = window.folderPicker();
            picker->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            auto* found = picker->findChild<QListWidget*>(QStringLiteral("FoundList"));
            while (found->count() < rows || !found->isVisible())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::processEvents(); // the frame that shows it
            double ms = msSince(start);
            picker->close();
            QCoreApplication::processEvents();
            return ms;
        };
        auto showPlain = [&](PlainPicker& plain) {
            auto start = std::chrono::steady_clock::now();
            plain.show(bench::BenchWindow::q(bw.folder));
            QCoreApplication::processEvents();
            double ms = msSince(start);
            if (plain.list->count() != rows) {
                std::fprintf(stderr, "bench: %d plain rows, %d expected\n", plain.list->count(),
                             rows);
                std::exit(1);
            }
            plain.dialog.hide();
            return ms;
        };
        // The first opening makes the picker; a later one finds it made.
        first.push_back(showPicker());
        {
            auto start = std::chrono::steady_clock::now();
            PlainPicker plain;
            double made = msSince(start);
            firstPlain.push_back(made + showPlain(plain));
        }
        PlainPicker plain;
        showPlain(plain);
        for (int i = 0; i < 3; ++i) {
            later.push_back(showPicker());
            laterPlain.push_back(showPlain(plain));
        }
    }
    bench::reportPairs("first_picker", first, firstPlain);
    bench::reportPairs("picker", later, laterPlain);
    return 0;
}
