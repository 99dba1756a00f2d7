// SPDX-License-Identifier: GPL-3.0-or-later
// Game folders, the folder picker, the launch file, file types and the player model preview.
#include "window_fixture.h"

#include "app/support/game_search.h"
#include "app/windows/folder_picker.h"
#include "app/windows/model_preview.h"
#include "games/steam_home.h"
#include "ini/ini_file.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextDocument>
#include <sys/stat.h>

using namespace vetrano;

namespace {

// Exercises the stored game and mod folders through the window itself. A test seeds
// folders.values, starts the window, clicks, and then compares three records: the values in the
// store, the messages and requests in dialogs, and the programs or documents handed to shell.
// Answers for a dialog are queued before the click that opens it.
class Folders : public test::WindowTest {
protected:
    app::TForm3* picker() { return window->folderPicker(); }
    // Reads the "fullText" property rather than text(), because a label cuts a path that is too
    // long for it. The result of findChild is used unchecked, so the name must be that of an
    // existing label in the picker.
    QString labelText(const char* name) {
        return picker()
            ->findChild<QLabel*>(QString::fromLatin1(name))
            ->property("fullText")
            .toString();
    }
    // "Make runME.bat / Run Game", once the look for the installations has ended.
    void runGame() {
        // The wait comes after the click because callers look at shell.started and the start note
        // as soon as this returns.
        click("Button1");
        window->gameSearch()->wait();
    }
    // The note is rich text with a span around each switch. Passing it through a QTextDocument
    // drops the markup and turns line breaks into "\n", so tests can compare plain sentences.
    QString startNote() {
        QTextDocument shown;
        shown.setHtml(find<QLabel>("StartNote")->text());
        return shown.toPlainText();
    }
    // QRadioButton reacts to clicks on its indicator and label, not on its whole rectangle. A
    // point near the top left corner hits the indicator, where the centre of a wide button could
    // miss; push buttons accept the same point.
    void clickPicker(const char* name) {
        QTest::mouseClick(picker()->findChild<QAbstractButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton, {}, QPoint(6, 6));
    }
};

TEST_F(Folders, FirstStartCreatesBothValuesAndShowsThePickerOnce) {
    // Removing the keys is what makes this a first start: a key that is there with an empty value
    // is another case. The at() calls below fail on an absent key, so they also prove that both
    // were created.
    folders.values.clear();
    std::string path = dir.write("p.vtr", "[NetString]\r\ngamename=Loaded\r\n");
    start({qs(path)});
    EXPECT_EQ(folders.values.at(platform::kHalfLifePath), QString());
    EXPECT_EQ(folders.values.at(platform::kModPath), QString());
    ASSERT_TRUE(picker()->isVisible());
    EXPECT_TRUE(picker()->isModal());
    EXPECT_FALSE(picker()->expanded());
    EXPECT_EQ(picker()->height(), 140);
    EXPECT_TRUE(picker()->findChild<QRadioButton*>(QStringLiteral("rbh"))->isChecked());
    EXPECT_EQ(labelText("Label2"), QStringLiteral("Not specified!"));
    EXPECT_EQ(labelText("Label4"), QStringLiteral("Not specified!"));
    // The command-line load waits for the picker.
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("Tamrel"));

    // Button1 has two roles. While the picker is collapsed a click expands it from 140 to 355
    // pixels; once it is expanded, a click applies the current folder.
    clickPicker("Button1"); // "Show path"
    EXPECT_TRUE(picker()->expanded());
    EXPECT_EQ(picker()->height(), 355);
    // With hl_linux inside, the folder counts as a game folder and is applied without a question,
    // which the empty dialogs.questions at the end confirms.
    dir.write("game/hl_linux", "");
    picker()->openFolder(qs(dir.file("game")));
    clickPicker("Button1"); // "Apply path"
    EXPECT_EQ(folders.values.at(platform::kHalfLifePath), qs(dir.file("game")));
    EXPECT_EQ(folders.values.at(platform::kModPath), QString());
    // One folder is set: the picker stays open and asks for the other, in the game folder.
    ASSERT_TRUE(picker()->isVisible());
    EXPECT_TRUE(picker()->expanded());
    EXPECT_EQ(labelText("Label2"), qs(dir.file("game")));
    EXPECT_EQ(picker()->findChild<QLabel*>(QStringLiteral("PickerNote"))->text(),
              QStringLiteral("Now choose the mod folder and press \"Apply path\"."));
    // Applying the game folder moves the choice on to the mod folder while the list stays where it
    // was, so the mod can be picked from inside the game folder.
    EXPECT_TRUE(picker()->findChild<QRadioButton*>(QStringLiteral("rbm"))->isChecked());
    EXPECT_EQ(picker()->currentFolder(), qs(dir.file("game")));
    // One folder is not enough to let the command-line load go on: the name turns to "Loaded"
    // after the second folder is applied and the picker has closed.
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("Tamrel"));
    dir.write("game/valve/liblist.gam", "game \"Half-Life\"\n");
    picker()->openFolder(qs(dir.file("game/valve")));
    clickPicker("Button1");
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(folders.values.at(platform::kModPath), qs(dir.file("game/valve")));
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("Loaded"));
    EXPECT_TRUE(dialogs.questions.empty());

    // The first-start work is done once per window, so a further activation must not bring the
    // picker back.
    window->FormActivate(); // later activations run nothing
    EXPECT_FALSE(picker()->isVisible());
}

