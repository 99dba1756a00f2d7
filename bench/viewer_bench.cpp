// SPDX-License-Identifier: GPL-3.0-or-later
// The config viewer with a long user script, each event paired with plain Qt doing the least
// that shows the same text: a QPlainTextEdit in a dialog of the viewer's size, its text set with
// setPlainText (and the same bytes written for "Save config").
//
// usage: viewer_bench LINES ROUNDS        prints make, page_down, make_again, make_anew, save rows
//        viewer_bench memory window|plain LINES   prints the resident MiB after "Make config"
#include "bench_window.h"

#include "app/support/marked_text_view.h"
#include "app/windows/config_viewer.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <cstring>

using namespace vetrano;
using bench::timeOne;

namespace {

std::vector<std::string> scriptOf(int lines) {
    std::vector<std::string> script;
    for (int i = 0; i < lines; ++i)
        script.push_back("bind \"k" + std::to_string(i) + "\" \"say line " + std::to_string(i) +
                         "\"");
    return script;
}

// The yardstick: the same text in a plain text box of the viewer's size.
struct PlainViewer {
    QDialog dialog;
    QPlainTextEdit* text = new QPlainTextEdit(&dialog);
    PlainViewer() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(text);
        text->setReadOnly(true);
        dialog.resize(536, 330);
    }
    void show(const QString& all) {
        text->setPlainText(all);
        dialog.show();
    }
    void save(const QString& all, const QString& path) {
        show(all);
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(all.toUtf8());
        file.commit();
    }
};

void click(app::TForm1& window, const char* name) {
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

QString textOf(app::TForm1& window) {
    QStringList lines;
    for (const auto& line : window.configViewer()->buffer())
        lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

int residentAfterMake(bool program, int lines) {
    bench::BenchWindow bw("viewer-memory");
    if (program) {
        app::TForm1& window = bw.open();
        window.options().setScript(scriptOf(lines));
        QCoreApplication::processEvents();
        click(window, "Button3");
        click(window, "Button2");
        QCoreApplication::processEvents();
    } else {
        // The same window holding the same script, its viewer plain.
        bw.open().options().setScript(scriptOf(lines));
        QCoreApplication::processEvents();
        PlainViewer plain;
        auto script = scriptOf(lines);
        QStringList all;
        for (const auto& line : script)
            all << QString::fromStdString(line);
        plain.show(all.join(QLatin1Char('\n')));
        QCoreApplication::processEvents();
    }
    std::printf("%.1f\n", bench::residentMiB());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    app::applyAppearance(qapp);
    if (argc == 4 && std::strcmp(argv[1], "memory") == 0)
        return residentAfterMake(std::strcmp(argv[2], "window") == 0, std::atoi(argv[3]));
    int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    std::vector<double> make, makePlain, down, downPlain, again, againPlain, anew, anewPlain, save,
        savePlain;
    for (int r = 0; r < rounds; ++r) {
        bench::BenchWindow bw("viewer");
        app::TForm1& window = bw.open();
        window.options().setScript(scriptOf(lines));
        QCoreApplication::processEvents();
        // "Make config" and "Show config" until the viewer is idle.
        make.push_back(timeOne([&] {
            click(window, "Button3");
            click(window, "Button2");
        }));
        QString all = textOf(window);
        {
            PlainViewer plain;
            makePlain.push_back(timeOne([&] { plain.show(all); }));
        }
        // PageDown through the marked lines.
        auto* memo =
            window.configViewer()->findChild<app::MarkedTextView*>(QStringLiteral("Memo1"));
        PlainViewer plain;
        plain.show(all);
        QCoreApplication::processEvents();
        memo->setFocus();
        for (int i = 0; i < 10; ++i) {
            down.push_back(timeOne([&] { QTest::keyClick(memo, Qt::Key_PageDown); }));
            downPlain.push_back(timeOne([&] { QTest::keyClick(plain.text, Qt::Key_PageDown); }));
        }
        // A second "Make config" while the viewer shows the marks, after one line of the script
        // changed, then after every line did; then a "Save config".
        auto script = scriptOf(lines);
        script[script.size() / 2] = "bind \"k\" \"say changed\"";
        window.options().setScript(script);
        QCoreApplication::processEvents();
        again.push_back(timeOne([&] { click(window, "Button3"); }));
        all = textOf(window);
        againPlain.push_back(timeOne([&] { plain.show(all); }));
        for (auto& line : script)
            line += " again";
        window.options().setScript(script);
        QCoreApplication::processEvents();
        anew.push_back(timeOne([&] { click(window, "Button3"); }));
        all = textOf(window);
        anewPlain.push_back(timeOne([&] { plain.show(all); }));
        QString path = QString::fromStdString((bw.folder / "game/autoexec.cfg").string());
        bw.dialogs.file = path;
        save.push_back(timeOne([&] { click(window, "Button4"); }));
        all = textOf(window);
        savePlain.push_back(timeOne([&] { plain.save(all, path + QStringLiteral(".plain")); }));
        window.configViewer()->close();
    }
    bench::reportPairs("make", make, makePlain);
    bench::reportPairs("page_down", down, downPlain);
    bench::reportPairs("make_again", again, againPlain);
    bench::reportPairs("make_anew", anew, anewPlain);
    bench::reportPairs("save", save, savePlain);
    return 0;
}
