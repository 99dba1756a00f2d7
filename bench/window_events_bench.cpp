// SPDX-License-Identifier: GPL-3.0-or-later
// Per-event costs in the real window (offscreen): selecting and hovering over the titles of a
// large scripts library, "Add to list +" and a keystroke with a long user script, each paired
// with plain Qt widgets doing the same, and the memory a large library takes. Prints one line per
// figure: name, median ms, and the median, lowest and highest ratio to the yardstick; for memory
// the ratio to the file's size. Usage: window_events_bench [SCRIPTS [ROUNDS]]
#include "bench_window.h"

#include "app/support/text_list_view.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <cstdlib>

using namespace vetrano;
using bench::timePairs;
using bench::timeOne;

namespace {

// The yardstick of a page switch: a stack of pages of one label each, switched by index.
struct PlainPages {
    QStackedWidget stack;
    explicit PlainPages(int count) {
        stack.resize(832, 500);
        for (int i = 0; i < count; ++i)
            stack.addWidget(new QLabel(QStringLiteral("Page %1").arg(i)));
        stack.show();
        QCoreApplication::processEvents();
    }
};

// The first switch to the command-line page of a window whose pages are built and not shown
// yet, and every later switch between pages shown before (the slowest page's median), each
// paired with the plain pages' switch.
void pageSwitches(bench::BenchWindow& bw, int rounds) {
    std::vector<double> first, firstPlain;
    for (int r = 0; r < rounds; ++r) {
        bench::BenchWindow fresh("switch");
        fresh.open();
        first.push_back(
            timeOne([&] { fresh.window->pages()->showPage(QStringLiteral("TabSheet4")); }));
        PlainPages plain(8);
        firstPlain.push_back(timeOne([&] { plain.stack.setCurrentIndex(6); }));
    }
    bench::reportPairs("first_switch", first, firstPlain);
    // The idle steps that build the pages after the first paint: the longest of each window,
    // against a plain page of one label built and laid out.
    std::vector<double> steps, stepsPlain;
    for (int r = 0; r < rounds; ++r) {
        bench::BenchWindow fresh("steps");
        fresh.open(false);
        // Until the window tells that every page is built and made ready to show.
        bool built = false;
        QObject::connect(fresh.window.get(), &app::TForm1::pagesBuilt, [&built] { built = true; });
        double longest = 0;
        // Each round of the event loop runs the events posted before it: one idle step.
        for (int n = 0; n < 1000 && !built; ++n) {
            double t = timeOne([] {});
            if (std::getenv("VETRANO_BENCH_STEPS"))
                std::fprintf(stderr, "step %d %.1f\n", n, t);
            longest = std::max(longest, t);
        }
        steps.push_back(longest);
        PlainPages plain(1);
        stepsPlain.push_back(
            timeOne([&] { plain.stack.addWidget(new QLabel(QStringLiteral("Page"))); }));
    }
    bench::reportPairs("build_step", steps, stepsPlain);
    auto* pages = bw.window->pages();
    int count = pages->count();
    PlainPages plain(count);
    for (int i = 0; i < count; ++i) // every page shown once
        timeOne([&] { pages->setCurrentIndex(i); });
    std::vector<double> later, laterPlain, worst, worstPlain;
    double worstMedian = -1;
    for (int i = 0; i < count; ++i) {
        std::vector<double> ms, plainMs;
        for (int r = 0; r < std::max(rounds, 5); ++r) {
            timeOne([&] { pages->setCurrentIndex((i + 1) % count); });
            ms.push_back(timeOne([&] { pages->setCurrentIndex(i); }));
            timeOne([&] { plain.stack.setCurrentIndex((i + 1) % count); });
            plainMs.push_back(timeOne([&] { plain.stack.setCurrentIndex(i); }));
        }
        auto sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        if (std::getenv("VETRANO_BENCH_STEPS"))
            std::fprintf(stderr, "page %d %.1f\n", i, sorted[sorted.size() / 2]);
        if (sorted[sorted.size() / 2] > worstMedian) {
            worstMedian = sorted[sorted.size() / 2];
            worst = ms;
            worstPlain = plainMs;
        }
    }
    bench::reportPairs("later_switch", worst, worstPlain);
}

} // namespace

