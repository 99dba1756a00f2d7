// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: creation, first activation, closing, and the pages.
#include "app/main_window.h"

#include "app/libraries/libraries.h"
#include "app/pages/option_binder.h"
#include "app/pages/option_pages.h"
#include "app/pages/page_control.h"
#include "app/pages/pages.h"
#include "app/support/command_line_file.h"
#include "app/support/enter_presses_buttons.h"
#include "app/support/game_search.h"
#include "app/support/pictures.h"
#include "app/support/qt_text.h"
#include "app/support/start_stamps.h"
#include "app/windows/config_viewer.h"
#include "app/windows/folder_picker.h"
#include "app/windows/model_preview.h"
#include "keys/key_names.h"
#include "models/player_models.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace vetrano::app {

namespace {

// The dialogs of configs and preferences list hidden folders: the game's lie under ~/.steam
// and ~/.local.
FileRequest configRequest() {
    FileRequest r;
    r.filter = Ui::tr("CFG files|*.cfg");
    r.fileName = QStringLiteral("autoexec.cfg");
    r.pathMustExist = true;
    r.showHidden = true;
    return r;
}

FileRequest savePreferencesRequest() {
    FileRequest r = FileRequest::ownFiles(
        QT_TRANSLATE_NOOP("Window", "Vetrano settings files|*.vtr"), "vtr", true);
    r.pathMustExist = true;
    r.showHidden = true;
    return r;
}

FileRequest loadPreferencesRequest() {
    FileRequest r = FileRequest::ownFiles(
        QT_TRANSLATE_NOOP("Window", "Vetrano settings files|*.vtr|Game config files|*.cfg"), "vtr",
        false);
    r.showHidden = true;
    return r;
}

} // namespace

TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_binder(new OptionBinder(m_options, this)),
      m_pages(new PageControl(this)), m_viewer(nullptr), m_picker(nullptr),
      m_search(new GameSearch(m_services.steamHome, this)), m_preview(nullptr),
      m_libraries(nullptr), m_saveDial(configRequest()), m_saveSet(savePreferencesRequest()),
      m_openSet(loadPreferencesRequest()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Ui::tr("Vetrano v2.1 Final eX ::: English Extended:::"));
    setWindowIcon(packedIcon(kIconBands));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(832, 560);
    pressButtonsWithEnter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // Pages are built when first shown, or in idle time after the first paint: the window
    // shows at once, and each page reads the model as it is built.
    struct PageEntry {
        const char* name;
        const char* caption;
        PageControl::Builder build;
        PageHook built; // connects the page's controls once they exist
    };
    OptionBinder& binder = *m_binder;
    const PageEntry pages[] = {
        {"TabSheet6", QT_TRANSLATE_NOOP("Window", "About program"),
         [this] { return buildAboutPage(m_services.shell); }, nullptr},
        {"TabSheet1", QT_TRANSLATE_NOOP("Window", "Optimization"),
         [&binder] { return buildColumnsPageInSteps(options::Page::Optimization, 6, binder); },
         nullptr},
        {"TabSheet2", QT_TRANSLATE_NOOP("Window", "Keyboard / Mouse"),
         [&binder] { return buildKeyboardPage(binder); }, nullptr},
        {"TabSheet3", QT_TRANSLATE_NOOP("Window", "Server / Network"),
         [this, &binder] { return buildServerPage(binder, m_serverPage); },
         &TForm1::serverPageBuilt},
        {"TabSheet5", QT_TRANSLATE_NOOP("Window", "Scripts / Aliases"),
         [this, &binder] {
             m_scriptsPage = buildScriptsPage(binder);
             return m_scriptsPage.page;
         },
         &TForm1::scriptsPageBuilt},
        {"TabSheet7", QT_TRANSLATE_NOOP("Window", "Ready-made aliases / scripts editor"),
         [this] {
             m_editorPage = buildEditorPage();
             return m_editorPage.page;
         },
         &TForm1::editorPageBuilt},
        {"TabSheet4", QT_TRANSLATE_NOOP("Window", "Command-line / Game execution"),
         [this, &binder] {
             m_commandLinePage = buildCommandLinePage(binder);
             return m_commandLinePage.page;
         },
         &TForm1::commandLinePageBuilt},
        {"TabSheet8", QT_TRANSLATE_NOOP("Window", "Today's game"),
         [this, &binder] {
             m_todayPage = buildTodayPage(binder);
             return m_todayPage.page;
         },
         &TForm1::todayPageBuilt},
    };
    int scriptsPage = 0;
    for (const auto& p : pages) {
        if (p.built == &TForm1::scriptsPageBuilt)
            scriptsPage = m_pages->count();
        m_pages->addPage(QString::fromLatin1(p.name), windowText(p.caption), p.build);
        m_pageHooks.push_back(p.built);
    }

    m_libraries = new Libraries(this, m_services.dialogs, m_services.dataFiles,
                                m_services.readAhead, m_options);
    connect(m_pages, &PageControl::pageBuilt, this, &TForm1::pageBuilt);
    connect(m_pages, &PageControl::currentChanged, this, [this](int index) {
        if (m_scriptsPage.page && m_scriptsPage.page->parentWidget() == m_pages->page(index))
            m_libraries->TabSheet5Show();
    });
    FormCreate();
    // A library named on the command line is read while the window is built, and the window's
    // first paint is of its page.
    if (!m_services.arguments.isEmpty() &&
        m_libraries->readAhead(fileNamedOnCommandLine(m_services.arguments)))
        m_pages->setCurrentIndex(scriptsPage);
    else
        m_pages->ensureBuilt(0);
    startStamp("first page built");
}

