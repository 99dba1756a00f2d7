// SPDX-License-Identifier: GPL-3.0-or-later
// The folder picker: what "Apply path" takes and stores, and what the picker shows.
#include "window_fixture.h"

#include "app/support/dialogs.h"
#include "app/support/game_search.h"
#include "app/windows/folder_picker.h"
#include "common/text.h"
#include "games/steam_home.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

using namespace vetrano;

namespace {

class Picker : public test::WindowTest {
protected:
    // A game folder and its mod, as the game has them.
    void SetUp() override {
        WindowTest::SetUp();
        dir.write("hl/hl_linux", "");
        dir.write("hl/cstrike/liblist.gam", "game \"Counter-Strike\"\n");
        dir.write("hl/notes/readme.txt", "");
        dir.write("elsewhere/liblist.gam", "game \"Elsewhere\"\n");
    }
    app::TForm3* picker() { return window->folderPicker(); }
    template <class T> T* part(const char* name) {
        return picker()->findChild<T*>(QString::fromLatin1(name));
    }
    // "Show directories", then "Show path".
    void openPicker() {
        click("Button5");
        window->gameSearch()->wait();
        QTest::mouseClick(part<QPushButton>("Button1"), Qt::LeftButton);
    }
    void choose(const char* radio) {
        QTest::mouseClick(part<QRadioButton>(radio), Qt::LeftButton, {}, QPoint(6, 6));
    }
    void typePath(const QString& text) {
        auto* path = part<QLineEdit>("PathEdit");
        path->setFocus();
        path->selectAll();
        QTest::keyClicks(path, text);
    }
    void apply() { QTest::mouseClick(part<QPushButton>("Button1"), Qt::LeftButton); }
    QString stored(const QString& name) { return folders.values.at(name); }
};

TEST_F(Picker, ATypedPathIsAppliedWithoutEnterARelativeOneInsideTheListsFolder) {
    start();
    openPicker();
    // A whole path, typed or pasted, and no Enter.
    typePath(qs(dir.file("hl")));
    apply();
    EXPECT_EQ(stored(platform::kHalfLifePath), qs(dir.file("hl")));
    EXPECT_FALSE(picker()->isVisible());

    // A relative path is taken inside the folder the list shows.
    openPicker();
    choose("rbm");
    picker()->openFolder(qs(dir.file("hl")));
    typePath(QStringLiteral("cstrike"));
    apply();
    EXPECT_EQ(stored(platform::kModPath), qs(dir.file("hl/cstrike")));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.errors.empty());

    // A path that is no folder is refused with its name; nothing is stored, the picker stays.
    openPicker();
    picker()->openFolder(qs(dir.file("hl")));
    for (const QString& typed : {QStringLiteral("notes/readme.txt"), QStringLiteral("gone")}) {
        typePath(typed);
        apply();
        EXPECT_EQ(dialogs.errors.back(),
                  qs(dir.file("hl/")) + typed + QStringLiteral(" is no folder."));
        EXPECT_EQ(stored(platform::kModPath), qs(dir.file("hl/cstrike")));
        EXPECT_TRUE(picker()->isVisible());
    }
}

// The drives and the folders are read when "Show path" first shows them: a collapsed picker
// reads nothing, and the list shows the folder as it is then.
TEST_F(Picker, TheFoldersAreReadWhenTheListIsShown) {
    start();
    click("Button5");
    window->gameSearch()->wait();
    picker()->openFolder(qs(dir.file("hl")));
    auto* list = part<QListWidget>("DirList");
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(part<QComboBox>("drivelist")->count(), 0);
    dir.write("hl/later/readme.txt", "");
    QTest::mouseClick(part<QPushButton>("Button1"), Qt::LeftButton); // "Show path"
    QStringList names;
    for (int i = list->currentRow() + 1; i < list->count(); ++i)
        names << list->item(i)->text().trimmed();
    EXPECT_EQ(names, (QStringList{QStringLiteral("cstrike"), QStringLiteral("later"),
                                  QStringLiteral("notes")}));
    EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), qs(dir.file("hl")));
    EXPECT_EQ(part<QLineEdit>("PathEdit")->text(), qs(dir.file("hl")));
    EXPECT_EQ(part<QComboBox>("drivelist")->itemText(0), QStringLiteral("/"));
    // Shown again by "Show directories", at the game folder.
    QTest::mouseClick(part<QPushButton>("Button2"), Qt::LeftButton);
    openPicker();
    EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), qs(dir.file("game")));
    EXPECT_EQ(part<QLineEdit>("PathEdit")->text(), qs(dir.file("game")));
}

