// Program start for the window.
#include "app/application.h"

#include "app/dialogs.h"
#include "app/main_window.h"
#include "platform/folder_store.h"
#include "platform/shell.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>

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
}

int runWindow(int argc, char** argv) {
    // A library named on the command line is read while Qt starts and the window is built. The
    // arguments are guessed before Qt takes its own out of them; a wrong guess is read again.
    auto readAhead = std::make_shared<LibraryReadAhead>();
    {
        QStringList raw;
        for (int i = 1; i < argc; ++i)
            raw << QString::fromLocal8Bit(argv[i]);
        if (raw.size() >= 2 && raw[0] == QStringLiteral("--program"))
            raw = raw.mid(2);
        readAhead->start(fileNamedOnCommandLine(raw));
    }
    QApplication app(argc, argv);
    applyAppearance(app);
    QtDialogs dialogs;
    platform::DesktopShell shell;
    platform::SettingsFolderStore folders;
    QStringList arguments = QApplication::arguments().mid(1);
    QString program = QCoreApplication::applicationFilePath();
    if (arguments.size() >= 2 && arguments[0] == QStringLiteral("--program")) {
        program = arguments[1];
        arguments = arguments.mid(2);
    }
    // For the start-up benchmark: end once the window is shown, painted and activated.
    bool exitWhenStarted = qEnvironmentVariableIsSet("VETRANO_EXIT_WHEN_STARTED");
    TForm1 window(Services{dialogs, shell, folders, platform::DataFiles::standard(),
                           platform::FileTypeRegistry::standard(), program, arguments,
                           games::SteamHome::fromEnvironment(), readAhead});
    dialogs.setParent(&window);
    if (exitWhenStarted)
        QObject::connect(&window, &TForm1::started, &window, [&window] {
            window.repaint();
            // The time to the first paint is measured, not the time to tear the window down.
            std::fflush(nullptr);
            std::_Exit(0);
        });
    window.show();
    return app.exec();
}

} // namespace vetrano::app