// A first start's own writes (the two empty values, the file types) wait until its picker is
// on the screen with what the look for the game found.
TEST_F(Folders, AFirstStartWritesOnceItsPickerIsUsable) {
    folders.values.clear();
    // activate() instead of start(), because the state between the picker's appearance and the
    // writes is what counts here: the store must still be empty after the first paint.
    activate();
    ASSERT_TRUE(picker()->isVisible());
    QCoreApplication::processEvents(); // its first paint
    EXPECT_TRUE(folders.values.empty());
    std::string entry = fileTypes().desktopEntryPath().toStdString();
    EXPECT_FALSE(std::filesystem::exists(entry));
    // The order matters: the search has to end first, and the event loop then has to deliver its
    // result before the two empty values are expected in the store.
    window->gameSearch()->wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(folders.values.at(platform::kHalfLifePath), QString());
    EXPECT_EQ(folders.values.at(platform::kModPath), QString());
    // The desktop entry is checked after this call because the registration may still be under way
    // when the values are already stored.
    window->finishRegistration();
    EXPECT_TRUE(std::filesystem::exists(entry));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_TRUE(dialogs.errors.empty());
}

// Folders chosen before the picker was ever usable: its close does the writes, which keep the
// chosen values, and the window goes on with them.
TEST_F(Folders, APickerClosedBeforeItWasUsableKeepsTheChoiceAndStillWrites) {
    folders.values.clear();
    // The gordon folder is there so that the model list can show, further down, that the window
    // went on with the newly chosen mod folder.
    std::filesystem::create_directories(dir.file("game/valve/models/player/gordon"));
    dir.write("game/hl_linux", "");
    dir.write("game/valve/liblist.gam", "game \"Half-Life\"\n");
    activate();
    clickPicker("Button1"); // "Show path"
    picker()->openFolder(qs(dir.file("game")));
    clickPicker("Button1"); // "Apply path"
    picker()->openFolder(qs(dir.file("game/valve")));
    clickPicker("Button1");
    ASSERT_FALSE(picker()->isVisible());
    // The pending first-start writes would store empty values, so these checks show that they
    // leave a value alone once it has been chosen.
    EXPECT_EQ(folders.values.at(platform::kHalfLifePath), qs(dir.file("game")));
    EXPECT_EQ(folders.values.at(platform::kModPath), qs(dir.file("game/valve")));
    window->finishRegistration();
    EXPECT_TRUE(std::filesystem::exists(fileTypes().desktopEntryPath().toStdString()));
    window->pages()->buildAll();
    // findText returns -1 when there is no such entry, so 0 or more means that the models of the
    // chosen mod folder were listed.
    EXPECT_GE(find<QComboBox>("cb_models")->findText(QStringLiteral("gordon")), 0);
    window->gameSearch()->wait();
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Folders, CancelWritesNothingAndThePickerOpensCollapsedAgain) {
    // One empty value is enough to open the picker at the start. The game folder keeps the value
    // set by the fixture, which the label shows at the end.
    folders.values[platform::kModPath] = QString();
    start();
    clickPicker("Button1");
    picker()->openFolder(qs(dir.file("mod")));
    // Button2 cancels. openFolder moved the list and nothing else, so the stored mod folder has to
    // be empty still.
    clickPicker("Button2");
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(folders.values.at(platform::kModPath), QString());
    click("Button5");
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_FALSE(picker()->expanded());
    EXPECT_EQ(labelText("Label2"), qs(dir.file("game")));
}

TEST_F(Folders, ShowDirectoriesMovesTheListToTheStoredFolders) {
    start();
    // Moves the list somewhere else first; otherwise the next check could pass without Button5
    // having moved it to the stored folder.
    picker()->openFolder(qs(dir.path()));
    click("Button5");
    EXPECT_EQ(picker()->currentFolder(), qs(dir.file("game")));
    clickPicker("rbm");
    EXPECT_EQ(picker()->currentFolder(), qs(dir.file("mod")));
    // A stored folder that is gone leaves the list where it is; its label still shows it.
    folders.values[platform::kHalfLifePath] = qs(dir.file("gone"));
    clickPicker("rbh");
    EXPECT_EQ(picker()->currentFolder(), qs(dir.file("mod")));
    // The value was changed directly in the store, so the picker is closed and opened again to
    // have its labels filled from it.
    clickPicker("Button2");
    click("Button5");
    EXPECT_EQ(labelText("Label2"), qs(dir.file("gone")));
    // Resting on a path label shows the whole path, also when the label cuts it.
    QString longPath = qs(dir.path()) + QStringLiteral("/") + QString(200, QLatin1Char('x'));
    folders.values[platform::kModPath] = longPath;
    clickPicker("Button2");
    click("Button5");
    auto* label4 = picker()->findChild<QLabel*>(QStringLiteral("Label4"));
    EXPECT_NE(label4->text(), longPath);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the tool tip can be read at once, without
    // turning the event loop or moving the real pointer.
    QCoreApplication::sendEvent(label4, &move);
    EXPECT_EQ(label4->toolTip(), longPath);
    folders.values[platform::kModPath] = qs(dir.file("mod"));

    // A value the store refuses is reported, and the picker stays open, expanded.
    folders.refuse = true;
    dialogs.answers = {true}; // the test's game folder holds no game: use it all the same
    // Reopening through Button5 collapsed the picker, so this click expands it and the next
    // Button1 click is the one that applies.
    clickPicker("Button1");
    picker()->openFolder(qs(dir.file("game")));
    clickPicker("Button1");
    EXPECT_EQ(dialogs.errors.back(), QStringLiteral("Unable to store the value HalfLifePath."));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_TRUE(picker()->expanded());
}