TEST_F(Picker, AFolderThatDoesNotLookLikeOneIsStoredOnlyWhenThePlayerInsists) {
    folders.values[platform::kHalfLifePath] = qs(dir.file("hl"));
    folders.values[platform::kModPath] = qs(dir.file("hl/cstrike"));
    start();
    struct Case {
        const char* radio;
        std::string folder;
        QString question;
    };
    const Case cases[] = {
        {"rbh", dir.file("hl/notes"),
         QStringLiteral("This folder does not look like a Half-Life folder (it holds no hl_linux, "
                        "hl.sh, hl.exe or valve folder); use it anyway?")},
        {"rbm", dir.file("hl/notes"),
         QStringLiteral("This folder does not look like a mod folder (it holds no liblist.gam); "
                        "use it anyway?")},
        {"rbm", dir.file("elsewhere"),
         QStringLiteral("This folder does not look like a mod folder of %1 (it does not lie in "
                        "it); use it anyway?")
             .arg(qs(dir.file("hl")))},
    };
    for (const auto& c : cases) {
        const std::string& folder = c.folder;
        const QString& question = c.question;
        QString name = c.radio == std::string("rbh") ? platform::kHalfLifePath : platform::kModPath;
        QString before = stored(name);
        // No: nothing is stored, and the picker stays open.
        openPicker();
        choose(c.radio);
        picker()->openFolder(qs(folder));
        apply();
        ASSERT_FALSE(dialogs.questions.empty());
        EXPECT_EQ(dialogs.questions.back(),
                  QStringLiteral("Vetrano: ") + qs(folder) + QStringLiteral("\n\n") + question);
        EXPECT_EQ(stored(name), before);
        EXPECT_TRUE(picker()->isVisible());
        // Yes: the player's folder is stored all the same.
        dialogs.answers = {true};
        apply();
        EXPECT_EQ(stored(name), qs(folder));
        EXPECT_FALSE(picker()->isVisible());
        folders.values[name] = before;
    }
}

