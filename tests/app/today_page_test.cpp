// SPDX-License-Identifier: GPL-3.0-or-later
// The "Today's game" page driven as a player would: its lists, its number boxes, the usual
// network values, the crosshair's colour chooser, and what the window writes from them.
#include "app/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>

using namespace vetrano;

namespace {

using TodayPage = test::WindowTest;

TEST_F(TodayPage, StandsAfterTheCommandLinePageWithEveryControlAsTheGameHasIt) {
    start();
    auto* pages = window->pages();
    EXPECT_EQ(pages->page(pages->count() - 1)->objectName(), QStringLiteral("TabSheet8"));
    EXPECT_EQ(pages->page(pages->count() - 2)->objectName(), QStringLiteral("TabSheet4"));
    auto* vsync = find<QComboBox>("gl_vsync");
    EXPECT_EQ(vsync->count(), 3);
    EXPECT_EQ(vsync->itemText(0), QStringLiteral("As the game has it"));
    EXPECT_EQ(vsync->itemText(1), QStringLiteral("On"));
    EXPECT_FALSE(vsync->toolTip().isEmpty());
    EXPECT_EQ(find<QComboBox>("gl_ansio")->itemText(5), QStringLiteral("16"));
    EXPECT_EQ(find<QLineEdit>("today_rate")->text(), QString());
    // The scale box cannot be used until m_customaccel is set to "On", as the next test does.
    EXPECT_FALSE(find<QLineEdit>("m_customaccel_scale")->isEnabled());
    EXPECT_TRUE(find<QLabel>("todayNote")->text().contains(QStringLiteral("config.cfg")));
    // The buttons stand in the tab order beside their boxes.
    auto next = [](QWidget* w) {
        // The step comes before the check, so the widget asked about is not its own answer.
        // Widgets that Tab passes over are skipped. The chain is a ring, so the loop ends only if
        // some widget in it takes Tab.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(next(find<QWidget>("ex_interp")), find<QWidget>("bt_usualnet"));
    EXPECT_EQ(next(find<QWidget>("cl_crosshair_color")), find<QWidget>("bt_crosshaircolour"));
    EXPECT_EQ(next(find<QWidget>("bt_crosshaircolour")), find<QWidget>("cl_crosshair_size"));
}

TEST_F(TodayPage, PickedAndTypedValuesReachTheConfigAndTheLaunchFile) {
    start();
    showPageOf("m_rawinput");
    auto* raw = find<QComboBox>("m_rawinput");
    // The entry is found by its shown text, not its place. A missing one gives -1, which clears
    // the box, and the option checked below would not be "1".
    raw->setCurrentIndex(raw->findText(QStringLiteral("On")));
    auto* accel = find<QComboBox>("m_customaccel");
    accel->setCurrentIndex(accel->findText(QStringLiteral("On")));
    EXPECT_TRUE(find<QLineEdit>("m_customaccel_scale")->isEnabled());
    // type() selects the old text first, so the keys replace it: "0.5x" leaves "0.5".
    type("m_customaccel_scale", QStringLiteral("0.5x")); // the letter is not taken
    type("width", QStringLiteral("1920"));
    // The option holds the value the game reads, "1", not the "On" that the box shows.
    EXPECT_EQ(window->options().text("m_rawinput"), "1");
    EXPECT_EQ(window->options().text("m_customaccel_scale"), "0.5");

    click("bt_usualnet");
    EXPECT_EQ(find<QLineEdit>("today_rate")->text(), QStringLiteral("100000"));
    EXPECT_EQ(find<QLineEdit>("ex_interp")->text(), QStringLiteral("0.01"));
    EXPECT_EQ(find<QLineEdit>("cmdrate")->text(), QStringLiteral("105"));

    // One colour is queued for two clicks: the first takes it, and the second finds none left,
    // which counts as a cancelled chooser.
    dialogs.colours.push_back(QColor(50, 250, 50));
    click("bt_crosshaircolour");
    EXPECT_EQ(find<QLineEdit>("cl_crosshair_color")->text(), QStringLiteral("50 250 50"));
    ASSERT_EQ(dialogs.colourRequests.size(), 1u);
    click("bt_crosshaircolour"); // cancelled: the colour stays
    // The chooser opens on the colour the box holds, so the text "50 250 50" must be read back
    // into its three channels.
    EXPECT_EQ(dialogs.colourRequests.back(), QColor(50, 250, 50));
    EXPECT_EQ(find<QLineEdit>("cl_crosshair_color")->text(), QStringLiteral("50 250 50"));

    // Back to "As the game has it" from a loaded file's value.
    raw->setCurrentIndex(0);
    // The first entry stands for no value at all, so the option is empty rather than "0".
    EXPECT_EQ(window->options().text("m_rawinput"), "");

    // A click returns only after its handler has run, so the answers and the file name for its
    // dialogs are queued beforehand.
    dialogs.answers.push_back(false);
    click("Button3");
    dialogs.files.push_back(QString::fromStdString(dir.file("game/autoexec.cfg")));
    dialogs.answers.push_back(false);
    click("Button4");
    std::string config = test::TempDir::read(dir.file("game/autoexec.cfg"));
    // The three lines must follow one another directly, with CRLF ends. That also shows that
    // options left empty between them write no line.
    EXPECT_NE(config.find("// +> today's game section\r\n//\r\n \r\nm_customaccel \"1\"\r\n"
                          "m_customaccel_scale \"0.5\"\r\nrate \"100000\"\r\n"),
              std::string::npos)
        << config;
    // It was "1" earlier in this test. Set back to empty, it must leave no line, not one with an
    // empty value.
    EXPECT_EQ(config.find("m_rawinput"), std::string::npos);

    // The whole file is compared: the typed width gives -w 1920, and the height, never typed, adds
    // nothing.
    click("Button1");
    EXPECT_EQ(test::TempDir::read(dir.file("game/runME.bat")),
              "hl.exe -3dfxgamma -nojoy -full -w 1920 -console -nointro -heapsize 32000\r\n");
}

// Boxes that offer the same entries show one list; each is chosen in alone, writes its own option
// and drops down its whole list. A box of other entries has a list of its own.
TEST_F(TodayPage, BoxesOfTheSameEntriesShowOneListAndEachIsChosenInAlone) {
    start();
    showPageOf("gl_vsync");
    // Only a widget in the active window can hold the keyboard focus, which setFocus() below
    // relies on.
    QApplication::setActiveWindow(window.get());
    auto* vsync = find<QComboBox>("gl_vsync");
    auto* shaders = find<QComboBox>("gl_use_shaders");
    auto* shadows = find<QComboBox>("r_shadows");
    // These compare pointers: the boxes must share one model object, not merely hold equal
    // entries.
    EXPECT_EQ(vsync->model(), shaders->model());
    EXPECT_EQ(vsync->model(), shadows->model());
    EXPECT_NE(vsync->model(), find<QComboBox>("m_customaccel")->model()); // "Off" first
    EXPECT_NE(vsync->model(), find<QComboBox>("gl_ansio")->model());
    EXPECT_EQ(find<QComboBox>("m_customaccel")->itemText(1), QStringLiteral("Off"));

    vsync->setFocus();
    // A real key press moves from index 0 to 1, so the choice takes the player's way into the
    // option and not a setter's.
    QTest::keyClick(vsync, Qt::Key_Down);
    EXPECT_EQ(vsync->currentText(), QStringLiteral("On"));
    EXPECT_EQ(window->options().text("gl_vsync"), "1");
    // The model is shared but the current index belongs to each box, so the choice in gl_vsync
    // must not move this one.
    EXPECT_EQ(shaders->currentIndex(), 0);
    EXPECT_EQ(window->options().text("gl_use_shaders"), "");
    shaders->setCurrentIndex(shaders->findText(QStringLiteral("Off")));
    EXPECT_EQ(window->options().text("gl_use_shaders"), "0");
    EXPECT_EQ(vsync->currentText(), QStringLiteral("On"));
    EXPECT_EQ(shadows->currentIndex(), 0);

    // By now the other two boxes stand at "On" and "Off". The popup must still offer all three
    // rows and mark row 0, this box's own.
    shadows->showPopup();
    EXPECT_EQ(shadows->view()->model()->rowCount(), 3);
    EXPECT_EQ(shadows->view()->currentIndex().row(), 0);
    shadows->hidePopup();

    // The other direction: a value set in the options moves its own box. gl_use_shaders shows
    // "Off" from its earlier choice, and r_shadows stays at 0.
    window->options().setText("gl_vsync", "0"); // from the model
    EXPECT_EQ(vsync->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(shaders->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(shadows->currentIndex(), 0);
}

TEST_F(TodayPage, ALoadedFileShowsOnThePage) {
    // The file has to exist before start(), which gets its path as an argument. Its key h fills
    // the box named height.
    std::string prefs = dir.write("t.vtr", "[Today]\r\ncl_crosshair_size=large\r\nh=768\r\n");
    start({QString::fromStdString(prefs)});
    EXPECT_EQ(find<QComboBox>("cl_crosshair_size")->currentText(), QStringLiteral("large"));
    EXPECT_EQ(find<QLineEdit>("height")->text(), QStringLiteral("768"));
    // A key the file does not name leaves its box at the first entry.
    EXPECT_EQ(find<QComboBox>("gl_vsync")->currentIndex(), 0);
}

} // namespace