TEST_F(Folders, EnterInTheFolderListOpensNeverApplies) {
    folders.values[platform::kModPath] = QString();
    dir.write("game/sub/x", "");
    dir.write("game/.hidden/x", "");
    dir.write("game/Alpha/x", "");
    start();
    clickPicker("Button1");
    picker()->openFolder(qs(dir.file("game")));
    auto* list = picker()->findChild<QListWidget*>(QStringLiteral("DirList"));
    // Hidden folders are listed, after the others.
    QStringList names;
    // The rows up to and including the current one are the open folder and what leads to it; its
    // subfolders follow. The item texts carry padding, hence trimmed().
    for (int i = list->currentRow() + 1; i < list->count(); ++i)
        names << list->item(i)->text().trimmed();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("sub"),
                                  QStringLiteral(".hidden")}));
    list->setFocus();
    // The last row is .hidden, as hidden folders are sorted to the end. Return on it must open
    // that folder and leave both the picker and the store as they are.
    list->setCurrentRow(list->count() - 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_EQ(picker()->currentFolder(), qs(dir.file("game/.hidden")));
    EXPECT_EQ(folders.values.at(platform::kModPath), QString());

    // A typed path opens with Enter; one that is no folder is refused and the list stays.
    auto* path = picker()->findChild<QLineEdit*>(QStringLiteral("PathEdit"));
    path->setFocus();
    // Selecting everything first makes the typed path replace the old text instead of being added
    // to it. Key_Enter here and Key_Return below are different keys in Qt, and both have to open
    // the path.
    path->selectAll();
    QTest::keyClicks(path, qs(dir.file("mod")));
    QTest::keyClick(path, Qt::Key_Enter);
    EXPECT_EQ(picker()->currentFolder(), qs(dir.file("mod")));
    EXPECT_TRUE(picker()->isVisible());
    path->selectAll();
    // This path exists but is a file, so the refusal depends on its being no folder rather than on
    // its absence.
    QTest::keyClicks(path, qs(dir.file("game/sub/x")));
    QTest::keyClick(path, Qt::Key_Return);
    EXPECT_EQ(dialogs.errors.back(), qs(dir.file("game/sub/x")) + QStringLiteral(" is no folder."));
    EXPECT_EQ(picker()->currentFolder(), qs(dir.file("mod")));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_EQ(folders.values.at(platform::kModPath), QString());
}

TEST_F(Folders, FirstStartOffersTheGameFoundInSteamAndSetsBothFoldersInOneStep) {
    folders.values.clear();
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    start();
    ASSERT_TRUE(picker()->isVisible());
    // The installation is found in the background. Before the search has ended, neither the list's
    // position nor the number of found entries is settled.
    window->gameSearch()->wait();
    EXPECT_EQ(picker()->currentFolder(), qs(game));
    clickPicker("Button1");
    auto* found = picker()->findChild<QListWidget*>(QStringLiteral("FoundList"));
    ASSERT_TRUE(found->isVisible());
    // The rows are used by number below: row 0 is the installation itself and row 2 its cstrike
    // mod. A change in their number or order would make the later clicks hit other entries.
    ASSERT_EQ(found->count(), 3);
    EXPECT_EQ(found->item(2)->text().trimmed(), QStringLiteral("Counter-Strike (cstrike)"));
    // The list of found games adds 110 pixels to the expanded height of 355, so the picker is 465
    // high here; without found entries it is 355.
    EXPECT_EQ(picker()->height(), 355 + 110);

    // "Counter-Strike (cstrike)" and one "Apply path": both folders, and the picker closes.
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                      found->visualItemRect(found->item(2)).center());
    EXPECT_TRUE(picker()->findChild<QRadioButton*>(QStringLiteral("rbm"))->isChecked());
    EXPECT_EQ(picker()->currentFolder(), qs(game + "/cstrike"));
    clickPicker("Button1");
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(folders.values.at(platform::kHalfLifePath), qs(game));
    EXPECT_EQ(folders.values.at(platform::kModPath), qs(game + "/cstrike"));
    EXPECT_TRUE(dialogs.questions.empty());

    // The installation itself: the game folder and its mod, cstrike being the only other one.
    folders.values[platform::kModPath] = qs(dir.file("mod"));
    click("Button5");
    window->gameSearch()->wait();
    clickPicker("Button1");
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                      found->visualItemRect(found->item(0)).center());
    EXPECT_TRUE(picker()->findChild<QRadioButton*>(QStringLiteral("rbh"))->isChecked());
    clickPicker("Button1");
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(folders.values.at(platform::kHalfLifePath), qs(game));
    EXPECT_EQ(folders.values.at(platform::kModPath), qs(game + "/cstrike"));

    // A found entry chosen and then another folder opened: that folder is what is applied.
    click("Button5");
    window->gameSearch()->wait();
    clickPicker("Button1");
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                      found->visualItemRect(found->item(1)).center());
    // Opening a folder by hand cancels the found entry picked just before. Were the entry still in
    // force, applying would store row 1 instead of the folder now open.
    picker()->openFolder(qs(game + "/cstrike"));
    clickPicker("Button1");
    EXPECT_EQ(folders.values.at(platform::kModPath), qs(game + "/cstrike"));
    EXPECT_FALSE(picker()->isVisible());
}