TEST_F(Picker, AModFolderEqualToTheGameFolderIsRefused) {
    folders.values[platform::kHalfLifePath] = qs(dir.file("hl"));
    folders.values[platform::kModPath] = qs(dir.file("hl/cstrike"));
    start();
    const QString refusal = QStringLiteral(
        "The mod folder cannot be the Half-Life folder itself: the configs belong in "
        "a mod folder inside it, such as valve or cstrike.");
    openPicker();
    choose("rbm");
    picker()->openFolder(qs(dir.file("hl")));
    apply();
    EXPECT_EQ(dialogs.errors.back(), refusal);
    EXPECT_EQ(stored(platform::kModPath), qs(dir.file("hl/cstrike")));
    // The game folder may not become the mod folder either.
    choose("rbh");
    picker()->openFolder(qs(dir.file("hl/cstrike")));
    apply();
    EXPECT_EQ(dialogs.errors.size(), 2u);
    EXPECT_EQ(stored(platform::kHalfLifePath), qs(dir.file("hl")));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(Picker, LongPathsAreCutInTheMiddleAndShownWholeInTheHint) {
    std::string deep = "home/.local/share/Steam";
    for (int i = 0; i < 6; ++i)
        deep = "a-rather-long-folder-name-" + std::to_string(i) + "/" + deep;
    std::string game = test::makeGame(dir, deep);
    folders.values[platform::kHalfLifePath] = qs(game);
    folders.values[platform::kModPath] = qs(game + "/cstrike");
    // The Steam root lies deep; the home reaches it through a link.
    std::filesystem::create_directories(dir.file("home/.local/share"));
    std::filesystem::create_directory_symlink(dir.file(deep), dir.file("home/.local/share/Steam"));
    start();
    openPicker();
    EXPECT_TRUE(part<QLabel>("Label2")->text().endsWith(QStringLiteral("Half-Life")));
    EXPECT_TRUE(part<QLabel>("Label4")->text().endsWith(QStringLiteral("Half-Life/cstrike")));
    EXPECT_TRUE(part<QLabel>("Label4")->text().contains(QChar(0x2026)));
    EXPECT_TRUE(part<QLabel>("Label4")->text().startsWith(qs(dir.path()).left(8)));
    auto* found = part<QListWidget>("FoundList");
    ASSERT_GT(found->count(), 0);
    QListWidgetItem* install = found->item(0);
    EXPECT_TRUE(install->text().endsWith(QStringLiteral("/common/Half-Life")));
    EXPECT_TRUE(install->text().contains(QChar(0x2026)));
    EXPECT_EQ(install->toolTip(), qs(game));
    EXPECT_EQ(found->item(2)->toolTip(), qs(game + "/cstrike"));
    EXPECT_LE(found->fontMetrics().horizontalAdvance(install->text()), found->viewport()->width());
    EXPECT_EQ(found->width(), picker()->width() - 16);
}

TEST_F(Picker, SaysWhileItLooksAndWhenNothingIsFound) {
    start();
    EXPECT_EQ(part<QRadioButton>("rbh")->text(),
              QStringLiteral("Half-Life folder (hl_linux / hl.exe):"));
    // Until the look for the game has ended, the picker says so.
    picker()->showPicker();
    QTest::mouseClick(part<QPushButton>("Button1"), Qt::LeftButton);
    auto* label = part<QLabel>("FoundLabel");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Looking for the game…"));
    EXPECT_FALSE(part<QListWidget>("FoundList")->isVisible());
    window->gameSearch()->wait();
    EXPECT_EQ(
        label->text(),
        QStringLiteral("Nothing found in the Steam folders of %1.").arg(qs(dir.file("home"))));
    EXPECT_TRUE(label->toolTip().contains(qs(dir.file("home/.steam/steam"))));
    EXPECT_TRUE(label->toolTip().contains(
        qs(dir.file("home/.var/app/com.valvesoftware.Steam/.local/share/Steam"))));
    EXPECT_FALSE(part<QListWidget>("FoundList")->isVisible());
    EXPECT_EQ(picker()->height(), 355);
}

TEST_F(Picker, AListOfLibrariesPassedOverForItsSizeIsSaidAndCannotBeChosen) {
    std::string list = dir.file("home/.local/share/Steam/steamapps/libraryfolders.vdf");
    dir.write("home/.local/share/Steam/steamapps/libraryfolders.vdf",
              std::string((1 << 20) + 1, ' '));
    start();
    openPicker();
    EXPECT_EQ(
        part<QLabel>("FoundLabel")->text(),
        QStringLiteral("Nothing found in the Steam folders of %1.").arg(qs(dir.file("home"))));
    auto* found = part<QListWidget>("FoundList");
    EXPECT_TRUE(found->isVisible());
    ASSERT_EQ(found->count(), 1);
    QListWidgetItem* note = found->item(0);
    EXPECT_EQ(note->toolTip(), qs(list) + QStringLiteral(" was skipped: it is larger than 1 MiB, "
                                                         "far more than a list of Steam "
                                                         "libraries holds, so the libraries it "
                                                         "names were not searched."));
    // Shown whole, over lines of its own.
    EXPECT_EQ(note->text(), note->toolTip());
    EXPECT_TRUE(found->wordWrap());
    EXPECT_GT(found->visualItemRect(note).height(), 2 * found->fontMetrics().height());
    EXPECT_LE(found->visualItemRect(note).width(), found->viewport()->width());
    // It is no entry to choose: the folder list stays where it was.
    QString path = part<QLineEdit>("PathEdit")->text();
    Q_EMIT found->itemActivated(note);
    EXPECT_EQ(part<QLineEdit>("PathEdit")->text(), path);
    EXPECT_TRUE(part<QRadioButton>("rbh")->isChecked());
}

} // namespace

