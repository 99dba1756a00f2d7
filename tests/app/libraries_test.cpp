// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made actions and scripts on the window, and their editors.
#include "window_fixture.h"

#include "app/support/text_list_view.h"

#include "app/libraries/libraries.h"
#include "ini/ini_file.h"
#include "scripts/commands_library.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextDocumentFragment>

using namespace vetrano;

namespace {

// Drives the ready-made actions and scripts through the real window, both on the Scripts page and
// in the two editors, and checks rows, fields, hints, messages and written files. SetUp puts a
// small commands library and a small scripts library in the data folder; a test changes or removes
// them before start, which builds the window. After that a test queues file names in
// dialogs.files, clicks a button by its object name, and reads the widgets or the recorded errors
// and notes. The last test needs no window and exercises the read-ahead object directly.
class LibraryTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // NumOfCom holds the highest index, not the number of actions: 2 here stands for entries
        // 0, 1 and 2, and the page shows a count of 3.
        dir.write("data/commands.hlc",
                  "[Version]\r\nFileVersion=1.0\r\nFileDate=d\r\nAuthor=me\r\nNumOfCom=2\r\n"
                  "[Descriptions]\r\nDesc0=Jump\r\nDesc1=Duck\r\nDesc2=Use\r\n"
                  "[Commands]\r\nCommand0=+jump\r\nCommand1=+duck\r\nCommand2=+use\r\n");
        // Three shapes of script. The first has all its keys and a line with trailing blanks,
        // which are dropped on reading while the inner double blank stays. The second has neither
        // description nor StrNum, yet its line is still read. The third has an empty description
        // and no lines.
        dir.write(
            "data/scripts.vtrc",
            "[Duck jump]\r\nAuthor=ann\r\nDesc=jumps\r\nStrNum=2\r\nal_1=alias  a  \r\n"
            "al_2=bind \"x\" \"a\"\r\n[Bare]\r\nal_1=echo\r\n[Empty]\r\nDesc=\r\nStrNum=0\r\n");
    }
    // The editor's lists, and the Scripts page's long ones.
    QListWidget* list(const char* name) { return find<QListWidget>(name); }
    app::TextListView* view(const char* name) { return find<app::TextListView>(name); }
    // Finds either kind of list through their common base class, so the helpers below work for the
    // page's views and the editor's lists alike.
    QAbstractItemView* anyList(const char* name) { return find<QAbstractItemView>(name); }
    // Reads through the model, since the two kinds of list share no item interface of their own.
    QStringList items(const char* name) {
        QStringList out;
        auto* model = anyList(name)->model();
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->data(model->index(i, 0)).toString();
        return out;
    }
    // Selects the way a player does, with a click in the middle of the row, so the handlers behind
    // the click run too. The page has to be showing first for the row to have a place on screen.
    // Nothing scrolls, so the row must already lie inside the viewport.
    void select(const char* name, int row) {
        showPageOf(name);
        auto* l = anyList(name);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualRect(l->model()->index(row, 0)).center());
    }
    // The move event is also sent straight to the viewport, so the handler runs even if the
    // simulated pointer was already at that spot. The pointer stays near the top left corner
    // whatever row is selected, and the tests expect the hint of the selected row, not of the one
    // under the pointer.
    void hover(const char* name) {
        QTest::mouseMove(anyList(name)->viewport(), QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(anyList(name)->viewport(), &move);
    }
    void showScriptsPage() { window->pages()->showPage(QStringLiteral("TabSheet5")); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
};

TEST_F(LibraryTest, TheScriptsPageLoadsTheDefaultLibrariesWhenFirstShown) {
    start();
    // Nothing is read at startup; the lists fill only once the page is shown.
    EXPECT_EQ(view("lb_desc")->count(), 0);
    showScriptsPage();
    EXPECT_EQ(items("lb_desc"),
              (QStringList{QStringLiteral("Jump"), QStringLiteral("Duck"), QStringLiteral("Use")}));
    EXPECT_EQ(items("lb_command").size(), 3);
    EXPECT_EQ(text("l_vers"), QStringLiteral("1.0"));
    EXPECT_EQ(text("l_author"), QStringLiteral("me"));
    EXPECT_EQ(text("l_date"), QStringLiteral("d"));
    EXPECT_EQ(text("l_nofcom"), QStringLiteral("3"));
    // A downloaded library's words are shown as they stand, never as markup.
    for (const char* name : {"l_vers", "l_author", "l_date", "l_nofcom", "l_alAuthor"})
        EXPECT_EQ(find<QLabel>(name)->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(items("lb_scName"), (QStringList{QStringLiteral("Duck jump"), QStringLiteral("Bare"),
                                               QStringLiteral("Empty")}));

    // Linked lists, both ways.
    select("lb_desc", 2);
    EXPECT_EQ(view("lb_command")->currentRow(), 2);
    select("lb_command", 1);
    EXPECT_EQ(view("lb_desc")->currentRow(), 1);

    // "Add to 'script line'": a blank, the command, a semicolon.
    click("bt_action");
    // Row 1 was selected for the first click and row 0 for this one, so the line grows in click
    // order: " +duck;" and then " +jump;".
    select("lb_command", 0);
    click("bt_action");
    EXPECT_EQ(find<QLineEdit>("e_addal")->text(), QStringLiteral(" +duck; +jump;"));
    type("e_addal", QStringLiteral("x"));
    // Text already typed is kept and the command goes after it: "x" becomes "x +use;".
    select("lb_command", 2);
    click("bt_action");
    EXPECT_EQ(find<QLineEdit>("e_addal")->text(), QStringLiteral("x +use;"));
}

// A downloaded library's words in a hint are shown as they stand, never as markup.
TEST_F(LibraryTest, HintsShowALibrarysWordsAsTheyStand) {
    const std::string markup = "<font size=7>Visit evil.example</font>";
    // The same markup risk is set up in a description and in a script line, as both end up in
    // hints.
    dir.write("data/scripts.vtrc",
              "[Duck jump]\r\nDesc=" + markup + "\r\nStrNum=1\r\nal_1=say <b>hi</b>\r\n");
    start();
    showScriptsPage();
    select("lb_scName", 0);
    hover("lb_scName");
    // Qt tool tips switch to rich text when the string looks like markup. This gives the text a
    // player would read either way: an escaped hint comes back as the original words, while a raw
    // one would lose its tags and fail the comparison.
    auto shown = [](const QString& hint) {
        return Qt::mightBeRichText(hint) ? QTextDocumentFragment::fromHtml(hint).toPlainText()
                                         : hint;
    };
    EXPECT_EQ(shown(view("lb_scName")->toolTip()), QString::fromStdString(markup));
    select("lb_scCode", 0);
    hover("lb_scCode");
    EXPECT_EQ(shown(list("lb_scCode")->toolTip()), QStringLiteral("say <b>hi</b>"));
}

TEST_F(LibraryTest, MissingDefaultLibraryGivesOneEmptyAction) {
    // SetUp has already written both files, so they are removed before the window starts.
    std::filesystem::remove(dir.file("data/commands.hlc"));
    std::filesystem::remove(dir.file("data/scripts.vtrc"));
    start();
    showScriptsPage();
    // The two kinds differ when their file is absent: the commands list gets one blank row and a
    // count of 1, while the scripts list has no rows at all.
    EXPECT_EQ(items("lb_desc"), QStringList{QString()});
    EXPECT_EQ(text("l_nofcom"), QStringLiteral("1"));
    EXPECT_EQ(view("lb_scName")->count(), 0);
    click("bt_action"); // nothing selected: the script line stays
    EXPECT_EQ(find<QLineEdit>("e_addal")->text(), QString());
}

TEST_F(LibraryTest, ReadyMadeScriptsShowAndAppend) {
    start();
    showScriptsPage();
    select("lb_scName", 0);
    EXPECT_EQ(text("l_alAuthor"), QStringLiteral("ann"));
    EXPECT_EQ(items("lb_scCode"),
              (QStringList{QStringLiteral("alias  a"), QStringLiteral("bind \"x\" \"a\"")}));
    hover("lb_scName");
    EXPECT_EQ(view("lb_scName")->toolTip(), QStringLiteral("jumps"));
    select("lb_scCode", 1);
    hover("lb_scCode");
    EXPECT_EQ(list("lb_scCode")->toolTip(), QStringLiteral("bind \"x\" \"a\""));
    // A line of the player's own comes first, to show that the script is added after it. The
    // second click adds the same two lines again, giving 1 + 2 + 2 = 5: duplicates are not
    // filtered.
    window->options().setScript({"mine"});
    click("Button12");
    click("Button12");
    EXPECT_EQ(window->options().script(),
              (std::vector<std::string>{"mine", "alias  a", "bind \"x\" \"a\"", "alias  a",
                                        "bind \"x\" \"a\""}));
    // Never more than a preferences file reads back: refused, naming the script and the count.
    window->options().setScript(std::vector<std::string>(99999, "echo"));
    // The selected script has two lines, so 99999 + 2 = 100001 is one over the limit. The append
    // is all or nothing: not even the one line that would still fit is added.
    click("Button12");
    EXPECT_EQ(dialogs.errors.back(),
              QStringLiteral("%1 would give 100001 script lines, more than the 100000 that a file "
                             "of this program can be read back with: nothing was changed.")
                  .arg(view("lb_scName")->currentText()));
    EXPECT_EQ(window->options().script().size(), 99999u);

    QTest::keyClick(view("lb_scName"), Qt::Key_Down); // the keys choose a title too
    EXPECT_EQ(items("lb_scCode"), QStringList{QStringLiteral("echo")});
    hover("lb_scName");
    // A missing Desc key gives this wording, whereas the third script's empty Desc gives an empty
    // hint.
    EXPECT_EQ(view("lb_scName")->toolTip(), QStringLiteral("No description"));
    select("lb_scName", 2);
    EXPECT_TRUE(items("lb_scCode").isEmpty());
    hover("lb_scName");
    EXPECT_EQ(view("lb_scName")->toolTip(), QString());

    // Showing the page again empties the author and the lines; the titles stay selected.
    window->pages()->setCurrentIndex(0);
    // The page was left for another one first, as only a real change of page counts as showing it
    // again.
    showScriptsPage();
    EXPECT_EQ(text("l_alAuthor"), QString());
    EXPECT_EQ(list("lb_scCode")->count(), 0);
    EXPECT_EQ(view("lb_scName")->currentRow(), 2);

    // "Load from file": a cancel changes nothing; a file replaces the titles.
    click("Button11");
    // No file name was queued for the dialog, which stands for a cancel.
    EXPECT_EQ(view("lb_scName")->count(), 3);
    dialogs.files = {qs(dir.write("other.vtrc", "[One]\r\nal_1=1\r\n"))};
    click("Button11");
    EXPECT_EQ(dialogs.requests.back().filter, QStringLiteral("Vetrano script files|*.vtrc"));
    EXPECT_EQ(dialogs.requests.back().fileName, QString());
    EXPECT_EQ(items("lb_scName"), QStringList{QStringLiteral("One")});
}

TEST_F(LibraryTest, ActionsEditorLoadsAppendsAndSaves) {
    start();
    // These controls stay disabled until a library has been loaded, while saving is possible from
    // the start.
    for (const char* name : {"lb_EditActions", "e_actionIS", "bt_addaction", "bt_remAction"})
        EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(find<QWidget>("bt_savecommand")->isEnabled());
    QString saved = qs(dir.file("saved.hlc"));

    // Saved before anything was loaded: the header as typed and NumOfCom -1.
    type("e_acAuthor", QStringLiteral("early"));
    dialogs.files = {qs(dir.file("early.hlc"))};
    click("bt_savecommand");
    // The number written is the count of actions less one, so 0 actions give -1. The default of 0
    // makes a missing key fail the check as well.
    EXPECT_EQ(ini::IniFile(dir.file("early.hlc")).readInteger("Version", "NumOfCom", 0), -1);

    // Two actions but only one command: the second must load with an empty command, not be dropped
    // or shift the rows after it.
    std::string a = dir.write("a.hlc", "[Version]\r\nAuthor=A\r\nNumOfCom=1\r\n[Descriptions]\r\n"
                                       "Desc0=a0\r\nDesc1=a1\r\n[Commands]\r\nCommand0=c0\r\n");
    std::string b =
        dir.write("b.hlc", "[Version]\r\nAuthor=B\r\nFileVersion=2\r\nNumOfCom=0\r\n"
                           "[Descriptions]\r\nDesc0=b0\r\n[Commands]\r\nCommand0=d0\r\n");
    // One name for each of the two loads below, taken in this order.
    dialogs.files = {qs(a), qs(b)};
    click("bt_loadcommand");
    EXPECT_TRUE(find<QWidget>("bt_addaction")->isEnabled());
    click("bt_loadcommand");
    // A second load appends to the rows already there, but the header fields take the values of
    // the library loaded last.
    EXPECT_EQ(items("lb_EditActions"),
              (QStringList{QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("b0")}));
    EXPECT_EQ(items("lb_editAcDesc"),
              (QStringList{QStringLiteral("c0"), QString(), QStringLiteral("d0")}));
    EXPECT_EQ(find<QLineEdit>("e_acAuthor")->text(), QStringLiteral("B"));

    // Selecting in either list selects the same row in the other and fills both fields: e_actionIS
    // gets the description, e_DescOfAc the command.
    select("lb_editAcDesc", 2);
    EXPECT_EQ(list("lb_EditActions")->currentRow(), 2);
    EXPECT_EQ(find<QLineEdit>("e_actionIS")->text(), QStringLiteral("b0"));
    EXPECT_EQ(find<QLineEdit>("e_DescOfAc")->text(), QStringLiteral("d0"));
    type("e_DescOfAc", QStringLiteral("changed"));
    click("bt_editAction");
    EXPECT_EQ(items("lb_editAcDesc")[2], QStringLiteral("changed"));
    EXPECT_EQ(list("lb_EditActions")->currentRow(), 2);
    // Adding takes what the two fields hold, here "b0" and "changed", and appends it without
    // regard to the identical entry at row 2.
    click("bt_addaction");
    EXPECT_EQ(items("lb_EditActions").size(), 4);
    select("lb_EditActions", 0);
    // Removing row 0 leaves a1, b0, b0. It also clears the fields and the selection, so a second
    // click cannot take away the row that moved up.
    click("bt_remAction");
    EXPECT_EQ(items("lb_EditActions"),
              (QStringList{QStringLiteral("a1"), QStringLiteral("b0"), QStringLiteral("b0")}));
    EXPECT_EQ(find<QLineEdit>("e_actionIS")->text(), QString());
    EXPECT_EQ(list("lb_EditActions")->currentItem(), nullptr);

    dialogs.files = {saved};
    click("bt_savecommand");
    // Reading the file back through the library's own reader checks the format as well as the
    // rows. The version "2" came from the second library, since the first had none.
    auto library = *scripts::readCommandsLibrary(saved.toStdString());
    EXPECT_EQ(library.author, "B");
    EXPECT_EQ(library.version, "2");
    // An assertion, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(library.entries.size(), 3u);
    EXPECT_EQ(library.entries[1].command, "changed");
    EXPECT_EQ(library.entries[2].command, "changed");
    // The name of the last save is offered again by the next save dialog.
    click("bt_savecommand");
    EXPECT_EQ(dialogs.requests.back().fileName, saved);
}

TEST_F(LibraryTest, EditorsNeverHoldMoreThanALibraryReadsBack) {
    start();
    // Two loads of 60,000 actions: the second would make a library that reads back cut.
    std::string big = dir.write("big.hlc", "[Version]\r\nNumOfCom=59999\r\n");
    // NumOfCom=59999 gives 60000 actions, all blank. One load fits under 100000, but two would
    // make 120000, so the second is refused whole and the first 60000 stay.
    dialogs.files = {qs(big), qs(big)};
    click("bt_loadcommand");
    click("bt_loadcommand");
    EXPECT_EQ(list("lb_EditActions")->count(), 60000);
    EXPECT_EQ(dialogs.errors.back(),
              QStringLiteral("%1 would give 120000 actions, more than the 100000 that a file of "
                             "this program can be read back with: nothing was changed.")
                  .arg(qs(big)));
    // A script of more lines than a library keeps.
    dialogs.files = {qs(dir.file("data/scripts.vtrc"))};
    click("bt_loadqsc");
    type("e_qscName", QStringLiteral("Long"));
    // The text ends in a line break, and the message counts 100001 lines: the empty piece after
    // the last break is not a line.
    find<QPlainTextEdit>("m_script")->setPlainText(QStringLiteral("x\n").repeated(100001));
    click("bt_addqsc");
    EXPECT_TRUE(dialogs.errors.back().startsWith(QStringLiteral("Long would give 100001 script "
                                                                "lines")))
        << dialogs.errors.back().toStdString();
    EXPECT_EQ(items("lb_qsc").size(), 3);
}

TEST_F(LibraryTest, ScriptsEditorWorksOnTheLibraryInMemory) {
    start();
    EXPECT_FALSE(find<QWidget>("bt_addqsc")->isEnabled());
    auto* libs = window->libraries();
    EXPECT_EQ(libs->editedLibrary(), nullptr);
    // Kept to compare with the file at the end, after the copy in memory has been edited.
    std::string defaults = test::TempDir::read(dir.file("data/scripts.vtrc"));

    // Save before any load: there is no library to save.
    dialogs.files = {qs(dir.file("early.vtrc"))};
    click("bt_saveqsc");
    // The failure is told as a note, and the check below makes sure that no empty file is left
    // behind.
    EXPECT_EQ(dialogs.notes.back(), QStringLiteral("Error: Error during file save"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("early.vtrc")));

    dialogs.files = {qs(dir.file("data/scripts.vtrc"))};
    click("bt_loadqsc");
    EXPECT_TRUE(find<QWidget>("bt_addqsc")->isEnabled());
    EXPECT_EQ(items("lb_qsc").size(), 3);
    select("lb_qsc", 0);
    EXPECT_EQ(find<QLineEdit>("e_qscName")->text(), QStringLiteral("Duck jump"));
    EXPECT_EQ(find<QLineEdit>("e_qscAuthor")->text(), QStringLiteral("ann"));
    EXPECT_EQ(find<QPlainTextEdit>("m_script")->toPlainText(),
              QStringLiteral("alias  a\nbind \"x\" \"a\""));
    // The script at row 1 has no description, so the field must come out empty and not keep the
    // one from row 0.
    select("lb_qsc", 1);
    EXPECT_EQ(find<QLineEdit>("e_qscDesc")->text(), QString());

    // The same title in other letters replaces the script in its place.
    type("e_qscName", QStringLiteral("DUCK JUMP"));
    find<QPlainTextEdit>("m_script")->setPlainText(QStringLiteral("one"));
    click("bt_addqsc");
    // Titles match without regard to case. The old spelling and position stay, and only the
    // content becomes that of the new script.
    EXPECT_EQ(items("lb_qsc"), (QStringList{QStringLiteral("Duck jump"), QStringLiteral("Bare"),
                                            QStringLiteral("Empty")}));
    EXPECT_EQ(find<QLineEdit>("e_qscName")->text(), QString());
    select("lb_qsc", 0);
    EXPECT_EQ(find<QPlainTextEdit>("m_script")->toPlainText(), QStringLiteral("one"));

    // Titles that cannot be stored, and an empty one: each is refused with why, and added not.
    const std::pair<QString, QString> refused[] = {
        {QString(), QStringLiteral("Error: Script name not specified")},
        {QStringLiteral("a]b"), QStringLiteral("Error: The title cannot be stored")},
        {QStringLiteral(" x"), QStringLiteral("Error: The title cannot be stored")},
    };
    for (const auto& [title, note] : refused) {
        // Counting before the click shows that each refusal gives exactly one new note, not one
        // left over from the previous title.
        std::size_t notes = dialogs.notes.size();
        find<QLineEdit>("e_qscName")->setText(title);
        click("bt_addqsc");
        ASSERT_EQ(dialogs.notes.size(), notes + 1) << title.toStdString();
        EXPECT_TRUE(dialogs.notes.back().startsWith(note)) << title.toStdString();
        EXPECT_EQ(items("lb_qsc").size(), 3) << title.toStdString();
    }

    select("lb_qsc", 1);
    click("bt_remqsc");
    EXPECT_EQ(items("lb_qsc"), (QStringList{QStringLiteral("Duck jump"), QStringLiteral("Empty")}));
    QString out = qs(dir.file("out.vtrc"));
    dialogs.files = {out};
    click("bt_saveqsc");
    EXPECT_EQ(dialogs.notes.back(), QStringLiteral("Note: File saved"));
    // Each title is a section name in the saved file, so the section list shows both the removal
    // and the kept order.
    EXPECT_EQ(ini::IniFile(out.toStdString()).sections(),
              (std::vector<std::string>{"Duck jump", "Empty"}));

    // The library it was loaded from is untouched: only "Save to file" writes.
    EXPECT_EQ(test::TempDir::read(dir.file("data/scripts.vtrc")), defaults);
    ASSERT_NE(libs->editedLibrary(), nullptr);
    EXPECT_EQ(libs->editedLibrary()->sections(), (std::vector<std::string>{"Duck jump", "Empty"}));

    // A second running copy has an editor of its own.
    auto other = std::make_unique<app::TForm1>(
        app::Services{dialogs,
                      shell,
                      folders,
                      platform::DataFiles(QStringList{qs(dir.file("data"))}),
                      fileTypes(),
                      qs(dir.file("bin/vetrano")),
                      {}});
    // The first window still holds its edited library here, so a null pointer shows that this
    // state belongs to the window and is not shared by the process.
    EXPECT_EQ(other->libraries()->editedLibrary(), nullptr);
}

TEST_F(LibraryTest, LibrariesNamedOnTheCommandLineOpenOnTheScriptsPage) {
    std::string hlc = dir.write("lib dir/my.hlc", "[Version]\r\nNumOfCom=0\r\n[Descriptions]\r\n"
                                                  "Desc0=Mine\r\n");
    // The path holds a blank and arrives as two arguments, as an unquoted path would. The parts
    // are joined again with a blank into the one file name "lib dir/my.hlc".
    start({qs(dir.file("lib")), QStringLiteral("dir/my.hlc")});
    EXPECT_EQ(window->pages()->currentIndex(), 4);
    EXPECT_EQ(items("lb_desc"), QStringList{QStringLiteral("Mine")});
    EXPECT_EQ(view("lb_scName")->count(), 3); // the default scripts, loaded by the page
    EXPECT_EQ(keyShown("ComboBox1"), QStringLiteral("w"));

    // The previous window is destroyed before start builds the next one.
    window.reset();
    // The upper-case extension must still be recognised as a scripts library.
    std::string vtrc = dir.write("my.VTRC", "[Mine]\r\nal_1=x\r\n");
    start({qs(vtrc)});
    EXPECT_EQ(items("lb_scName"), QStringList{QStringLiteral("Mine")});
    EXPECT_EQ(items("lb_desc").size(), 3);
    EXPECT_EQ(keyShown("ComboBox1"), QStringLiteral("w"));

    // The library's name is offered by its own save dialog, never by the preferences "Save".
    click("Button6");
    // The preferences dialog gets no name proposed, so a player cannot overwrite the library with
    // preferences by accepting the suggestion.
    EXPECT_TRUE(dialogs.requests.back().fileName.isEmpty());
    dialogs.files = {QString()};
    click("bt_saveqsc");
    EXPECT_EQ(dialogs.requests.back().fileName, qs(vtrc));

    // A library with no entries stays empty when the page is shown again.
    window.reset();
    std::string empty = dir.write("empty.vtrc", "");
    // An empty list alone must not count as "not loaded yet", or coming back to the page would
    // bring in the default scripts.
    start({qs(empty)});
    window->pages()->setCurrentIndex(0);
    window->pages()->setCurrentIndex(4);
    EXPECT_EQ(view("lb_scName")->count(), 0);
}

} // namespace

namespace {

TEST_F(LibraryTest, FilesTooLargeToBeLibrariesAreRefused) {
    start();
    window->pages()->showPage(QStringLiteral("TabSheet5"));
    QStringList before = items("lb_desc");
    for (const char* name : {"huge.hlc", "huge.vtrc", "huge.vtr"}) {
        std::string path = dir.write(name, "[Version]\r\n");
        // 64 << 20 is 67108864 bytes, so each file is a single byte over 64 MiB. Growing the file
        // by resizing avoids writing all that content.
        std::filesystem::resize_file(path, (64 << 20) + 1);
    }
    dialogs.files = {qs(dir.file("huge.hlc"))};
    click("Button9");
    EXPECT_EQ(dialogs.errors.back(), QStringLiteral("The file %1 is too large to be a commands "
                                                    "library.")
                                         .arg(qs(dir.file("huge.hlc"))));
    // The refusal leaves the rows already on the page as they were.
    EXPECT_EQ(items("lb_desc"), before);
    dialogs.files = {qs(dir.file("huge.vtrc"))};
    click("Button11");
    EXPECT_TRUE(
        dialogs.errors.back().endsWith(QStringLiteral("too large to be a scripts library.")));
    dialogs.files = {qs(dir.file("huge.vtr"))};
    // The preferences loader has a size limit of its own, with its own wording.
    click("Button7");
    EXPECT_TRUE(
        dialogs.errors.back().endsWith(QStringLiteral("too large to be a preferences file.")));
}

TEST_F(LibraryTest, ALibraryOfMoreActionsThanReadBackIsRefusedOnThePageAndInTheEditor) {
    start();
    window->pages()->showPage(QStringLiteral("TabSheet5"));
    QStringList before = items("lb_desc");
    // Indices 0 to 100000 make 100001 actions, the smallest number that is refused. The header
    // alone decides, as the file holds no entries.
    std::string many = dir.write("many.hlc", "[Version]\r\nAuthor=many\r\nNumOfCom=100000\r\n");
    QString refusal = QStringLiteral("%1 would give 100001 actions, more than the 100000 that a "
                                     "file of this program can be read back with: nothing was "
                                     "changed.")
                          .arg(qs(many));
    dialogs.files = {qs(many)};
    click("Button9");
    EXPECT_EQ(dialogs.errors.back(), refusal);
    EXPECT_EQ(items("lb_desc"), before);
    // The header labels must not change either: the refused file names another author, which would
    // show up here.
    EXPECT_EQ(text("l_author"), QStringLiteral("me"));
    EXPECT_EQ(text("l_nofcom"), QStringLiteral("3"));

    dialogs.files = {qs(many)};
    click("bt_loadcommand");
    EXPECT_EQ(dialogs.errors.back(), refusal);
    EXPECT_EQ(list("lb_EditActions")->count(), 0);
    EXPECT_EQ(find<QLineEdit>("e_acAuthor")->text(), QString());
    // A refused load does not count as a load, so the editor stays locked and its author field
    // empty.
    EXPECT_FALSE(find<QWidget>("bt_addaction")->isEnabled());
}

TEST_F(LibraryTest, ALibraryOfLongerScriptsThanReadBackIsRefusedOnThePageAndInTheEditor) {
    // The second script asks for one line more than a library reads back.
    std::string many = dir.write("many.vtrc", "[Short]\r\nal_1=x\r\n"
                                              "[Long]\r\nAuthor=many\r\nStrNum=100001\r\n");
    QString refusal = QStringLiteral("%1 would give 100001 script lines, more than the 100000 "
                                     "that a file of this program can be read back with: nothing "
                                     "was changed.")
                          .arg(qs(many));
    // Named on the command line: read ahead, refused, and the page shows the default library.
    auto refused = [&](const char* step) {
        EXPECT_EQ(dialogs.errors, std::vector<QString>{refusal}) << step;
        dialogs.errors.clear();
    };
    start({qs(many)});
    refused("named on the command line");
    QStringList defaults = items("lb_scName");
    EXPECT_EQ(defaults.size(), 3);

    // A script is selected first, so that the refusal can be seen to keep the selection, the
    // author and the lines as well as the titles.
    select("lb_scName", 0);
    dialogs.files = {qs(many)};
    click("Button11");
    refused("the page's \"Load from file\"");
    EXPECT_EQ(items("lb_scName"), defaults);
    EXPECT_EQ(view("lb_scName")->currentRow(), 0);
    EXPECT_EQ(text("l_alAuthor"), QStringLiteral("ann"));
    EXPECT_EQ(items("lb_scCode").size(), 2);

    dialogs.files = {qs(many)};
    click("bt_loadqsc");
    refused("the editor's \"Load from file\"");
    // The editor gets no library at all, not one cut down to the short script that would have
    // fitted.
    EXPECT_EQ(window->libraries()->editedLibrary(), nullptr);
    EXPECT_EQ(list("lb_qsc")->count(), 0);
    EXPECT_FALSE(find<QWidget>("bt_addqsc")->isEnabled());
}

} // namespace

// Needs no window, so it uses a temporary folder of its own instead of the fixture.
TEST(LibraryReadAhead, GivesWhatItReadOnceAndOnlyForThatFile) {
    test::TempDir dir;
    std::string hlc =
        dir.write("a.hlc", "[Version]\r\nNumOfCom=0\r\n[Descriptions]\r\nDesc0=A\r\n");
    std::string vtrc = dir.write("b.vtrc", "[Only]\r\nal_1=x\r\n");
    app::LibraryReadAhead ahead;
    // A file that is no library is not read ahead, and the same object can still be started for
    // another one.
    EXPECT_FALSE(ahead.start(QString::fromStdString(dir.write("c.cfg", "bind x y\r\n"))));
    ASSERT_TRUE(ahead.start(QString::fromStdString(hlc)));
    EXPECT_FALSE(ahead.takeCommands(QString::fromStdString(vtrc))); // a wrong guess: read again
    // Asking for the wrong kind gives nothing, like asking for the wrong file, and neither uses up
    // the result: the next call still gets it.
    EXPECT_FALSE(ahead.takeScripts(QString::fromStdString(hlc)));
    auto listing = ahead.takeCommands(QString::fromStdString(hlc));
    // Two separate checks: whether something was read ahead for this file, and whether that
    // reading succeeded.
    ASSERT_TRUE(listing && listing->ok());
    EXPECT_EQ((*listing)->descriptions.size(), 1u);
    // The result is handed over once, so a later opening of the same file has to read it from disk
    // again.
    EXPECT_FALSE(ahead.takeCommands(QString::fromStdString(hlc)));

    app::LibraryReadAhead scripts;
    ASSERT_TRUE(scripts.start(QString::fromStdString(vtrc)));
    auto read = scripts.takeScripts(QString::fromStdString(vtrc));
    ASSERT_TRUE(read && read->ok());
    EXPECT_EQ((*read)->titles.size(), 1u);
    EXPECT_EQ((*read)->titles[0], "Only");
}