TEST_F(Folders, RunGameStartsTheChosenModThroughSteam) {
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    folders.values[platform::kHalfLifePath] = qs(game);
    folders.values[platform::kModPath] = qs(game + "/cstrike");
    start();
    runGame();
    // The launch file and the Steam command are built differently from the same settings: the file
    // keeps -3dfxgamma and -nointro, while the command leaves out the first and has -novid for the
    // second. The stored mod appears as -game in the command but not in the file.
    EXPECT_EQ(test::TempDir::read(game + "/runME.bat"),
              "hl.exe -3dfxgamma -nojoy -full -console -nointro -heapsize 32000\r\n");
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, QStringLiteral("steam"));
    EXPECT_EQ(
        shell.started[0].arguments.join(QLatin1Char(' ')),
        QStringLiteral("-applaunch 10 -game cstrike -nojoy -full -console -novid -heapsize 32000"));
    EXPECT_EQ(shell.started[0].folder, qs(game));
    // Starting through Steam takes the place of opening the launch file, so the file is written
    // but not handed to the desktop; doing both would start the game twice.
    EXPECT_TRUE(shell.documents.empty());
    // The window says what it started, no switch broken over two lines.
    EXPECT_EQ(startNote(), QStringLiteral("Started: steam -applaunch 10 -game cstrike -nojoy "
                                          "-full -console -novid -heapsize 32000"));
    // startNote() strips the markup, so the protection against breaking a switch at its hyphen has
    // to be checked in the raw text.
    EXPECT_TRUE(
        find<QLabel>("StartNote")
            ->text()
            .contains(QStringLiteral("<span style=\"white-space:nowrap\">-applaunch</span>")));

    // "Modification" checked with czero, and valve as the mod folder.
    click("CheckBox19");
    type("Edit8", QStringLiteral("czero"));
    runGame();
    EXPECT_EQ(shell.started.back().arguments.mid(0, 4).join(QLatin1Char(' ')),
              QStringLiteral("-applaunch 80 -game czero"));
    // The game folder has no czero: it goes as typed, and the window says so.
    EXPECT_TRUE(startNote().endsWith(
        QStringLiteral("-heapsize 32000\nThe game folder %1 holds no folder czero for "
                       "\"Modification\": Steam may offer to install the mod, or the game may "
                       "start without it.")
            .arg(qs(game))))
        << startNote().toStdString();
    // The second click unchecks "Modification", so the stored folder counts again. With valve the
    // command is -applaunch 70 and has no -game at all.
    click("CheckBox19");
    folders.values[platform::kModPath] = qs(game + "/valve");
    runGame();
    EXPECT_EQ(shell.started.back().arguments.join(QLatin1Char(' ')),
              QStringLiteral("-applaunch 70 -nojoy -full -console -novid -heapsize 32000"));

    shell.startFails = true;
    runGame();
    EXPECT_EQ(dialogs.errors.back(),
              QStringLiteral("The game could not be started: steam -applaunch 70 -nojoy -full "
                             "-console -novid -heapsize 32000 was not found or may not be run."));
    // A failed start clears the note, so the text of the earlier, successful start does not stay
    // beside the error.
    EXPECT_EQ(startNote(), QString());

    // Outside Steam, a game folder with hl.sh starts through it, always with a mod.
    dir.write("game/hl.sh", "#!/bin/bash\n");
    // Only the game folder changes here. The stored mod path still lies in the Steam installation,
    // and its last part, valve, is what reaches hl.sh. Unlike the Steam command, this one names
    // valve explicitly.
    folders.values[platform::kHalfLifePath] = qs(dir.file("game"));
    shell.startFails = false;
    runGame();
    EXPECT_EQ(shell.started.back().program, QStringLiteral("bash"));
    EXPECT_EQ(shell.started.back().arguments.mid(0, 3).join(QLatin1Char(' ')),
              QStringLiteral("hl.sh -game valve"));
    EXPECT_EQ(shell.started.back().folder, qs(dir.file("game")));
    EXPECT_TRUE(shell.documents.empty());
}

TEST_F(Folders, WithoutSteamOnPathTheGameInALibraryStartsThroughHlSh) {
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    // hl.sh is what the fallback runs, so the installation needs one. It is run with bash and with
    // the game folder as its working folder.
    dir.write("home/.local/share/Steam/steamapps/common/Half-Life/hl.sh", "#!/bin/bash\n");
    folders.values[platform::kHalfLifePath] = qs(game);
    folders.values[platform::kModPath] = qs(game + "/cstrike");
    // The game still lies in a Steam library; with the steam program gone, the launch has to
    // change its route rather than fail.
    std::filesystem::remove(dir.file("bin/steam"));
    start();
    runGame();
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program, QStringLiteral("bash"));
    EXPECT_EQ(shell.started[0].arguments.join(QLatin1Char(' ')),
              QStringLiteral("hl.sh -game cstrike -nojoy -full -console -novid -heapsize 32000"));
    EXPECT_EQ(shell.started[0].folder, qs(game));
    EXPECT_EQ(startNote(),
              QStringLiteral("Steam was not found, so the game was started with its own hl.sh in "
                             "%1: bash hl.sh -game cstrike -nojoy -full -console -novid -heapsize "
                             "32000. Steam should be running, or the game stops at once.")
                  .arg(qs(game)));
}

TEST_F(Folders, AStoredModFolderThatWasDeletedStartsNothing) {
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    // The folder is deleted but the store keeps its path. Both routes, a started program and an
    // opened document, have to stay unused, and the error names the path that is gone.
    std::filesystem::remove_all(game + "/cstrike");
    folders.values[platform::kHalfLifePath] = qs(game);
    folders.values[platform::kModPath] = qs(game + "/cstrike");
    start();
    runGame();
    EXPECT_TRUE(shell.started.empty());
    EXPECT_TRUE(shell.documents.empty());
    ASSERT_FALSE(dialogs.errors.empty());
    EXPECT_EQ(dialogs.errors.back(),
              QStringLiteral("The mod folder %1 does not exist, so the game was not started: "
                             "choose the mod folder again with \"Show directories\".")
                  .arg(qs(game + "/cstrike")));
}

TEST_F(Folders, SavingOverAnotherProgramsConfigKeepsItAsBackup) {
    start();
    click("Button3");
    std::string autoexec = dir.write("mod/autoexec.cfg", "bind \"f\" \"+use\"\n");
    // One queued name serves one dialog, which is why it is queued again before the second save.
    dialogs.files = {qs(autoexec)};
    click("Button4");
    // The dialog starts in the mod folder, where the game looks first.
    EXPECT_EQ(dialogs.requests.back().directory, qs(dir.file("mod")));
    EXPECT_EQ(test::TempDir::read(dir.file("mod/autoexec.bak")), "bind \"f\" \"+use\"\n");
    ASSERT_FALSE(dialogs.notes.empty());
    EXPECT_EQ(dialogs.notes.back(),
              QStringLiteral("Vetrano: autoexec.cfg was not written by Vetrano: the "
                             "old file is kept as autoexec.bak."));
    // A file this program wrote is replaced without a backup; the one backup stays.
    std::size_t notes = dialogs.notes.size();
    dialogs.files = {qs(autoexec)};
    click("Button4");
    EXPECT_EQ(dialogs.notes.size(), notes);
    EXPECT_EQ(test::TempDir::read(dir.file("mod/autoexec.bak")), "bind \"f\" \"+use\"\n");
    EXPECT_TRUE(dialogs.questions.size() == 1u); // only "add scripts?"; no question after saving
}