namespace {

// What a folder's or a link's name holds is shown as it stands: a downloaded mod folder can name
// a file "<font size=7>…", and markup would let it write a message of its own into the box.
// A name with a line break or another control character shows in one row, the character as its
// escape (as the game search prints it); what it names is the folder itself.
TEST_F(Picker, AControlCharacterInANameIsShownAsItsEscapeInOneRow) {
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    dir.write(game + "/new\nline/liblist.gam", "game \"Tab\tTitle\"\n");
    dir.write("hl/two\nrows/readme.txt", "");
    folders.values[platform::kModPath] = qs(dir.file("hl/two\nrows"));
    start();
    openPicker();
    EXPECT_TRUE(part<QLabel>("Label4")->text().endsWith(QStringLiteral("/two\\nrows")))
        << part<QLabel>("Label4")->text().toStdString();
    picker()->openFolder(qs(dir.file("hl")));
    auto* list = part<QListWidget>("DirList");
    ASSERT_NE(list, nullptr);
    QListWidgetItem* folder = nullptr;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == qs(dir.file("hl/two\nrows")))
            folder = list->item(i);
    }
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->text().trimmed(), QStringLiteral("two\\nrows"));
    EXPECT_EQ(list->visualItemRect(folder).height(), list->visualItemRect(list->item(0)).height());
    auto* found = part<QListWidget>("FoundList");
    QStringList shown;
    for (int i = 0; i < found->count(); ++i)
        shown << found->item(i)->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("    Tab\\tTitle (new\\nline)")))
        << shown.join(QLatin1Char('|')).toStdString();
    // Chosen, the folder is the one of that name.
    Q_EMIT list->itemActivated(folder);
    EXPECT_EQ(part<QLineEdit>("PathEdit")->text(), qs(dir.file("hl/two\nrows")));
}

// The store's lines cannot hold a line break: a folder whose name has one is refused, naming it
// as it is shown, whether found or chosen in the list, and nothing is stored in its place.
TEST_F(Picker, AFolderWithALineBreakInItsNameIsRefusedNotStoredAsAnother) {
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    dir.write(game + "/new\nline/liblist.gam", "game \"Broken\"\n");
    dir.write("hl/two\nrows/liblist.gam", "game \"Two\"\n");
    folders.values[platform::kHalfLifePath] = qs(dir.file("hl"));
    start();
    openPicker();
    const QString mod = folders.folder(platform::kModPath);
    const QString hl = folders.folder(platform::kHalfLifePath);
    auto refusal = [](const std::string& folder) {
        return QStringLiteral("The name of %1 holds a line break, which the store of the game "
                              "folders cannot keep: rename the folder, then choose it again.")
            .arg(qs(text::escapeControls(folder)));
    };
    choose("rbm");
    picker()->openFolder(qs(dir.file("hl/two\nrows")));
    apply();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.back(), refusal(dir.file("hl/two\nrows")));
    EXPECT_EQ(folders.folder(platform::kModPath), mod);
    EXPECT_TRUE(picker()->isVisible());

    auto* found = part<QListWidget>("FoundList");
    QListWidgetItem* broken = nullptr;
    for (int i = 0; i < found->count(); ++i) {
        if (found->item(i)->data(Qt::UserRole + 1).toString() == qs(game + "/new\nline"))
            broken = found->item(i);
    }
    ASSERT_NE(broken, nullptr);
    Q_EMIT found->itemActivated(broken);
    apply();
    ASSERT_EQ(dialogs.errors.size(), 2u);
    EXPECT_EQ(dialogs.errors.back(), refusal(game + "/new\nline"));
    EXPECT_EQ(folders.folder(platform::kModPath), mod);
    // The installation found with it is not taken alone either.
    EXPECT_EQ(folders.folder(platform::kHalfLifePath), hl);
    EXPECT_TRUE(picker()->isVisible());
}

TEST_F(Picker, NamesAreShownAsTheyStandNeverAsMarkup) {
    const QString markup = QStringLiteral("<font size=7 color=red>Visit evil.example</font>");
    folders.values[platform::kModPath] = qs(dir.file("hl")) + QLatin1Char('/') + markup;
    start();
    click("Button5");
    window->gameSearch()->wait();
    EXPECT_EQ(part<QLabel>("Label4")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(part<QLabel>("Label4")->text().endsWith(QStringLiteral("</font>")) ||
                part<QLabel>("Label4")->text().contains(QChar(0x2026)));
    picker()->close();

    // Every message box of the window shows its text as plain text.
    app::QtDialogs boxes(window.get());
    std::vector<Qt::TextFormat> formats;
    auto closeNextBox = [&formats] {
        QTimer::singleShot(0, [&formats] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            formats.push_back(box->textFormat());
            box->done(0);
        });
    };
    closeNextBox();
    boxes.showError(QStringLiteral("x.cfg is a link to ") + markup);
    closeNextBox();
    boxes.showNote(QStringLiteral("Vetrano"), markup);
    closeNextBox();
    boxes.askYesNo(QStringLiteral("Question"), markup);
    EXPECT_EQ(formats, (std::vector<Qt::TextFormat>(3, Qt::PlainText)));
}

} // namespace
