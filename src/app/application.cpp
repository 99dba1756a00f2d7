// SPDX-License-Identifier: GPL-3.0-or-later
// Program start for the window.
#include "app/application.h"

#include "app/main_window.h"
#include "app/support/command_line_file.h"
#include "app/support/dialogs.h"
#include "app/support/game_search.h"
#include "app/support/painted_once_style.h"
#include "app/support/start_stamps.h"
#include "app/support/when_exposed.h"
#include "app/windows/folder_picker.h"
#include "games/native_start.h"
#include "platform/folder_store.h"
#include "platform/shell.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <functional>
#include <utility>
#include <vector>

// The pictures are built into the program's static library.
static void loadResources() { Q_INIT_RESOURCE(resources); }

namespace vetrano::app {

void applyAppearance(QApplication& app) {
    loadResources();
    // The application title. No display name: Qt would append it to every window's caption.
    app.setApplicationName(QStringLiteral("Vetrano"));
    app.setOrganizationName(QStringLiteral("Corvane"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    app.setFont(font);
    QApplication::setStyle(new PaintedOnceStyle);
}

void applyLanguage(QCoreApplication& app, i18n::Language language) {
    i18n::setLanguage(language);
    // Translators of an earlier choice go first. The application owns them: one that went with
    // an earlier application is gone from the list already.
    static std::vector<QPointer<QTranslator>> installed;
    for (auto& old : installed) {
        if (old)
            QCoreApplication::removeTranslator(old);
        delete old;
    }
    installed.clear();
    auto install = [&app](auto load) {
        auto* translator = new QTranslator(&app);
        if (load(*translator)) {
            QCoreApplication::installTranslator(translator);
            installed.emplace_back(translator);
        } else {
            delete translator;
        }
    };
    QString name = QString::fromLatin1(i18n::languageName(language).data());
    install([&](QTranslator& t) { return t.load(QStringLiteral(":/i18n/vetrano_") + name); });
    if (language == i18n::Language::Russian) {
        // Qt's own words: the standard buttons, the file dialogs.
        install([](QTranslator& t) {
            return t.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
    }
    QLocale::setDefault(language == i18n::Language::Russian
                            ? QLocale(QLocale::Russian, QLocale::Russia)
                            : QLocale(QLocale::English, QLocale::UnitedStates));
}

namespace {

// The window program's own first arguments: "--program PATH" from the command that started it,
// then "--lang ru|en"; what follows them is the user's.
QStringList withoutOwnArguments(QStringList arguments, QString* program, i18n::Language* language) {
    if (arguments.size() >= 2 && arguments[0] == QStringLiteral("--program")) {
        if (program)
            *program = arguments[1];
        arguments = arguments.mid(2);
    }
    if (arguments.size() >= 2 && arguments[0] == QStringLiteral("--lang")) {
        auto named = i18n::parseLanguage(arguments[1].toStdString());
        if (language && named)
            *language = *named;
        arguments = arguments.mid(2);
    }
    return arguments;
}

} // namespace

int runWindow(int argc, char** argv) {
    startStamp("main");
#ifdef __GLIBC__
    // The window's few short-lived helper threads (the reads ahead, the look for the game) share
    // the one heap: each would otherwise get a heap of its own, kept with what it freed.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Qt finds the desktop's opener on PATH itself, and the programs started inherit it.
    if (const char* path = std::getenv("PATH"))
        ::setenv("PATH", games::withoutRelativeEntries(path).c_str(), 1);
    // A library named on the command line is read while Qt starts and the window is built. The
    // arguments are guessed before Qt takes its own out of them; a wrong guess is read again.
    auto readAhead = std::make_shared<LibraryReadAhead>();
    {
        QStringList raw;
        for (int i = 1; i < argc; ++i)
            raw << QString::fromLocal8Bit(argv[i]);
        readAhead->start(fileNamedOnCommandLine(withoutOwnArguments(raw, nullptr, nullptr)));
    }
    QApplication app(argc, argv);
    startStamp("QApplication");
    applyAppearance(app);
    startStamp("appearance");
    QString program = QCoreApplication::applicationFilePath();
    i18n::Language language = i18n::languageFromEnvironment();
    QStringList arguments =
        withoutOwnArguments(QApplication::arguments().mid(1), &program, &language);
    applyLanguage(app, language);
    startStamp("language");
    QtDialogs dialogs;
    platform::DesktopShell shell;
    platform::SettingsFolderStore folders;
    // For the start-up benchmark: end once the window is usable (shown, painted, activated and
    // every page built, with nothing left to do), or with "paint" at its first paint.
    bool exitWhenStarted = qEnvironmentVariableIsSet("VETRANO_EXIT_WHEN_STARTED");
    bool atFirstPaint = qgetenv("VETRANO_EXIT_WHEN_STARTED") == "paint";
    TForm1 window(Services{dialogs, shell, folders, platform::DataFiles::standard(),
                           platform::FileTypeRegistry::standard(), program, arguments,
                           games::SteamHome::fromEnvironment(), readAhead});
    dialogs.setParent(&window);
    startStamp("window made");
    auto finish = [&window] {
        if (QWidget* picker = QApplication::activeModalWidget())
            picker->repaint(); // over the window at a first start
        window.repaint();
        startStamp("end");
        // The time to the first paint is measured, not the time to tear the window down.
        std::fflush(nullptr);
        std::_Exit(0);
    };
    // Painted means on the screen: a window not exposed yet is ended after its first exposure.
    auto end = [&window, finish] { whenExposed(window, finish); };
    // Usable once it has started and built its pages, whichever comes last.
    int toWait = atFirstPaint ? 1 : 2;
    auto step = [&window, &toWait, end] {
        if (--toWait == 0)
            QTimer::singleShot(0, &window, end);
    };
    if (exitWhenStarted && atFirstPaint)
        QObject::connect(&window, &TForm1::started, &window, end);
    if (exitWhenStarted && !atFirstPaint) {
        QObject::connect(&window, &TForm1::started, &window, step);
        QObject::connect(&window, &TForm1::pagesBuilt, &window, step);
        // A first start is usable once the folder picker it opens shows what the look for the
        // game found (the picker's own handler of the look's end runs first).
        QObject::connect(window.gameSearch(), &GameSearch::finished, &window, [end] {
            if (qobject_cast<TForm3*>(QApplication::activeModalWidget()))
                QTimer::singleShot(0, end);
        });
    }
    window.show();
    startStamp("shown");
    return app.exec();
}

} // namespace vetrano::app