TEST_F(Folders, NoSaveFollowsALinkOutOfTheGameOrToNothing) {
    start();
    std::string outside = dir.write("outside", "keep");
    // A relative link is resolved from the folder that holds it: game/../outside is the file
    // "outside" beside the game and mod folders. The autoexec.cfg link leads to a folder that does
    // not exist.
    std::filesystem::create_symlink("../outside", dir.file("game/runME.bat"));
    std::filesystem::create_symlink("../outside", dir.file("mod/userconfig.cfg"));
    std::filesystem::create_symlink("../nowhere/a.cfg", dir.file("mod/autoexec.cfg"));
    // Builds the refusal expected for a link that leads to the existing outside file; a link to
    // nothing has a wording of its own, checked separately below.
    auto leaves = [&](const char* link) {
        return QStringLiteral("%1 is a link to %2, outside the game folder: nothing was written.")
            .arg(qs(dir.file(link)), qs(outside));
    };
    // Clicked without the wait in runGame(): the refusal is expected as soon as the click returns,
    // before anything could be launched.
    click("Button1");
    EXPECT_EQ(dialogs.errors.back(), leaves("game/runME.bat"));
    EXPECT_TRUE(shell.documents.empty());
    click("Button3");
    dialogs.files = {qs(dir.file("mod/autoexec.cfg"))};
    click("Button4");
    EXPECT_EQ(dialogs.errors.back(),
              QStringLiteral("%1 is a link to %2, which does not exist: nothing was written.")
                  .arg(qs(dir.file("mod/autoexec.cfg")), qs(dir.file("nowhere/a.cfg"))));
    // The refusal must come before the folders of the target are created; otherwise the failed
    // save would leave an empty "nowhere" behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
    // Nor is the file it leads to kept as a backup first.
    dialogs.files = {qs(dir.file("mod/userconfig.cfg"))};
    click("Button4");
    EXPECT_EQ(dialogs.errors.back(), leaves("mod/userconfig.cfg"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("mod/userconfig.bak")));
    // "Apply to game" writes neither of its files when userconfig.cfg refuses.
    window->options().setText("gamename", "Someone");
    dialogs.applyAnswers = {true};
    click("bt_applygame");
    EXPECT_EQ(dialogs.errors.back(), leaves("mod/userconfig.cfg"));
    EXPECT_EQ(test::TempDir::read(outside), "keep");
    EXPECT_FALSE(std::filesystem::exists(dir.file("mod/vetrano.cfg")));
    // Nor do the preferences saved into the mod folder.
    std::filesystem::create_symlink("../outside", dir.file("mod/settings.vtr"));
    dialogs.files = {qs(dir.file("mod/settings.vtr"))};
    click("Button6");
    EXPECT_EQ(dialogs.errors.back(), leaves("mod/settings.vtr"));
    EXPECT_EQ(test::TempDir::read(outside), "keep");
    // A file the player chose outside the game's folders is written as asked.
    std::filesystem::create_symlink("outside", dir.file("chosen.cfg"));
    dialogs.files = {qs(dir.file("chosen.cfg"))};
    click("Button4");
    // The five errors are those of runME.bat, autoexec.cfg, userconfig.cfg, "Apply to game" and
    // settings.vtr. The save to chosen.cfg adds none, and the changed content of "outside" shows
    // that it was written through the link.
    EXPECT_EQ(dialogs.errors.size(), 5u);
    EXPECT_NE(test::TempDir::read(outside), "keep");
}

TEST_F(Folders, LaunchFileIsWrittenAndOpenedInTheGameFolder) {
    start();
    runGame();
    std::string bat = dir.file("game/runME.bat");
    EXPECT_EQ(test::TempDir::read(bat),
              "hl.exe -3dfxgamma -nojoy -full -console -nointro -heapsize 32000\r\n");
    // This game folder is in no Steam library and has no hl.sh, so the launch file itself is
    // opened: first is the file, second the folder it is opened in.
    ASSERT_EQ(shell.documents.size(), 1u);
    EXPECT_EQ(shell.documents[0].first, qs(bat));
    EXPECT_EQ(shell.documents[0].second, qs(dir.file("game")));
    EXPECT_EQ(startNote(), qs(bat) + QStringLiteral(" was handed to the desktop to open."));

    click("CheckBox19");
    EXPECT_TRUE(find<QWidget>("Edit8")->isEnabled());
    type("Edit8", QStringLiteral("dod"));
    click("vidwind");
    runGame();
    // The typed mod is quoted and comes before the other switches, and vidwind turns -full into
    // -win. The file from the first run is replaced as a whole.
    EXPECT_EQ(test::TempDir::read(bat), "hl.exe -game \"dod\" -3dfxgamma -nojoy -win -console "
                                        "-nointro -heapsize 32000\r\n");
    EXPECT_EQ(shell.documents.size(), 2u);

    // A value the batch line would take as a command: refused, nothing written or run.
    type("Edit8", QStringLiteral("a&b"));
    runGame();
    EXPECT_TRUE(dialogs.errors.back().startsWith(QStringLiteral("The value of \"Modification\"")));
    EXPECT_EQ(shell.documents.size(), 2u);
    EXPECT_NE(test::TempDir::read(bat).find("dod"), std::string::npos);
}