TForm2* TForm1::configViewer() {
    if (!m_viewer)
        m_viewer = new TForm2(m_options, this);
    return m_viewer;
}

TForm3* TForm1::folderPicker() {
    if (!m_picker) {
        m_picker = new TForm3(m_services.folders, m_services.dialogs, *m_search, this);
        connect(m_picker, &QDialog::finished, this, &TForm1::foldersChanged);
    }
    return m_picker;
}

void TForm1::pageBuilt(int index) {
    if (PageHook hook = m_pageHooks[static_cast<std::size_t>(index)])
        (this->*hook)(m_pages->page(index));
}

// The buttons of the main window's own pages, and their handlers.
void TForm1::commandLinePageBuilt(QWidget*) {
    const CommandLinePage& c = m_commandLinePage;
    connectButtons({
        {c.Button3, &TForm1::Button3Click},           // "Make config"
        {c.Button2, &TForm1::Button2Click},           // "Show config"
        {c.Button4, &TForm1::Button4Click},           // "Save config"
        {c.Button6, &TForm1::Button6Click},           // "Save" (program preferences)
        {c.Button7, &TForm1::Button7Click},           // "Load" (program preferences)
        {c.Button5, &TForm1::Button5Click},           // "Show directories"
        {c.Button1, &TForm1::Button1Click},           // "Make runME.bat / Run Game"
        {c.bt_readgame, &TForm1::bt_readgameClick},   // "Read game settings"
        {c.bt_applygame, &TForm1::bt_applygameClick}, // "Apply to game"
    });
    updateGameButtons();
}

void TForm1::scriptsPageBuilt(QWidget*) {
    const ScriptsPage& c = m_scriptsPage;
    if (m_keyNames) {
        c.ComboBox59->setModel(m_keyNames);
        c.ComboBox59->setCurrentIndex(m_keyNames->rowCount() == 0 ? -1 : 0);
    }
    m_libraries->scriptsPageBuilt(c);
}

void TForm1::editorPageBuilt(QWidget*) { m_libraries->editorPageBuilt(m_editorPage); }

void TForm1::todayPageBuilt(QWidget*) {
    connectButtons({
        {m_todayPage.bt_usualnet, &TForm1::bt_usualnetClick}, // "Today's usual values"
        {m_todayPage.bt_crosshaircolour, &TForm1::bt_crosshaircolourClick}, // "..."
    });
}

void TForm1::serverPageBuilt(QWidget* page) {
    m_preview = new ModelPreview(page, m_serverPage, m_services.folders, m_services.dialogs);
}

void TForm1::connectButtons(std::initializer_list<std::pair<QPushButton*, Handler>> buttons) {
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
}

TForm1::~TForm1() {
    // The registration's thread posts to the window when it ends; it must end first.
    if (m_registration.valid())
        m_registration.wait();
    // The binder watches the model, which goes before the controls do.
    delete m_binder;
}

void TForm1::FormCreate() {
    // A start with both folders set registers the file types while the window is built; a first
    // start leaves it, and every other write, until its folder picker is usable.
    if (!folderMissing())
        startRegistration();
    fillKeyLists();
}

