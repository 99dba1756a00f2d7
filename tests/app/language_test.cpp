// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the player's language, chosen from the locale.
#include "window_fixture.h"

#include "app/application.h"
#include "common/translate.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>

using namespace vetrano;

namespace {

// Builds the main window under a given LANG value and compares its title, captions, tool tips,
// error texts and ready-made library rows with the Russian or English wording. startIn fixes the
// environment, applies the language read from it and only then starts the window, so the language
// is in force before any widget is made. Tests about the libraries write the shipped files first,
// then start and show the page whose lists they read.
class LanguageTest : public test::WindowTest {
protected:
    void TearDown() override {
        // The window goes first, so none is alive when the language changes. English is then put
        // back because the language is applied to the one application object that all tests of the
        // process share.
        window.reset();
        app::applyLanguage(*QCoreApplication::instance(), i18n::Language::English);
        qunsetenv("LANG");
        WindowTest::TearDown();
    }
    void startIn(const char* locale) {
        // By the usual locale rules these three outrank LANG, so a value inherited from the shell
        // could otherwise decide the language instead of the argument.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            qunsetenv(name);
        qputenv("LANG", locale);
        app::applyLanguage(*QCoreApplication::instance(), i18n::languageFromEnvironment());
        start();
    }
    QString text(const char* name) { return find<QAbstractButton>(name)->text(); }
    // The shipped default libraries in the test's data folder.
    void shipLibraries() {
        // Both variants of each library are put side by side, so a test passes only if the window
        // picks the right one.
        for (const char* name :
             {"commands.hlc", "commands.ru.hlc", "scripts.vtrc", "scripts.ru.vtrc"})
            dir.write(std::string("data/") + name,
                      test::TempDir::read(std::string(VETRANO_DATA_FILES) + "/" + name));
    }
    QString firstItem(const char* name) {
        auto* model = find<QAbstractItemView>(name)->model();
        return model->data(model->index(0, 0)).toString();
    }
    QString missingFileError() {
        // The queued path names a file that is never written, so opening it has to fail. With no
        // error reported the result is a null string, which makes the callers' startsWith checks
        // fail instead of reading back() of an empty list.
        dialogs.files = {QString::fromStdString(dir.file("none.cfg"))};
        click("Button7");
        return dialogs.errors.empty() ? QString() : dialogs.errors.back();
    }
};

TEST_F(LanguageTest, RussianLocaleGivesARussianWindow) {
    startIn("ru_RU.UTF-8");
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Vetrano v2.1 Final eX ::: Русская версия :::"));
    EXPECT_EQ(text("TabSheet1Tab"), QStringLiteral("Оптимизация"));
    EXPECT_EQ(text("CheckBox21"), QStringLiteral("Режим разработчика"));
    EXPECT_EQ(text("Button3"), QStringLiteral("Создать конфиг"));
    EXPECT_EQ(find<QLineEdit>("litegamma")->toolTip(),
              QStringLiteral("Гамма впышки (например при стельбе из оружия)."));
    EXPECT_TRUE(missingFileError().startsWith(QStringLiteral("Файл не найден: ")));
}

TEST_F(LanguageTest, EnglishLocaleGivesAnEnglishWindow) {
    startIn("en_US.UTF-8");
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Vetrano v2.1 Final eX ::: English Extended:::"));
    EXPECT_EQ(text("TabSheet1Tab"), QStringLiteral("Optimization"));
    EXPECT_EQ(text("CheckBox21"), QStringLiteral("Developer mode"));
    EXPECT_EQ(text("Button3"), QStringLiteral("Make config"));
    EXPECT_EQ(find<QLineEdit>("litegamma")->toolTip(),
              QStringLiteral("Gamma of flashes (of gunfire, for example)."));
    EXPECT_TRUE(missingFileError().startsWith(QStringLiteral("File not found: ")));
}

TEST_F(LanguageTest, TheRussianWindowShowsTheRussianReadyMadeLibraries) {
    shipLibraries();
    startIn("ru_RU.UTF-8");
    window->pages()->showPage(QStringLiteral("TabSheet5"));
    EXPECT_EQ(firstItem("lb_desc"), QStringLiteral("Сетевой график, только текст"));
    EXPECT_EQ(firstItem("lb_command"), QStringLiteral("net_graph 3"));
    EXPECT_EQ(firstItem("lb_scName"), QStringLiteral("Прыжок с приседанием"));

    // A library the player opens is shown as it is; "Load defaults" brings the Russian ones back.
    dialogs.files = {QString::fromStdString(dir.file("data/commands.hlc"))};
    // The plain file name is opened in a Russian window and still gives English rows: an explicit
    // choice is not swapped for the .ru variant.
    click("Button9");
    EXPECT_EQ(firstItem("lb_desc"), QStringLiteral("Network graph, text only"));
    click("Button10");
    EXPECT_EQ(firstItem("lb_desc"), QStringLiteral("Сетевой график, только текст"));
    dialogs.files = {QString::fromStdString(dir.file("data/scripts.vtrc"))};
    click("Button11");
    EXPECT_EQ(firstItem("lb_scName"), QStringLiteral("Duck jump"));
    click("Button8");
    EXPECT_EQ(firstItem("lb_scName"), QStringLiteral("Прыжок с приседанием"));
}

TEST_F(LanguageTest, TheEnglishWindowShowsTheEnglishReadyMadeLibraries) {
    shipLibraries();
    startIn("en_US.UTF-8");
    window->pages()->showPage(QStringLiteral("TabSheet5"));
    EXPECT_EQ(firstItem("lb_desc"), QStringLiteral("Network graph, text only"));
    EXPECT_EQ(firstItem("lb_scName"), QStringLiteral("Duck jump"));
}

} // namespace