TEST_F(Folders, DialogsStartInTheModFolderListHiddenFoldersAndKeepTheirFilter) {
    start();
    std::string cfg = dir.write("mod/game.cfg", "bind \"x\" \"+jump\"\r\n");
    // "Load": a game config, with the filter that lists them left chosen.
    dialogs.files = {qs(cfg)};
    // Filter numbers count from 0 in the order of the filter text: 0 is *.vtr and 1 is *.cfg. The
    // first request opens with 0, this choice is remembered, and the next one opens with 1.
    dialogs.filters = {1};
    click("Button7");
    EXPECT_EQ(dialogs.requests.back().directory, qs(dir.file("mod")));
    EXPECT_TRUE(dialogs.requests.back().showHidden);
    EXPECT_EQ(dialogs.requests.back().filterIndex, 0);
    click("Button7"); // cancelled
    EXPECT_EQ(dialogs.requests.back().filterIndex, 1);
    EXPECT_EQ(dialogs.requests.back().filter,
              QStringLiteral("Vetrano settings files|*.vtr|Game config files|*.cfg"));
    // "Save" and "Save config" start there too; without a mod folder, in the game folder, and
    // without either, in the home folder.
    click("Button3");
    // Each pair holds the stored mod folder and the folder the dialogs should start in. An empty
    // path and a path that no longer exists are treated alike: both fall back to the game folder.
    const std::pair<QString, QString> places[] = {
        {qs(dir.file("mod")), qs(dir.file("mod"))},
        {QString(), qs(dir.file("game"))},
        {qs(dir.file("gone")), qs(dir.file("game"))},
    };
    for (const auto& [mod, expected] : places) {
        folders.values[platform::kModPath] = mod;
        // No file name is queued for these dialogs, so they end as cancelled and nothing is saved;
        // their requests are all that is looked at.
        for (const char* button : {"Button6", "Button4", "Button7"}) {
            click(button);
            EXPECT_EQ(dialogs.requests.back().directory, expected) << button;
            EXPECT_TRUE(dialogs.requests.back().showHidden) << button;
        }
    }
    // The mod folder is still "gone" from the last round of the loop, so emptying the game folder
    // leaves neither usable and the home folder is next in line.
    folders.values[platform::kHalfLifePath] = QString();
    click("Button6");
    EXPECT_EQ(dialogs.requests.back().directory, QDir::homePath());
}

TEST_F(Folders, LaunchFileRefusals) {
    start();
    // Changed after the start, so that the picker does not open; the launch reads the store at the
    // time of the click.
    folders.values[platform::kHalfLifePath] = QString();
    runGame();
    EXPECT_EQ(
        dialogs.errors.back(),
        QStringLiteral("The game folder is not set: set it with \"Show directories\" first."));
    // "nowhere" is never created, so the path is set but the launch file cannot be written into
    // it. That gives a different error from an empty value, and again nothing is opened.
    folders.values[platform::kHalfLifePath] = qs(dir.file("nowhere"));
    runGame();
    EXPECT_EQ(dialogs.errors.back(),
              QStringLiteral("Unable to write to %1.").arg(qs(dir.file("nowhere/runME.bat"))));
    EXPECT_TRUE(shell.documents.empty());
}

// The registration runs while the window is built; a failure is told once it is activated.
TEST_F(Folders, AFailedRegistrationIsToldAtTheStart) {
    // A plain file where a folder is needed means that nothing can be created below it. The
    // registration writes several files there, yet one error is expected, not one for each.
    dir.write("home/.local/share", "a file where the data folder would be");
    start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors.front().startsWith(
        QStringLiteral("The file types could not be registered with the desktop: ")))
        << dialogs.errors.front().toStdString();
}

// A pipe in the icon's place is no file to read, compare or replace: the registration is refused
// without waiting for a writer, the window hears of its end on its own, and a quit waits for
// nothing.
TEST_F(Folders, APipeInTheIconsPlaceHoldsNothingUp) {
    std::string icon = fileTypes().iconPath().toStdString();
    std::filesystem::create_directories(std::filesystem::path(icon).parent_path());
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // does here. Code that just opened the icon to compare it would hang.
    ASSERT_EQ(::mkfifo(icon.c_str(), 0600), 0);
    activate();
    // Each round sleeps until an event arrives, so the end of the registration has to wake the
    // loop by itself. If it did not, the test would stay here instead of failing.
    while (dialogs.errors.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(dialogs.errors.front(),
              QStringLiteral("The file types could not be registered with the desktop: Unable to "
                             "write to %1.")
                  .arg(qs(icon)));
    // Finishing a registration that has already reported its end must not report it again, so the
    // number of errors stays at 1 after the events are handled.
    window->finishRegistration();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.errors.size(), 1u);
    window.reset();
    // status() asks for the type without opening the pipe, so the check cannot block; it shows
    // that the icon's place was left untouched.
    EXPECT_EQ(std::filesystem::status(icon).type(), std::filesystem::file_type::fifo);
}