int main(int argc, char** argv) {
    int scripts = argc > 1 ? std::atoi(argv[1]) : 100000;
    int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    app::applyAppearance(qapp);
    {
        bench::BenchWindow bw("events");
        // A library of `scripts` scripts of five lines: 100,000 of them make about 32 MB.
        std::string library = (bw.folder / "big.vtrc").string();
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
        app::TForm1& window = bw.open();
        pageSwitches(bw, rounds);
        window.pages()->showPage(QStringLiteral("TabSheet5"));
        QCoreApplication::processEvents();

        // The library: memory it takes, then selecting and hovering over its titles.
        double before = bench::residentMiB();
        bw.dialogs.file = QString::fromStdString(library);
        window.findChild<QPushButton*>(QStringLiteral("Button11"))->click();
        QCoreApplication::processEvents();
        double after = bench::residentMiB();
        std::printf("library_memory_ratio %.3f %.3f\n", (after - before) / fileMiB, fileMiB);
        auto* titles = window.findChild<app::TextListView*>(QStringLiteral("lb_scName"));
        if (titles->count() != scripts) {
            std::fprintf(stderr, "bench: %d titles listed, %d expected\n", titles->count(),
                         scripts);
            return 1;
        }
        // The yardstick: the same titles in a plain list of the same size.
        QListWidget plainTitles;
        {
            QStringList all;
            for (int i = 0; i < scripts; ++i)
                all << QStringLiteral("Script number %1").arg(i);
            plainTitles.addItems(all);
            plainTitles.resize(titles->size());
            plainTitles.show();
            QCoreApplication::processEvents();
        }
        auto select = timePairs(
            30, [&](int i) { titles->setCurrentRow((i * 7919) % scripts); },
            [&](int i) { plainTitles.setCurrentRow((i * 7919) % scripts); });
        bench::reportPairs("select_title", select.first, select.second);
        titles->setCurrentRow(scripts / 2);
        plainTitles.setCurrentRow(scripts / 2);
        QCoreApplication::processEvents();
        // The pointer moves over the titles, and nothing else happens.
        auto moveOver = [](QWidget* list, int i) {
            QPointF at(10 + i % 7, 5 + (i * 5) % 200);
            QMouseEvent move(QEvent::MouseMove, at, list->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list, &move);
        };
        auto hover = timePairs(
            30, [&](int i) { moveOver(titles->viewport(), i); },
            [&](int i) { moveOver(plainTitles.viewport(), i); });
        bench::reportPairs("hover_titles", hover.first, hover.second);
        plainTitles.hide();

        // A long user script: "Add to list +" and a keystroke in it.
        std::vector<std::string> lines;
        for (int i = 0; i < scripts; ++i)
            lines.push_back("bind \"k" + std::to_string(i) + "\" \"say line " + std::to_string(i) +
                            "\"");
        // The yardstick: the same lines in a plain text box of the same size, a line appended
        // to it and a key typed at its end.
        QPlainTextEdit plainMemo;
        {
            QStringList all;
            for (const auto& line : lines)
                all << QString::fromStdString(line);
            plainMemo.setPlainText(all.join(QLatin1Char('\n')));
        }
        window.options().setScript(std::move(lines));
        QCoreApplication::processEvents();
        auto* add = window.findChild<QPushButton*>(QStringLiteral("bt_addbind"));
        auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("m_aliases"));
        plainMemo.resize(memo->size());
        plainMemo.show();
        QCoreApplication::processEvents();
        auto added = timePairs(
            20, [&](int) { add->click(); },
            [&](int) { plainMemo.appendPlainText(QStringLiteral("bind \"a\" \"b\"")); });
        bench::reportPairs("add_to_list", added.first, added.second);
        memo->moveCursor(QTextCursor::End);
        plainMemo.moveCursor(QTextCursor::End);
        auto keys = timePairs(
            20, [&](int) { QTest::keyClick(memo, Qt::Key_A); },
            [&](int) { QTest::keyClick(&plainMemo, Qt::Key_A); });
        bench::reportPairs("keystroke", keys.first, keys.second);
    }
    return 0;
}