bool TForm1::folderMissing() const {
    return m_services.folders.folder(platform::kHalfLifePath).isEmpty() ||
           m_services.folders.folder(platform::kModPath).isEmpty();
}

void TForm1::startWrites() {
    if (m_writesStarted)
        return;
    m_writesStarted = true;
    // The two folder values exist from the first start on, empty until the user sets them.
    for (const QString& name : {platform::kHalfLifePath, platform::kModPath}) {
        if (!m_services.folders.value(name) && !m_services.folders.setValue(name, QString()))
            m_services.dialogs.showError(Ui::tr("Unable to store the value %1").arg(name));
    }
    startRegistration();
}

void TForm1::startRegistration() {
    if (std::exchange(m_registrationBegun, true))
        return;
    // The file types are registered off the window's thread: at a first start that is four
    // durable writes, each waiting for the disk. The window hears when they end; a failure is
    // told then, or at the activation when they end before it.
    m_registration = std::async(
        std::launch::async, [this, types = m_services.fileTypes, program = m_services.program] {
            Status s = types.registerFor(program);
            QMetaObject::invokeMethod(this, &TForm1::finishRegistration, Qt::QueuedConnection);
            return s;
        });
}

void TForm1::finishRegistration() {
    // The result may have been taken already.
    if (m_registration.valid())
        m_registered = m_registration.get();
    tellRegistration();
}

void TForm1::tellRegistration() {
    if (!m_activated || !m_registered)
        return;
    if (Status s = *std::exchange(m_registered, std::nullopt); !s)
        m_services.dialogs.showError(
            Ui::tr("The file types could not be registered with the desktop: %1")
                .arg(toQ(s.message())));
}

void TForm1::fillKeyLists() {
    auto found = m_services.dataFiles.find(QStringLiteral("my_binds.txt"));
    if (!found.exists) {
        m_services.dialogs.showError(
            Ui::tr("Cannot open file my_binds.txt: it was looked for as %1")
                .arg(found.tried.join(QStringLiteral(", "))));
        return;
    }
    auto names = keys::readKeyNames(toPath(found.path));
    if (!names) {
        m_services.dialogs.showError(toQ(names.status().message()));
        return;
    }
    QStringList list;
    for (const auto& name : *names)
        list << toQ(name);
    m_keyNames = m_binder->setKeyList(list);
    if (auto* bindKey = m_scriptsPage.ComboBox59) {
        bindKey->setModel(m_keyNames);
        bindKey->setCurrentIndex(list.isEmpty() ? -1 : 0);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QTimer::singleShot(0, this, &TForm1::FormActivate);
}

void TForm1::FormActivate() {
    if (m_activated)
        return;
    m_activated = true;
    tellRegistration();
    m_modFolder = m_services.folders.folder(platform::kModPath);
    if (folderMissing()) {
        connect(folderPicker(), &QDialog::finished, this, &TForm1::finishActivation,
                Qt::SingleShotConnection);
        // The start's writes wait until the picker is usable: the player looks at it meanwhile.
        connect(
            folderPicker(), &TForm3::usable, this,
            [this] { QTimer::singleShot(0, this, &TForm1::startWrites); },
            Qt::SingleShotConnection);
        // The first start offers the game found in the Steam libraries.
        folderPicker()->showPicker();
        folderPicker()->offerFirstFound();
        return;
    }
    startWrites();
    // Known by the time the player starts the game.
    m_search->start();
    finishActivation();
}

void TForm1::finishActivation() {
    startWrites(); // at the latest when the picker closes
    fillModelList();
    if (!loadFromCommandLine())
        Q_EMIT started();
    startStamp("started");
    // The pages not shown yet are built while the user looks at the first one.
    QTimer::singleShot(0, this, &TForm1::buildPagesInIdleTime);
}

void TForm1::buildPagesInIdleTime() {
    if (m_pages->buildNext()) {
        QTimer::singleShot(0, this, &TForm1::buildPagesInIdleTime);
    } else {
        startStamp("pages built");
        Q_EMIT pagesBuilt();
    }
}

void TForm1::fillModelList() {
    QStringList names;
    for (const auto& name :
         models::listModels(toPath(m_services.folders.folder(platform::kModPath))))
        names << toQ(name);
    m_binder->setChoiceItems(options::findOption("model"), names);
}

} // namespace vetrano::app