TEST_F(Folders, RegistersTheFileTypesAndUndoesChanges) {
    start();
    auto types = fileTypes();
    std::string entry = test::TempDir::read(types.desktopEntryPath().toStdString());
    // This program path has no special characters, so it stands in Exec without quotes. %f is
    // where the desktop puts the one file to open.
    EXPECT_NE(entry.find("Exec=" + dir.file("bin/vetrano") + " %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-vetrano;\n"), std::string::npos);
    std::string mime = test::TempDir::read(types.mimePackagePath().toStdString());
    for (const char* glob : {"*.vtr", "*.vtrc", "*.hlc"})
        EXPECT_NE(mime.find(std::string("<glob pattern=\"") + glob + "\"/>"), std::string::npos);
    EXPECT_NE(mime.find("<comment>Vetrano preferences or library</comment>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::file_size(types.iconPath().toStdString()) > 1000);
    ini::IniFile defaults(types.defaultsPath().toStdString());
    EXPECT_EQ(defaults.readString("Default Applications", "application/x-vetrano", ""),
              "vetrano.desktop");

    // The user's changes are undone at the next start; other defaults stay.
    dir.write("home/.local/share/applications/vetrano.desktop", "[Desktop Entry]\nExec=other\n");
    dir.write(
        "home/.config/mimeapps.list",
        "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-vetrano=x.desktop\n");
    // The registration belongs to building a window, so the old window goes and a new one is
    // started; the changes made above have to be undone by that alone.
    window.reset();
    start();
    EXPECT_EQ(test::TempDir::read(types.desktopEntryPath().toStdString()), entry);
    // A new IniFile is opened for the rewritten list instead of reusing the object that was read
    // before the restart.
    ini::IniFile again(types.defaultsPath().toStdString());
    EXPECT_EQ(again.readString("Default Applications", "application/x-vetrano", ""),
              "vetrano.desktop");
    EXPECT_EQ(again.readString("Default Applications", "text/plain", ""), "gedit.desktop");
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Folders, AProgramFolderWithAPercentSignStaysTheTypesDefault) {
    QString program = qs(dir.file("my 100% games/vetrano"));
    dir.write("my 100% games/vetrano", "#!/bin/sh\n");
    ::chmod(dir.file("my 100% games/vetrano").c_str(), 0755);
    auto types = fileTypes();
    // Registers without a window, since the program's path is the point here and the fixture's own
    // program has neither a space nor a percent sign in its path.
    ASSERT_TRUE(types.registerFor(program));
    std::string entry = test::TempDir::read(types.desktopEntryPath().toStdString());
    // In Exec a % begins a field code, so one that belongs to the path is doubled, and the spaces
    // call for quotes: "my 100% games" becomes "my 100%% games". The path is passed as an argument
    // to env.
    EXPECT_NE(entry.find("Exec=env \"" + dir.file("my 100%% games/vetrano") + "\" %f\n"),
              std::string::npos);
    // The desktop's own look-up takes it as installed and as the type's default.
    QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio is not installed";
    // gio learns of the new type from the compiled MIME database, which has to be built from the
    // written package before the query runs.
    QProcess::execute(QStringLiteral("update-mime-database"),
                      {qs(dir.file("home/.local/share/mime"))});
    QProcess query;
    auto env = QProcessEnvironment::systemEnvironment();
    // These variables are set for the child process alone. They point the query at the test's
    // home, and XDG_DATA_DIRS names a folder without data, so programs installed on the machine
    // cannot supply the answer.
    env.insert(QStringLiteral("XDG_DATA_HOME"), qs(dir.file("home/.local/share")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), qs(dir.file("home/.config")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), qs(dir.file("none")));
    query.setProcessEnvironment(env);
    query.start(gio, {QStringLiteral("mime"), QStringLiteral("application/x-vetrano")});
    ASSERT_TRUE(query.waitForFinished(10000));
    EXPECT_TRUE(query.readAllStandardOutput().contains("Default application for"));
}

TEST_F(Folders, RegistrationFailureIsReportedAndStartGoesOn) {
    dir.write("home/.local/share/mime/packages/vetrano.xml", "old");
    ::chmod(dir.file("home/.local/share/mime/packages/vetrano.xml").c_str(), 0444);
    start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Unable to write to")));
    find<QComboBox>("ComboBox1")->showPopup();
    EXPECT_EQ(find<QComboBox>("ComboBox1")->count(), 3); // the key lists are filled all the same
}

// Tests the model list and its picture with three entries below models/player: gordon has a
// picture, barney has a folder without one, and readme.txt is a plain file. The base SetUp() runs
// first, as the folder dir must be ready before anything is put into it.
class Models : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        std::filesystem::create_directories(dir.file("mod/models/player/gordon"));
        std::filesystem::create_directories(dir.file("mod/models/player/barney"));
        dir.write("mod/models/player/readme.txt", "x");
        // The size is what identifies a picture later: tests compare the shown pixmap with 40 x 30
        // to tell that it is gordon's.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(qs(dir.file("mod/models/player/gordon/gordon.bmp")), "BMP");
    }
    QComboBox* box() { return find<QComboBox>("cb_models"); }
    // setCurrentIndex alone does not emit activated, which QComboBox keeps for choices made by the
    // user, so the signal is emitted by hand. For an unknown name findText gives -1, which clears
    // the selection.
    void pick(const QString& name) {
        showPageOf("cb_models");
        int index = box()->findText(name);
        box()->setCurrentIndex(index);
        Q_EMIT box()->activated(index);
    }
    const QLabel* image() { return find<QLabel>("im_model"); }
};

TEST_F(Models, ListsTheModelsFolderAndShowsPictures) {
    start();
    QStringList names;
    for (int i = 0; i < box()->count(); ++i)
        names << box()->itemText(i);
    // The order in which a folder is read is not fixed, so the names are sorted before comparing.
    // readme.txt is expected too: the list is not limited to folders.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("barney"), QStringLiteral("gordon"),
                                  QStringLiteral("readme.txt")}));
    // "general" is the value of the option and not an entry of the list; the editable box can show
    // a text that has no row.
    EXPECT_EQ(box()->currentText(), QStringLiteral("general"));
    EXPECT_EQ(window->options().text("model"), "general");

    auto* panel = window->modelPreview()->panel();
    EXPECT_FALSE(panel->isVisible());
    pick(QStringLiteral("gordon"));
    EXPECT_TRUE(dialogs.notes.empty());
    EXPECT_EQ(image()->pixmap().size(), QSize(40, 30));
    // The label keeps its size of 154 x 215 around a picture of 40 x 30, so the panel does not
    // change its layout with each model.
    EXPECT_EQ(image()->size(), QSize(154, 215));
    click("bt_showmodel");
    EXPECT_TRUE(panel->isVisible());

    pick(QStringLiteral("barney"));
    ASSERT_EQ(dialogs.notes.size(), 1u);
    EXPECT_EQ(dialogs.notes[0], QStringLiteral("File not found: No picture."));
    EXPECT_EQ(image()->pixmap().size(), QSize(40, 30)); // gordon's stays
    // A model without a picture is still a valid choice: the option changes even though the
    // earlier picture stays.
    EXPECT_EQ(window->options().text("model"), "barney");

    // Typed text selects no entry: an empty name is looked up.
    showPageOf("cb_models");
    QTest::keyClicks(box()->lineEdit(), QStringLiteral("g"));
    EXPECT_EQ(dialogs.notes.size(), 2u);

    click("bt_showmodel");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Models, ThePictureButtonStandsBesideTheBoxAndTabGoesFromTheBoxToIt) {
    start();
    showPageOf("cb_models");
    auto* show = find<QPushButton>("bt_showmodel");
    EXPECT_EQ(show->parentWidget(), box()->parentWidget());
    EXPECT_GT(show->geometry().left(), box()->geometry().right());
    EXPECT_EQ(show->geometry().center().y(), box()->geometry().center().y());
    QWidget* next = box()->lineEdit()->nextInFocusChain();
    // The focus chain also holds widgets that Tab passes over, so these are skipped until one
    // accepts Tab; that one must be the button.
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, show);
}

TEST_F(Models, ThePanelMovesAndFloatsWhenDroppedOutsideThePage) {
    start();
    click("bt_showmodel");
    auto* panel = window->modelPreview()->panel();
    QPoint before = panel->pos();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The event is built by hand so that it reports the left button as held, which makes it a
    // drag. From the press at (5, 5) to (-35, 25) the distance is (-40, 20), the shift expected
    // below.
    QMouseEvent drag(QEvent::MouseMove, QPointF(-35, 25), panel->mapToGlobal(QPointF(-35, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &drag);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-35, 25));
    EXPECT_EQ(panel->pos(), before + QPoint(-40, 20));
    EXPECT_FALSE(panel->isWindow());

    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // 2000 pixels to the right is beyond the page, so the release turns the panel into a window of
    // its own instead of moving it within the page.
    QMouseEvent away(QEvent::MouseMove, QPointF(2000, 5), panel->mapToGlobal(QPointF(2000, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &away);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(2000, 5));
    EXPECT_TRUE(panel->isWindow());
    EXPECT_TRUE(panel->isVisible());

    // Floating, it moves by its body; a double click docks it where it lay.
    QPoint floating = panel->pos();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(15, 25), panel->mapToGlobal(QPointF(15, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &move);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(15, 25));
    EXPECT_EQ(panel->pos(), floating + QPoint(10, 20));
    EXPECT_TRUE(panel->isWindow());
    // The place to return to is the last docked one, the start shifted by (-40, 20). Neither the
    // flight to the right nor the move by (10, 20) while floating changes it.
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(panel->isWindow());
    EXPECT_EQ(panel->pos(), before + QPoint(-40, 20));
    EXPECT_TRUE(panel->isVisible());

    // Dropped onto the page, a floating panel docks where it was dropped.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The earlier event can be used again because its global position was worked out with the
    // panel docked at this same place.
    QCoreApplication::sendEvent(panel, &away);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(2000, 5));
    ASSERT_TRUE(panel->isWindow());
    QWidget* page = find<QWidget>("TabSheet3");
    QPoint target = page->mapToGlobal(QPoint(100, 60));
    // move() sets the position of the window's frame, while mapToGlobal gives that of its
    // contents. Their difference is the size of the frame's top and left edges, and taking it off
    // puts the contents exactly on the target.
    panel->move(target - (panel->mapToGlobal(QPoint()) - panel->pos()));
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // Pressed and released at one point: where the panel lies at the release decides whether it
    // docks, even when the drag covered no distance. Once docked, its position counts from the
    // page, hence (100, 60).
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(panel->isWindow());
    EXPECT_EQ(panel->parentWidget(), page);
    EXPECT_EQ(panel->pos(), QPoint(100, 60));
}

TEST_F(Models, ThePanelFirstAppearsWhollyInsideTheWindowAndPicturesIgnoreLetterCase) {
    start();
    click("bt_showmodel");
    auto* panel = window->modelPreview()->panel();
    QWidget* page = find<QWidget>("TabSheet3");
    // The geometry of a docked panel is in its parent's coordinates, the same as those of the
    // page's rect(), so the two can be compared directly.
    EXPECT_TRUE(page->rect().contains(panel->geometry()))
        << panel->geometry().x() << " " << panel->geometry().right();
    std::filesystem::create_directories(dir.file("mod/models/player/Otis"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(qs(dir.file("mod/models/player/Otis/OTIS.BMP")), "BMP");
    // The Otis folder was made after the list had been filled, so its entry is added by hand. It
    // differs in case from the folder, the file name and the extension, and all three have to be
    // matched.
    box()->addItem(QStringLiteral("otis"));
    pick(QStringLiteral("otis"));
    EXPECT_TRUE(dialogs.notes.empty());
    EXPECT_EQ(image()->pixmap().size(), QSize(20, 10));
}

TEST_F(Models, APictureThatIsNoBitmapIsReportedAndTheEarlierOneKept) {
    start();
    pick(QStringLiteral("gordon"));
    // This file exists but cannot be read as a picture, which is reported as an error; a picture
    // that is not there gives a note instead.
    dir.write("mod/models/player/barney/barney.bmp", "not a bitmap");
    pick(QStringLiteral("barney"));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].endsWith(QStringLiteral("barney.bmp is not a valid bitmap.")));
    EXPECT_EQ(image()->pixmap().size(), QSize(40, 30));
}

TEST_F(Models, LoadingAModelNameLooksNothingUp) {
    // gordon does have a picture, so an empty label shows that loading the name started no
    // look-up, rather than one that found nothing.
    std::string path = dir.write("p.vtr", "[NetString]\r\nmodel=gordon\r\n");
    start({qs(path)});
    EXPECT_EQ(box()->currentText(), QStringLiteral("gordon"));
    EXPECT_TRUE(image()->pixmap().isNull());
    EXPECT_TRUE(dialogs.notes.empty());
}

} // namespace
