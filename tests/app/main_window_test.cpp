// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: by control name, with scripted dialogs.
#include "window_fixture.h"

#include "app/support/marked_text_view.h"
#include "app/support/pictures.h"
#include "app/support/qt_text.h"
#include "app/windows/config_viewer.h"
#include "common/text.h"
#include "config/generator.h"
#include "ini/ini_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorSpace>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QHelpEvent>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace vetrano;
using options::Kind;

namespace {

using WindowStart = test::WindowTest;

// Converts by pointer and length, because a string_view need not end in a zero byte. The bytes are
// read as UTF-8, the encoding the expected texts of the tables and of this file's cases are
// compared in.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Walks the option and key tables and compares each entry with the control it names, so an entry
// added to a table is checked without a change here. The kinds whose expected value is written out
// below (List, FourWay, Level) do not follow the table's start value.
TEST_F(WindowStart, ShowsTheStartValuesOnEveryPage) {
    start();
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Vetrano v2.1 Final eX ::: English Extended:::"));
    EXPECT_EQ(window->size(), QSize(832, 560));
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    EXPECT_EQ(window->pages()->page(0)->objectName(), QStringLiteral("TabSheet6"));
    for (const auto& entry : options::optionSpecs()) {
        // The name in the table is a pointer and a length; the QByteArray copies it and adds the
        // closing zero that constData() needs when it is passed on as a C string.
        QByteArray name = QByteArray(entry.control.data(), static_cast<int>(entry.control.size()));
        switch (entry.kind) {
        case Kind::TwoState: {
            auto* on = find<QRadioButton>(name.constData());
            auto* off = find<QRadioButton>(
                QByteArray(entry.offControl.data(), static_cast<int>(entry.offControl.size())));
            EXPECT_EQ(on->isChecked(), entry.start == "1") << name.constData();
            // Together with the line before, this pins both buttons of the pair. With a start of
            // "0" the first is unchecked, so the second has to be checked; a pair with neither
            // button checked fails here.
            EXPECT_NE(on->isChecked(), off->isChecked()) << name.constData();
            EXPECT_EQ(on->text(), q(entry.caption));
            break;
        }
        case Kind::Flag:
            EXPECT_EQ(find<QCheckBox>(name.constData())->isChecked(), entry.start == "1")
                << name.constData();
            EXPECT_EQ(find<QCheckBox>(name.constData())->isEnabled(), entry.startEnabled)
                << name.constData();
            break;
        case Kind::Text:
            EXPECT_EQ(find<QLineEdit>(name.constData())->text(), q(entry.start))
                << name.constData();
            EXPECT_EQ(find<QLineEdit>(name.constData())->isEnabled(), entry.startEnabled)
                << name.constData();
            break;
        case Kind::Choice:
            EXPECT_EQ(find<QComboBox>(name.constData())->currentText(), q(entry.start));
            break;
        case Kind::List:
            EXPECT_EQ(find<QComboBox>(name.constData())->currentIndex(), 0) << name.constData();
            EXPECT_EQ(find<QComboBox>(name.constData())->currentText(),
                      QStringLiteral("As the game has it"));
            break;
        // The expected button is named here and not taken from the entry, so a different start
        // value in the table needs a change here too. The same holds for the slider position 4
        // below.
        case Kind::FourWay:
            EXPECT_TRUE(find<QRadioButton>("biLOW")->isChecked());
            break;
        case Kind::Level:
            EXPECT_EQ(find<QSlider>(name.constData())->value(), 4);
            break;
        }
    }
    for (const auto& key : options::keySpecs()) {
        auto* box =
            find<QComboBox>(QByteArray(key.control.data(), static_cast<int>(key.control.size())));
        // The key is read before the box has been dropped down, while its list has not been given
        // yet. It must therefore come from the box's own text and not from a list item.
        EXPECT_EQ(app::keyName(box), q(key.start)) << key.control;
        EXPECT_EQ(box->isEnabled(), key.startEnabled) << key.control;
        // The key list, given when the box first drops down, leaves its key as it was.
        box->showPopup();
        // The three entries come from the key list file of the test's data folder. Without that
        // file the count is 0, as the next test shows.
        EXPECT_EQ(box->count(), 3);
        EXPECT_EQ(box->currentText(), q(key.start)) << key.control;
        box->hidePopup();
    }
    EXPECT_EQ(find<QComboBox>("ComboBox59")->currentText(), QStringLiteral("a"));
    EXPECT_EQ(find<QComboBox>("ComboBox59")->itemText(1), QString());
    // These two show and save a config, so they stay disabled until "Button3" has made one. Tests
    // that click them must click "Button3" first.
    EXPECT_FALSE(find<QWidget>("Button2")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Button4")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("servpass")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(WindowStart, MissingKeyListIsReportedAndStartGoesOn) {
    // The file has to go before start(), since the report is expected as part of starting the
    // window.
    std::filesystem::remove(dir.file("data/my_binds.txt"));
    start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0],
              QStringLiteral("Cannot open file my_binds.txt: it was looked for as %1.")
                  .arg(QString::fromStdString(dir.file("data/my_binds.txt"))));
    // Every folder it was looked for in, in order.
    platform::DataFiles several(
        QStringList{qs(dir.file("user")), qs(dir.file("bin")), qs(dir.file("data"))});
    // A failed search still returns the paths it tried, in the order of the folders given. That is
    // what lets an error message say where the file was expected.
    auto found = several.find(QStringLiteral("my_binds.txt"));
    EXPECT_FALSE(found.exists);
    EXPECT_EQ(found.tried,
              (QStringList{qs(dir.file("user/my_binds.txt")), qs(dir.file("bin/my_binds.txt")),
                           qs(dir.file("data/my_binds.txt"))}));
    // The key shown is the option's start value and does not depend on the list, so a box without
    // a list still shows "w", both before and after it is dropped down. "ComboBox59" has no such
    // value and stays empty.
    EXPECT_EQ(keyShown("ComboBox1"), QStringLiteral("w"));
    find<QComboBox>("ComboBox1")->showPopup();
    EXPECT_EQ(find<QComboBox>("ComboBox1")->count(), 0); // no list to drop down
    find<QComboBox>("ComboBox1")->hidePopup();
    EXPECT_EQ(keyShown("ComboBox1"), QStringLiteral("w"));
    EXPECT_EQ(find<QComboBox>("ComboBox59")->currentText(), QString());
}

TEST_F(WindowStart, MakeShowAndSaveConfig) {
    start();
    // The scripted reply to the question about scripts. It has to match the second argument of
    // makeConfig below, or the expected lines would differ from those the window makes.
    dialogs.answers = {true};
    click("Button3");
    EXPECT_EQ(dialogs.questions.back(),
              QStringLiteral("Question: Do you want to add scripts to config?"));
    EXPECT_TRUE(find<QWidget>("Button2")->isEnabled());
    EXPECT_TRUE(find<QWidget>("Button4")->isEnabled());
    // Default options stand for the window's own here, which holds because no control has been
    // changed before the config is made.
    options::Options expected;
    auto lines = config::makeConfig(expected, true).lines.strings();
    click("Button2");
    auto* viewer = window->configViewer();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isModal());
    auto* memo = viewer->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_TRUE(memo->isReadOnly());
    // toPlainText() puts breaks between lines but none after the last, while the expected text
    // ends each line with one. The added break evens this out: two lines a and b are "a\nb" in the
    // box and "a\nb\n" in the expected text.
    EXPECT_EQ(memo->toPlainText().toStdString() + "\n", [&] {
        std::string all;
        for (const auto& l : lines)
            all += l + "\n";
        return all;
    }());
    QTest::mouseClick(viewer->findChild<QAbstractButton*>(QStringLiteral("Button1")),
                      Qt::LeftButton);
    EXPECT_FALSE(viewer->isVisible());

    // Two saves to two files, then a cancel and a third save. With no mod folder the dialog
    // starts in the game folder.
    folders.values[platform::kHalfLifePath] = QString::fromStdString(dir.path());
    // The folders are set after the window has started and still decide where the dialog opens, so
    // they are looked up at the time of the save and not remembered from the start.
    folders.values[platform::kModPath] = QString();
    QString first = QString::fromStdString(dir.file("first.cfg"));
    QString second = QString::fromStdString(dir.file("second"));
    // One entry is taken for each save dialog, in order, and an empty string stands for Cancel.
    // The four clicks on "Button4" below use up these four entries.
    dialogs.files = {first, second, QString(), first};
    click("Button4");
    EXPECT_EQ(dialogs.requests.back().fileName, QStringLiteral("autoexec.cfg"));
    EXPECT_EQ(dialogs.requests.back().directory, QString::fromStdString(dir.path()));
    EXPECT_EQ(dialogs.requests.back().filter, QStringLiteral("CFG files|*.cfg"));
    // No suffix is asked for with a config, so the name "second" is written as it stands. The
    // preferences dialog differs: it asks for "vtr".
    EXPECT_TRUE(dialogs.requests.back().defaultSuffix.isEmpty());
    click("Button4");
    // After a save the dialog offers the file just written in place of the default "autoexec.cfg".
    EXPECT_EQ(dialogs.requests.back().fileName, first);
    auto footer = config::footerBlock();
    // A save adds the footer to the viewer's text and then writes that text, so footers pile up:
    // the first file holds the config and one footer, the second file the config and two.
    std::vector<std::string> once = lines, twice = lines;
    once.insert(once.end(), footer.begin(), footer.end());
    twice = once;
    twice.insert(twice.end(), footer.begin(), footer.end());
    EXPECT_EQ(test::TempDir::read(first.toStdString()), text::joinCrLf(once));
    EXPECT_EQ(test::TempDir::read(second.toStdString()), text::joinCrLf(twice));
    click("Button4"); // cancelled: nothing written, the footer stays
    click("Button4");
    // The cancelled save has added its footer too. The count is therefore 2 from the first saves,
    // 1 from the cancelled one and 1 from the last: four footers in the file, which has been
    // written over and not appended to.
    auto four = twice;
    for (int n = 0; n < 2; ++n)
        four.insert(four.end(), footer.begin(), footer.end());
    EXPECT_EQ(test::TempDir::read(first.toStdString()), text::joinCrLf(four));

    // A new run of "Make config" drops every footer.
    click("Button3");
    // No reply is scripted for this second question, and that counts as "no". The expected config
    // is therefore the one made without scripts.
    EXPECT_EQ(viewer->buffer(), config::makeConfig(expected, false).lines.strings());

    // A file that cannot be written is named in the error box.
    QString bad = QString::fromStdString(dir.file("missing/autoexec.cfg"));
    dialogs.files = {bad};
    click("Button4");
    EXPECT_EQ(dialogs.errors.back(), QStringLiteral("Unable to write to %1.").arg(bad));
}

// The note after "Make config" says a text was cut only when one was.
TEST_F(WindowStart, MakeConfigTellsWhatWasLeftOutOfWhichOption) {
    start();
    // A pair of option texts and the note they lead to. The clause about left-out characters opens
    // both notes; the one about cut texts joins it only in the second case, where 2000 digits are
    // more than the console takes. The list at the end names the options by their captions on the
    // page.
    struct Case {
        std::string author, fov, note;
    } cases[] = {
        {"me; you", "90",
         "Characters that the game's console would take as the end of a command were left out "
         "of the config, for: \"Config - Author\"."},
        {"me", std::string(2000, '9'),
         "Characters that the game's console would take as the end of a command were left out "
         "of the config, and over-long texts were cut to what the console takes, for: \"Field "
         "Of View\"."},
    };
    for (const auto& c : cases) {
        // Both texts are set in each round, so the semicolon of the first case is gone when the
        // second one runs and its note names one option only.
        window->options().setText("Name", c.author);
        window->options().setText("fov", c.fov);
        dialogs.notes.clear();
        // The reply is used up by the click on "Button3", so it is given again for each round.
        dialogs.answers = {false};
        click("Button3");
        ASSERT_EQ(dialogs.notes.size(), 1u) << c.author;
        EXPECT_EQ(dialogs.notes.back(), QStringLiteral("Vetrano: ") + q(c.note));
    }
    // With both texts harmless again the same click must add no note, which shows that the note
    // depends on the current texts and not on an earlier make.
    window->options().setText("Name", "me");
    window->options().setText("fov", "90");
    dialogs.notes.clear();
    click("Button3");
    EXPECT_TRUE(dialogs.notes.empty());
}

// A line's hint quotes the config's own words (a key's name) as they stand, never as markup.
TEST_F(WindowStart, TheViewersHintQuotesTheConfigAsItStands) {
    start();
    window->options().setScript({"bind \"<b>k</b>\" \"+use\""});
    // The script goes into the config only on a "yes". Without it the line with the odd key name
    // would not be in the viewer and the search below would run out.
    dialogs.answers = {true};
    click("Button3");
    click("Button2");
    auto* memo = window->configViewer()->findChild<app::MarkedTextView*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    memo->moveCursor(QTextCursor::End);
    // The search starts at the last line and goes up. The buffer's size less one is the number of
    // that block, since blocks count from 0.
    QTextCursor at(memo->document()->findBlockByNumber(
        static_cast<int>(window->configViewer()->buffer().size()) - 1));
    // Stepping back from the first block gives an invalid one, which ends the loop if the text is
    // not there; the assertion after it then reports the miss.
    while (at.block().isValid() && !at.block().text().contains(QStringLiteral("<b>k</b>")))
        at = QTextCursor(at.block().previous());
    ASSERT_TRUE(at.block().isValid());
    memo->setTextCursor(at);
    // cursorRect() and noteAt() both work in the coordinates of the visible area, so the line must
    // be scrolled into view before a point on it is taken.
    memo->ensureCursorVisible();
    QPoint on = memo->cursorRect(at).center();
    ASSERT_TRUE(memo->noteAt(on).contains(QStringLiteral("<b>k</b>")));
    // The help event is what Qt sends when the pointer rests on a widget. Sending it directly
    // avoids waiting for the hover delay and takes the same path to the tooltip.
    QHelpEvent help(QEvent::ToolTip, on, memo->viewport()->mapToGlobal(on));
    QCoreApplication::sendEvent(memo->viewport(), &help);
    QString hint = QToolTip::text();
    // A tooltip that Qt would read as rich text is turned back into what the reader sees. An
    // escaped "&lt;b&gt;" then compares equal to the note's "<b>", while an unescaped tag would
    // vanish and fail the comparison.
    EXPECT_EQ(Qt::mightBeRichText(hint) ? QTextDocumentFragment::fromHtml(hint).toPlainText() : hint,
              memo->noteAt(on));
    // The tooltip belongs to the application and not to this window, so it is taken down before
    // another test can find it.
    QToolTip::hideText();
}

TEST_F(WindowStart, ConfigViewerMarksWhatTodaysGameIgnoresOrOverrides) {
    start();
    editKey("ComboBox2", QStringLiteral("w")); // "Backward" onto "Forward"'s key
    dialogs.answers = {false};
    click("Button3");
    click("Button2");
    auto* viewer = window->configViewer();
    auto* memo = viewer->findChild<app::MarkedTextView*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    const auto& lines = viewer->buffer();
    // The position in the buffer, counted from 0, is also the block number in the text box, so it
    // can be given to markAt() as it is. A text that is not found gives the number of lines, one
    // past the last.
    auto lineOf = [&](const std::string& text) {
        return static_cast<int>(std::find(lines.begin(), lines.end(), text) - lines.begin());
    };
    const auto& marks = memo->marks();
    // A mark is a symbol in the margin as well as a tint, and the line's note is its hint.
    const app::LineMark* precache = memo->markAt(lineOf("precache \"1\""));
    ASSERT_NE(precache, nullptr);
    EXPECT_EQ(precache->symbol, QLatin1Char('x'));
    QString precacheNote = memo->noteOfLine(precache->line);
    EXPECT_TRUE(precacheNote.startsWith(QStringLiteral("Unknown today: ")));
    const app::LineMark* forward = memo->markAt(lineOf("bind \"w\" \"+forward\""));
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->symbol, QLatin1Char('!'));
    EXPECT_TRUE(
        memo->noteOfLine(forward->line).contains(QStringLiteral("\"Forward\" never fires")));
    // An ordinary line of the same kind has no mark, so being a bind is not in itself a reason for
    // one.
    EXPECT_EQ(memo->markAt(lineOf("bind \"a\" \"+moveleft\"")), nullptr);
    // There may be fewer marks than findings but never more, because a mark stands for a line and
    // not for a single finding.
    EXPECT_LE(marks.size(), viewer->findings().size());

    // Resting the pointer on a marked line shows its note; an unmarked line shows none.
    memo->moveCursor(QTextCursor::Start);
    QTextCursor at(memo->document()->findBlockByNumber(precache->line));
    memo->setTextCursor(at);
    memo->ensureCursorVisible();
    QPoint onPrecache = memo->cursorRect(at).center();
    EXPECT_EQ(memo->noteAt(onPrecache), precacheNote);
    QTextCursor blank(memo->document()->findBlockByNumber(1));
    EXPECT_TRUE(memo->noteAt(memo->cursorRect(blank).center()).isEmpty());

    auto* summary = viewer->findChild<QLabel*>(QStringLiteral("CheckSummary"));
    // The number belongs to a config made from the start values with one key changed and no
    // script. A change to the lines a config holds, or to what the checker knows of the game,
    // shows up here first.
    EXPECT_TRUE(summary->text().startsWith(QStringLiteral("19 lines do nothing in today's game")));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("1 key is bound twice")));
    EXPECT_EQ(viewer->size(), QSize(536, 330));
    EXPECT_NE(viewer->findChild<QAbstractButton*>(QStringLiteral("Button1")), nullptr);
    // A hint names its class once, also where the note opens with the class's own words.
    QString music = memo->noteOfLine(lineOf("bgmvolume \"0\""));
    EXPECT_TRUE(music.startsWith(QStringLiteral("Saved by the game: config.cfg sets it again")))
        << music.toStdString();
    // The first letter is left out of the search so that "Saved" and "saved" both count. Exactly
    // one hit means that the class name was not put before a note that already opens with it.
    EXPECT_EQ(music.count(QStringLiteral("aved by the game")), 1);
    // Under the summary, a legend of the marks.
    auto* legend = viewer->findChild<QLabel*>(QStringLiteral("MarkLegend"));
    ASSERT_NE(legend, nullptr);
    for (auto symbol : {"i a note", "~ replaced at start", "x does nothing", "! does not work"})
        EXPECT_TRUE(legend->text().contains(QString::fromLatin1(symbol))) << symbol;
    // The positions mean something only once the viewer has been laid out, which is why this comes
    // after the click that shows it.
    EXPECT_GT(legend->geometry().top(), summary->geometry().top());

    // A switch that today's game ignores says so in its check box's hint.
    EXPECT_TRUE(find<QCheckBox>("CheckBox3")->toolTip().startsWith(QStringLiteral("-3dfxgamma: ")));
    EXPECT_TRUE(find<QCheckBox>("CheckBox10")->toolTip().isEmpty());
}

TEST_F(WindowStart, ConfigViewerChecksForTheGameOfTheModFolder) {
    // The mod folder decides which game the config is checked for. It is set before the config is
    // made, since the findings are worked out at that point.
    folders.values[platform::kModPath] = qs(dir.file("Half-Life/cstrike"));
    start();
    dialogs.answers = {false};
    click("Button3");
    auto* viewer = window->configViewer();
    const auto& lines = viewer->buffer();
    auto line = static_cast<std::size_t>(
        std::find(lines.begin(), lines.end(), "r_drawviewmodel \"0\"") - lines.begin() + 1);
    // The viewer has not been opened here. Its text and findings are there as soon as the config
    // has been made.
    const auto& findings = viewer->findings();
    auto f = std::find_if(findings.begin(), findings.end(),
                          [&](const config::Finding& f) { return f.line == line; });
    ASSERT_NE(f, findings.end());
    EXPECT_EQ(f->verdict, config::Verdict::Forced); // Counter-Strike locks it to 1
}

TEST_F(WindowStart, ConfigViewerGoesFromFindingToFindingAndGrowsWithItsWindow) {
    start();
    dialogs.answers = {false};
    click("Button3");
    click("Button2");
    auto* viewer = window->configViewer();
    auto* memo = viewer->findChild<app::MarkedTextView*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    std::vector<int> marked;
    for (const auto& mark : memo->marks())
        marked.push_back(mark.line);
    // The walk below uses the first three marks by index, so fewer than three must stop the test
    // here.
    ASSERT_GE(marked.size(), 3u);
    auto line = [&] { return memo->textCursor().blockNumber(); };
    memo->moveCursor(QTextCursor::Start);
    memo->setFocus();
    // F3 and the down button go forward, Shift+F3 and the up button back, round at either end.
    QTest::keyClick(memo, Qt::Key_F3);
    // The marks are expected from top to bottom, and the walk runs through the positions 0, 1, 2,
    // 1, 0, last, 0. The step from 0 to the last goes round the top, the step after it round the
    // bottom.
    EXPECT_EQ(line(), marked[0]);
    QTest::keyClick(memo, Qt::Key_F3);
    EXPECT_EQ(line(), marked[1]);
    auto* next = viewer->findChild<QAbstractButton*>(QStringLiteral("NextFinding"));
    auto* previous = viewer->findChild<QAbstractButton*>(QStringLiteral("PreviousFinding"));
    ASSERT_TRUE(next && previous);
    next->click();
    EXPECT_EQ(line(), marked[2]);
    previous->click();
    EXPECT_EQ(line(), marked[1]);
    QTest::keyClick(memo, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(line(), marked[0]);
    QTest::keyClick(memo, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(line(), marked.back());
    QTest::keyClick(memo, Qt::Key_F3);
    EXPECT_EQ(line(), marked[0]);

    // A marked line is tinted across, to the right edge, where no text is; an unmarked one not.
    int unmarked = 0;
    // Finds the first line without a mark, for comparison with a marked one.
    while (memo->markAt(unmarked))
        ++unmarked;
    QImage shot = memo->viewport()->grab().toImage();
    // Takes the image by reference, so the calls below read the second picture and not the one
    // taken before the scrolling. The point lies 3 pixels in from the right edge at half the
    // line's height, where the background shows and no text covers it.
    auto edgeOf = [&](int block) {
        QTextCursor at(memo->document()->findBlockByNumber(block));
        return shot.pixelColor(shot.width() - 3, memo->cursorRect(at).center().y());
    };
    memo->moveCursor(QTextCursor::Start);
    // Going forward from the start brings the first marked line into view. The picture is taken
    // again afterwards, because line positions are relative to what is visible at that moment.
    memo->goToMark(true);
    shot = memo->viewport()->grab().toImage();
    EXPECT_NE(edgeOf(marked[0]), edgeOf(unmarked));
    EXPECT_EQ(edgeOf(unmarked), memo->palette().color(QPalette::Base));

    // It opens at its own size and may be made larger: the text takes the room.
    EXPECT_EQ(viewer->size(), QSize(536, 330));
    QSize memoBefore = memo->size();
    viewer->resize(800, 600);
    // The new size reaches the text box through events, so these have to run before it is
    // measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer->size(), QSize(800, 600));
    // The window grows by 800 - 536 = 264 pixels in width and 600 - 330 = 270 in height. The text
    // box has to take more than 200 of each, which leaves some slack for rounding and margins.
    EXPECT_GT(memo->width(), memoBefore.width() + 200);
    EXPECT_GT(memo->height(), memoBefore.height() + 200);
    viewer->close();
}

// The viewer edits only the lines a new config changes; what it shows is the new config, from
// its start, as when it was made the first time.
TEST_F(WindowStart, AConfigMadeAgainShowsTheNewConfigFromItsStart) {
    start();
    // Makes numbered script lines that differ from each other: for 2 and "a" they are alias a0
    // "say 0" and alias a1 "say 1". Another word changes each line, and another count only adds or
    // removes lines at the end.
    auto scriptOf = [](int lines, const char* word) {
        std::vector<std::string> script;
        for (int i = 0; i < lines; ++i)
            script.push_back("alias " + std::string(word) + std::to_string(i) + " \"say " +
                             std::to_string(i) + "\"");
        return script;
    };
    QString saved = qs(dir.file("mod/autoexec.cfg"));
    // One change to the window and the button that brings it into the viewer: "Button3" makes the
    // config anew, "Button4" saves it and so adds a footer. withScript is the reply to the
    // question about scripts.
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* button;
        bool withScript;
    };
    // The order matters, since each step starts from the config the one before has left in the
    // viewer. Together they cover a line changed in the middle, lines added and removed at the end
    // and at the start of the script, a full replacement, and no change at all.
    const Step steps[] = {
        {"first make", [&] { window->options().setScript(scriptOf(300, "a")); }, "Button3", true},
        {"one script line", [&] { window->options().setScript([&] {
             auto s = scriptOf(300, "a");
             s[150] = "bind \"x\" \"+use\"";
             return s;
         }()); }, "Button3", true},
        {"save: a footer at the end", [&] { dialogs.files = {saved}; }, "Button4", true},
        {"again: no footer", [] {}, "Button3", true},
        {"more lines at the end", [&] { window->options().setScript(scriptOf(400, "a")); },
         "Button3", true},
        {"fewer lines", [&] { window->options().setScript(scriptOf(20, "a")); }, "Button3", true},
        {"a line put in", [&] { window->options().setScript([&] {
             auto s = scriptOf(20, "a");
             // Put at the start, the new line moves the other 20 down by one without changing
             // them. The next step takes it out again, which moves them back.
             s.insert(s.begin(), "bind \"y\" \"+use\"");
             return s;
         }()); }, "Button3", true},
        {"a line taken out", [&] { window->options().setScript(scriptOf(20, "a")); }, "Button3",
         true},
        {"a line near the start", [&] { window->options().setText("servpass", "secret"); },
         "Button3", true},
        {"every script line", [&] { window->options().setScript(scriptOf(20, "b")); },
         "Button3", true},
        {"without the script", [] {}, "Button3", false},
        {"the same config again", [] {}, "Button3", false},
    };
    for (const auto& step : steps) {
        step.change();
        // The list is assigned and not added to, so a reply that one step leaves unused cannot
        // reach the next.
        dialogs.answers = {step.withScript};
        click(step.button);
        click("Button2");
        auto* viewer = window->configViewer();
        auto* memo = viewer->findChild<app::MarkedTextView*>(QStringLiteral("Memo1"));
        QStringList lines;
        for (const auto& line : viewer->buffer())
            lines << qs(line);
        // The buffer is the reference and the box must show exactly its lines. A partial edit that
        // replaced one line too few or too many would show here, with the step's name in the
        // message.
        EXPECT_EQ(memo->toPlainText(), lines.join(QLatin1Char('\n'))) << step.what;
        EXPECT_EQ(memo->document()->blockCount(), lines.size()) << step.what;
        // The previous round left the cursor at the end of the text, so these two hold only if the
        // new text put the view back to its start.
        EXPECT_TRUE(memo->textCursor().atStart()) << step.what;
        EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << step.what;
        for (const auto& mark : memo->marks())
            EXPECT_LT(mark.line, lines.size()) << step.what;
        // The next change comes with the viewer closed, and its text at its end.
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        viewer->close();
    }
}

TEST_F(WindowStart, MakeConfigFillsTheEmptyServerPasswordAndNamesShortenedTexts) {
    start();
    type("servpass", QString());
    find<QLineEdit>("servpass")->clear();
    // The model is emptied as well as the box, so the password is empty whichever of the two the
    // config is made from.
    window->options().setText("servpass", "");
    // A quotation mark would end the quoted text in the config, so it is left out there and the
    // option is named in the note.
    type("gamename", QStringLiteral("a\"b"));
    click("Button3");
    EXPECT_EQ(find<QLineEdit>("servpass")->text(), q(options::kNoPassword));
    // One note only: it is about the player's name, and the filled-in password shows in its box
    // without adding a note of its own.
    ASSERT_EQ(dialogs.notes.size(), 1u);
    EXPECT_TRUE(dialogs.notes[0].contains(QStringLiteral("\"Player Name\"")))
        << dialogs.notes[0].toStdString();
}

TEST_F(WindowStart, GameConfigsAreImportedFromTheLoadDialogAndTheCommandLine) {
    // Windows-1252, as a Portuguese player's Windows copy writes it.
    std::string cfg = dir.write("config.cfg", "unbindall\nbind \"w\" \"+jump\"\n"
                                              "bind \"x\" \"say hi\"\nname \"Jo\xE3o\"\n+mlook\n");
    // In the file just written, the byte E3 stands for "ã" in Windows-1252. Followed by an "o" it
    // is not valid UTF-8, so the file can be recognised as not being in that encoding.
    start();
    click("CheckBox1"); // mouse look off: the config turns it on again
    dialogs.files = {QString::fromStdString(cfg)};
    click("Button7");
    EXPECT_EQ(dialogs.requests.back().filter,
              QStringLiteral("Vetrano settings files|*.vtr|Game config files|*.cfg"));
    // The file binds "w" to jumping and binds nothing to "+forward". The key therefore moves from
    // one box to the other, and the box for going forward is emptied instead of keeping its start
    // value.
    EXPECT_EQ(keyShown("ComboBox6"), QStringLiteral("w"));
    EXPECT_EQ(keyShown("ComboBox1"), QString()); // no bind: empty
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("João"));
    EXPECT_TRUE(find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(window->options().script(), std::vector<std::string>{"bind \"x\" \"say hi\""});
    ASSERT_FALSE(dialogs.notes.empty());
    // The file has five lines: the bind of "w", the name and "+mlook" have a place on the pages,
    // which makes 3; the bind to "say hi" has none and goes to the script, which makes 1;
    // "unbindall" is dropped and told separately.
    EXPECT_EQ(dialogs.notes.back(),
              QStringLiteral("Vetrano: Imported config.cfg: 3 lines were set on the pages and 1 "
                             "went into the user script.\nRead as Windows-1252.\nLeft out "
                             "\"unbindall\": the config writes its own."));

    // Named on the command line, it is imported too, and never offered by the preferences
    // "Save".
    window.reset();
    // The notes are cleared with the old window gone, so the count of 1 below belongs to the
    // import from the command line alone.
    dialogs.notes.clear();
    start({QString::fromStdString(cfg)});
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("João"));
    EXPECT_EQ(dialogs.notes.size(), 1u);
    dialogs.files = {QString()};
    click("Button6");
    // An empty suggestion keeps a quick Enter in the dialog from replacing the game's own config
    // with a preferences file.
    EXPECT_TRUE(dialogs.requests.back().fileName.isEmpty());

    // A config that cannot be read changes nothing.
    dialogs.files = {QString::fromStdString(dir.file("none.cfg"))};
    click("Button7");
    EXPECT_TRUE(dialogs.errors.back().contains(QStringLiteral("File not found")));
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("João"));

    // Lines ended by CR alone are one line for the game, and the note says so.
    dialogs.files = {QString::fromStdString(dir.write("mac.cfg", "echo a\rbind \"w\" \"+use\"\r"))};
    // The two pieces of the file arrive as one script line with a space in place of the CR. The
    // bind is then part of what "echo" prints, so it is not taken as a bind for the pages.
    click("Button7");
    // Imported over the pages, it keeps the script line it does not undo.
    EXPECT_EQ(window->options().script(),
              (std::vector<std::string>{"bind \"x\" \"say hi\"", "echo a bind \"w\" \"+use\""}));
    EXPECT_TRUE(dialogs.notes.back().endsWith(
        QStringLiteral("Its lines end in CR without LF, which the game does not take as a line "
                       "end: it was imported as the game reads it, with those lines joined into "
                       "one.")))
        << dialogs.notes.back().toStdString();
}

TEST_F(WindowStart, SaveAndLoadRestoreTheOptions) {
    start();
    QString file = QString::fromStdString(dir.file("mine.vtr"));
    click("cdmusOn");
    type("gamename", QStringLiteral("Two Words"));
    click("rb_csset");
    click("CheckBox1");
    window->options().setScript({"bind \"f\" \"+use\""});
    dialogs.files = {file};
    click("Button6");
    EXPECT_EQ(dialogs.requests.back().filter, QStringLiteral("Vetrano settings files|*.vtr"));
    EXPECT_EQ(dialogs.requests.back().defaultSuffix, QStringLiteral("vtr"));
    EXPECT_TRUE(dialogs.requests.back().confirmOverwrite);
    EXPECT_TRUE(dialogs.requests.back().confirmCreate);

    // Each setting is moved away from its saved value before the load, so a load that did nothing
    // could not pass the checks below.
    click("cdmusOff");
    type("gamename", QStringLiteral("Other"));
    click("rb_hlset");
    click("CheckBox1");
    find<QPlainTextEdit>("m_aliases")->clear();
    dialogs.files = {file};
    click("Button7");
    EXPECT_TRUE(find<QRadioButton>("cdmusOn")->isChecked());
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("Two Words"));
    EXPECT_TRUE(find<QRadioButton>("rb_csset")->isChecked());
    // The "6" belongs to the key set chosen with "rb_csset". The load has to bring back the keys
    // of the set along with the button.
    EXPECT_EQ(keyShown("ComboBox45"), QStringLiteral("6"));
    EXPECT_FALSE(find<QCheckBox>("CheckBox1")->isChecked());
    // This box can be used only while "CheckBox1" is off, so the load must also renew which
    // controls are enabled and not just their values.
    EXPECT_TRUE(find<QCheckBox>("CheckBox6")->isEnabled());
    EXPECT_EQ(find<QPlainTextEdit>("m_aliases")->toPlainText(),
              QStringLiteral("bind \"f\" \"+use\""));

    // Save then Cancel writes nothing; Save offers the file chosen last.
    std::string before = test::TempDir::read(file.toStdString());
    click("cdmusOff");
    // No file is scripted any more, so the dialog is cancelled. The request is still recorded and
    // shows what was offered, and the changed "cdmusOff" must not reach the file.
    click("Button6");
    EXPECT_EQ(dialogs.requests.back().fileName, file);
    EXPECT_EQ(test::TempDir::read(file.toStdString()), before);

    // Errors of the save: an empty "Forward sensitivity".
    window->options().setText("m_forward", "");
    dialogs.files = {file};
    click("Button6");
    // The model accepts an empty text for this number; it is the save that refuses it, quoting the
    // empty text between the two apostrophes.
    EXPECT_EQ(dialogs.errors.back(), QStringLiteral("'' is not a valid integer value."));
}

TEST_F(WindowStart, LoadsTheFileNamedOnTheCommandLine) {
    std::string path = dir.write("my prefs/a b.vtr", "[NetString]\r\ngamename=Loaded\r\n");
    // Only the first piece of the path, up to its first space. The three arguments joined by
    // single spaces give the folder "my prefs" and the file "a b.vtr", as an unquoted path with
    // spaces would arrive from a shell.
    std::string folder = dir.file("my");
    start({QString::fromStdString(folder), QStringLiteral("prefs/a"), QStringLiteral("b.vtr")});
    EXPECT_EQ(find<QLineEdit>("gamename")->text(), QStringLiteral("Loaded"));
    EXPECT_TRUE(dialogs.errors.empty());
    click("Button6");
    // A preferences file loaded from the command line becomes the file that "Save" offers, unlike
    // an imported game config.
    EXPECT_EQ(dialogs.requests.back().fileName, QString::fromStdString(path));
    window->FormActivate(); // a later activation loads nothing again
    EXPECT_EQ(window->options().script().size(), 0u);
}

TEST_F(WindowStart, MissingCommandLineFileIsReportedAndNothingLoaded) {
    QStringList args;
    // One argument more than the 30 that are joined into a file name. The message must end in
    // "30", without the "31".
    for (int i = 1; i <= 31; ++i)
        args << QString::number(i);
    start(args);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    QStringList first30 = args.mid(0, 30);
    EXPECT_EQ(dialogs.errors[0],
              QStringLiteral("The file %1 does not exist, so nothing was loaded.")
                  .arg(first30.join(QLatin1Char(' '))));
    EXPECT_EQ(keyShown("ComboBox1"), QStringLiteral("w"));
}

// A folder named on the command line is there: it is told as unreadable, not as missing.
TEST_F(WindowStart, FolderOnTheCommandLineIsToldAsUnreadable) {
    QString folder = QString::fromStdString(dir.file("prefs.vtr"));
    // The folder has the ending of a preferences file, so its name gives no hint and only the
    // attempt to read it tells the two apart.
    std::filesystem::create_directories(dir.file("prefs.vtr"));
    start({folder});
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("Unable to read %1.").arg(folder));
}

TEST_F(WindowStart, KeySetsAndMouseLookByClicks) {
    start();
    // A key the user has chosen outside the two key sets. It has to survive the changes of set
    // below, in the box and in the model alike.
    editKey("ComboBox1", QStringLiteral("UPARROW"));
    click("rb_csset");
    EXPECT_TRUE(find<QComboBox>("ComboBox45")->isEnabled());
    EXPECT_EQ(keyShown("ComboBox54"), QStringLiteral(";"));
    EXPECT_EQ(keyShown("ComboBox40"), QString());
    EXPECT_FALSE(find<QComboBox>("ComboBox40")->isEnabled());
    EXPECT_EQ(keyShown("ComboBox1"), QStringLiteral("UPARROW"));
    EXPECT_EQ(window->options().keyText("forward"), "UPARROW");
    // A key typed into a box of the first set is not kept: going back to the other set empties and
    // disables that box and restores "F9" in "ComboBox40", which the first set had emptied.
    editKey("ComboBox45", QStringLiteral("F3"));
    click("rb_hlset");
    EXPECT_EQ(keyShown("ComboBox45"), QString());
    EXPECT_FALSE(find<QComboBox>("ComboBox45")->isEnabled());
    EXPECT_EQ(keyShown("ComboBox40"), QStringLiteral("F9"));

    click("CheckBox1");
    EXPECT_TRUE(find<QWidget>("CheckBox6")->isEnabled());
    EXPECT_TRUE(find<QWidget>("CheckBox7")->isEnabled());
    // The tick is set while the box can be used. Turning "CheckBox1" back on disables the box but
    // must not clear the tick, so the choice is still there when it is enabled again.
    click("CheckBox7");
    click("CheckBox1");
    EXPECT_FALSE(find<QWidget>("CheckBox7")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("CheckBox7")->isChecked());

    click("CheckBox12");
    EXPECT_FALSE(find<QWidget>("Edit2")->isEnabled());
    // Disabling the field leaves its text in place.
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), QStringLiteral("32000"));
}

TEST_F(WindowStart, TypingStopsAtTheLimitButLoadedTextsShowWhole) {
    start();
    type("brightnes", QStringLiteral("12345"));
    // This box takes 3 characters from the user, so "45" is dropped. The limit applies to typing
    // and not to setText(), which is why the 5 characters set below show whole.
    EXPECT_EQ(find<QLineEdit>("brightnes")->text(), QStringLiteral("123"));
    EXPECT_EQ(window->options().text("brightnes"), "123");
    window->options().setText("brightnes", "54321");
    EXPECT_EQ(find<QLineEdit>("brightnes")->text(), QStringLiteral("54321"));
    showPageOf("brightnes");
    // Deleting works on a text that is over the limit and gives 4 characters. That is still more
    // than 3, so the "9" typed next is refused and the text stays "5432".
    QTest::keyClick(find<QLineEdit>("brightnes"), Qt::Key_Backspace);
    EXPECT_EQ(window->options().text("brightnes"), "5432");
    QTest::keyClicks(find<QLineEdit>("brightnes"), QStringLiteral("9"));
    EXPECT_EQ(window->options().text("brightnes"), "5432");
    type("downangle", QStringLiteral("123456"));
    EXPECT_EQ(window->options().text("downangle"), "123456");
    // An edit inside a text leaves the cursor where it was made, within the limit and over a
    // longer text the program set alike (the limit then comes down to the text).
    struct InsideCase {
        const char* name;
        const char* before;
        const char* after; // one deleted at 1, then a 9 typed there (if it still fits)
        int cursor;
    };
    // "1234" loses the "2" and takes the "9": "1934", with the cursor at 2. "5432" loses the "4"
    // and becomes "532", which already fills the limit of 3, so the "9" is refused and the cursor
    // stays at 1.
    for (const auto& c : {InsideCase{"downangle", "1234", "1934", 2},
                          InsideCase{"brightnes", "5432", "532", 1}}) {
        window->options().setText(c.name, c.before);
        auto* edited = find<QLineEdit>(c.name);
        showPageOf(c.name);
        edited->setFocus();
        edited->setCursorPosition(1);
        QTest::keyClick(edited, Qt::Key_Delete);
        QTest::keyClicks(edited, QStringLiteral("9"));
        EXPECT_EQ(edited->text(), QString::fromLatin1(c.after)) << c.before;
        EXPECT_EQ(edited->cursorPosition(), c.cursor) << c.before;
    }

    // A paste is cut to what the box may still take, also over a longer text the program set.
    auto* box = find<QLineEdit>("brightnes");
    showPageOf("brightnes");
    box->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("123456789"));
    struct PasteCase {
        const char* before;
        int from, length; // the selection pasted over
        const char* after;
    };
    // The room is the limit of 3 less what the selection leaves. "7" leaves room for 2, giving
    // "712". "54321" with 3 selected from position 1 keeps "51", so one character goes in between:
    // "511". With 2 selected from the start "321" remains, there is no room, and the selection is
    // still removed.
    for (const auto& c : {PasteCase{"", 0, 0, "123"}, PasteCase{"7", 1, 0, "712"},
                          PasteCase{"54321", 5, 0, "54321"}, PasteCase{"54321", 0, 2, "321"},
                          PasteCase{"54321", 0, 5, "123"}, PasteCase{"54321", 1, 3, "511"}}) {
        window->options().setText("brightnes", c.before);
        box->setSelection(c.from, c.length);
        // Without a selection the case is only a place to paste at, so the cursor is put there
        // explicitly.
        if (c.length == 0)
            box->setCursorPosition(c.from);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after)) << c.before << " " << c.from;
        EXPECT_EQ(window->options().text("brightnes"), c.after);
    }
    find<QComboBox>("ren_all")->setEditText(QStringLiteral("7"));
    EXPECT_EQ(window->options().text("ren_all"), "7");
}

TEST_F(WindowStart, AddBindAddAliasAndThePopUpMenu) {
    start();
    // Both buttons work with empty fields too: they add a line with empty quotes, and "a" is the
    // key the box for the bind shows at the start.
    click("bt_addbind");
    click("bt_addal");
    auto* memo = find<QPlainTextEdit>("m_aliases");
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("bind \"a\" \"\"\nalias \"\" \"\""));
    find<QComboBox>("ComboBox59")->setEditText(QStringLiteral("f"));
    type("e_addbind", QStringLiteral("+use"));
    type("e_alias", QStringLiteral("jd"));
    type("e_addal", QStringLiteral(" +jump; +duck;"));
    memo->selectAll(); // a selection neither moves nor replaces the new line
    click("bt_addbind");
    click("bt_addal");
    EXPECT_EQ(window->options().script(),
              (std::vector<std::string>{"bind \"a\" \"\"", "alias \"\" \"\"", "bind \"f\" \"+use\"",
                                        "alias \"jd\" \" +jump; +duck;\""}));
    // The lines went in through the document: the selection stays, and undo takes them back.
    EXPECT_TRUE(memo->textCursor().hasSelection());
    // Each added line is an undo step of its own, so one undo takes the script from 4 lines to 3.
    // The model has to follow undo and redo as it follows typing.
    memo->undo();
    EXPECT_EQ(window->options().script().size(), 3u);
    memo->redo();
    EXPECT_EQ(window->options().script().back(), "alias \"jd\" \" +jump; +duck;\"");

    auto* menu = memo->findChild<QMenu*>(QStringLiteral("CodePopUp"));
    ASSERT_NE(menu, nullptr);
    // The entries are used by position below: 0 clears, 1 copies and 2 pastes. A change of their
    // order has to be followed here and in the test of the line limit.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Clear"));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(0);
    // Moving with KeepAnchor selects the first 4 characters, "bind". The later setPosition(0)
    // without it drops the selection, so the paste inserts at the start instead of replacing:
    // "bind" before "bind" gives "bindbind".
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    menu->actions()[1]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bind"));
    cursor.setPosition(0);
    memo->setTextCursor(cursor);
    menu->actions()[2]->trigger();
    EXPECT_EQ(window->options().script()[0], "bindbind \"a\" \"\"");
    menu->actions()[0]->trigger();
    EXPECT_TRUE(window->options().script().empty());
    QApplication::clipboard()->clear();
    menu->actions()[2]->trigger();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(WindowStart, AboutPageLinksOpenTheirAddresses) {
    start();
    QTest::mouseClick(find<QWidget>("Label69"), Qt::LeftButton);
    QTest::mouseClick(find<QWidget>("Label78"), Qt::LeftButton);
    QTest::mouseClick(find<QWidget>("Image1"), Qt::LeftButton);
    // The addresses are collected in the order of the clicks. The count must be right before they
    // are read by index.
    ASSERT_EQ(shell.urls.size(), 3);
    EXPECT_TRUE(shell.urls[0].startsWith(QStringLiteral("https://")));
    EXPECT_EQ(shell.urls[2], q(config::kMakerSite));
    EXPECT_TRUE(
        find<QLabel>("Label69")->text().endsWith(QStringLiteral(" - all about console commands")));
}

// The pictures built into the program are those of data/, the logo smoothly made its label's
// size as a label scaling it would show it, pixel for pixel.
TEST_F(WindowStart, ThePicturesShownAreThoseOfTheDataFolder) {
    start();
    auto picture = [](const char* name) {
        return QImage(QStringLiteral(VETRANO_DATA_FILES "/") + QLatin1String(name));
    };
    // The pixels that differ, in 32-bit ARGB; every one when the sizes differ.
    auto differing = [](const QImage& shown, const QImage& file) {
        // Pictures of different sizes cannot be compared pixel by pixel, so the file's pixel count
        // is returned as the difference. The first factor is widened to 64 bits before the
        // multiplication, which also gives both returns the same type.
        if (shown.size() != file.size())
            return qint64(file.width()) * file.height();
        // Both are brought to one format first, so the comparison is about colour and transparency
        // and not about how each picture stores them.
        QImage a = shown.convertToFormat(QImage::Format_ARGB32);
        QImage b = file.convertToFormat(QImage::Format_ARGB32);
        qint64 count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    };
    auto* logo = find<QLabel>("Image2");
    EXPECT_EQ(differing(logo->pixmap().toImage(),
                        picture("logo.jpg").scaled(logo->size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation)),
              0);
    EXPECT_EQ(differing(find<QLabel>("Image1")->pixmap().toImage(), picture("corvane.jpg")), 0);
    QImage icon = picture("vetrano.png");
    // The icon is asked for at the picture's own size, so no scaling comes between the two.
    EXPECT_EQ(differing(window->windowIcon().pixmap(icon.size()).toImage(), icon), 0);
    // Drawn a band at a time, the logo paints the pixels a plain label with it paints, whole and
    // in a strip across two bands.
    QLabel plain;
    plain.setPixmap(logo->pixmap());
    plain.resize(logo->size());
    for (QRect part : {logo->rect(), QRect(30, 50, 300, 90)})
        EXPECT_EQ(differing(logo->grab(part).toImage(), plain.grab(part).toImage()), 0);
}

// The window's icon, unpacked as it is asked for, answers as an icon of its picture does: its
// sizes, and its pixmaps whole, smaller and for the other modes.
TEST_F(WindowStart, TheWindowIconAnswersAsAnIconOfItsPicture) {
    start();
    QIcon shown = window->windowIcon();
    // The picture as the program kept it before it was packed: its pixels, not premultiplied,
    // and no colour space of the file's.
    QImage file(QStringLiteral(VETRANO_DATA_FILES "/vetrano.png"));
    file.setColorSpace(QColorSpace());
    QIcon plain(QPixmap::fromImage(file.convertToFormat(QImage::Format_ARGB32),
                                   Qt::NoFormatConversion));
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown.availableSizes(), plain.availableSizes());
    EXPECT_EQ(shown.availableSizes(QIcon::Disabled), plain.availableSizes(QIcon::Disabled));
    // Square and oblong sizes, small and large, since an icon fits its picture into the size asked
    // for: actualSize() tells what comes out, and the pixmaps must agree with it in each mode.
    for (QSize size : {QSize(16, 16), QSize(48, 32), QSize(256, 256), QSize(300, 300)}) {
        EXPECT_EQ(shown.actualSize(size), plain.actualSize(size)) << size.width();
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            QImage a = shown.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
            QImage b = plain.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(a, b) << size.width() << "x" << size.height() << " mode " << mode;
        }
    }
}

// Each band of the packed logo unpacks to the logo's own rows, byte for byte, the last band to
// the rows left; no band past them.
TEST(Pictures, TheLogoPackedByBandsUnpacksToItsRows) {
    const app::PackedPicture& packed = app::kLogoBands;
    const app::EmbeddedPicture& logo = app::kLogoPicture;
    // The layouts must agree first, because the row offsets below are worked out from the unpacked
    // logo's width and bytes per line.
    ASSERT_EQ(packed.width, logo.width);
    ASSERT_EQ(packed.height, logo.height);
    ASSERT_EQ(packed.bytesPerLine, logo.bytesPerLine);
    ASSERT_GT(packed.height % packed.bandRows, 0); // a short last band is unpacked too
    // The division rounds up so that a short last band counts too. With 100 rows in bands of 30,
    // for instance, it is 129 / 30 = 4, and the fourth band holds 100 - 90 = 10 rows.
    EXPECT_EQ(packed.bandCount, (packed.height + packed.bandRows - 1) / packed.bandRows);
    for (int band = 0; band < packed.bandCount; ++band) {
        QImage rows = app::unpackedBand(packed, band);
        int first = band * packed.bandRows;
        ASSERT_EQ(rows.height(), std::min(packed.bandRows, packed.height - first)) << band;
        ASSERT_EQ(rows.width(), logo.width);
        ASSERT_EQ(rows.format(), QImage::Format_RGB888);
        // Rows are compared one at a time and only over their 3 bytes a pixel, since a QImage may
        // pad its lines and the padding means nothing. The offset is worked out in size_t so that
        // a large picture cannot overflow an int.
        for (int y = 0; y < rows.height(); ++y)
            ASSERT_EQ(std::memcmp(rows.constScanLine(y),
                                  logo.pixels + std::size_t(first + y) * logo.bytesPerLine,
                                  std::size_t(logo.width) * 3),
                      0)
                << "band " << band << " row " << y;
    }
    EXPECT_TRUE(app::unpackedBand(packed, packed.bandCount).isNull());
    EXPECT_TRUE(app::unpackedBand(packed, -1).isNull());
}

} // namespace

namespace {

TEST_F(WindowStart, SaveDialogsRefuseAFolderThatDoesNotExist) {
    start();
    // Saving a config is possible only once one has been made, so this click has to come before
    // "Button4".
    click("Button3");
    click("Button4"); // cancelled
    click("Button6"); // cancelled
    ASSERT_EQ(dialogs.requests.size(), 2u);
    for (const auto& request : dialogs.requests) {
        EXPECT_TRUE(request.pathMustExist);
        // The refusal names the folder and not the file. The folder "game" in the last check
        // exists, so the same file name is accepted there.
        EXPECT_EQ(app::saveRefusal(request, qs(dir.file("gone/autoexec.cfg"))),
                  QStringLiteral("The folder %1 does not exist").arg(qs(dir.file("gone"))));
        EXPECT_TRUE(app::saveRefusal(request, qs(dir.file("game/autoexec.cfg"))).isEmpty());
    }
}

} // namespace

namespace {

TEST_F(WindowStart, KeyboardPageFocusFollowsTheEyeAndCtrlTabMovesBetweenPages) {
    start();
    window->pages()->showPage(QStringLiteral("TabSheet2"));
    auto* first = find<QComboBox>("ComboBox1");
    first->setFocus();
    // Down the first column of key boxes, never into the "Defaults" buttons first.
    QStringList visited;
    QWidget* page = find<QWidget>("TabSheet2");
    // The focus chain is a ring through the whole window, so the walk ends when it is back at its
    // start. It begins at the line edit, the part of an editable combo box that is typed into.
    for (QWidget* at = first->lineEdit()->nextInFocusChain(); at != first->lineEdit();
         at = at->nextInFocusChain()) {
        // Passes over widgets that Tab does not stop at and those outside this page, which are in
        // the same ring.
        if (!(at->focusPolicy() & Qt::TabFocus) || !page->isAncestorOf(at))
            continue;
        QWidget* named = at;
        // The line edit inside a combo box is counted under the name of its box. Box and line edit
        // can follow each other in the chain, so a name equal to the last one is not added again.
        if (auto* box = qobject_cast<QComboBox*>(at->parentWidget()))
            named = box;
        if (visited.isEmpty() || visited.back() != named->objectName())
            visited << named->objectName();
    }
    visited.removeAll(QStringLiteral("ComboBox1")); // back where the walk began
    EXPECT_EQ(visited.mid(0, 3),
              (QStringList{QStringLiteral("ComboBox2"), QStringLiteral("ComboBox3"),
                           QStringLiteral("ComboBox4")}));
    int defaults = static_cast<int>(visited.indexOf(QStringLiteral("rb_csset")));
    // The last of the key boxes in the order of visits, found by name. The button for the key set
    // has to come after it, and so after all the others.
    int lastKey =
        static_cast<int>(visited.lastIndexOf(QRegularExpression(QStringLiteral("^ComboBox\\d+$"))));
    EXPECT_GT(defaults, lastKey) << visited.join(QLatin1Char(' ')).toStdString();

    // Ctrl+Tab and Ctrl+Shift+Tab, however the platform reports the latter.
    window->pages()->setCurrentIndex(0);
    QWidget* focus = find<QWidget>("TabSheet6Tab");
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->pages()->currentIndex(), 1);
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    // Shift+Tab can arrive as Backtab or as Tab with Shift held, and both must go back. From page
    // 0 that leads round to the last page.
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->pages()->currentIndex(), window->pages()->count() - 1);
}

// Keyboard focus on the page left goes to the page shown: the first control there that takes
// Tab, and on coming back the control that had it; pages not shown keep their controls hidden.
TEST_F(WindowStart, KeyboardFocusFollowsThePageShown) {
    start();
    auto* pages = window->pages();
    window->pages()->showPage(QStringLiteral("TabSheet2"));
    QWidget* keys = find<QWidget>("TabSheet2");
    auto* first = find<QComboBox>("ComboBox1");
    first->setFocus();
    // The focus may rest on the combo box or on the line edit inside it, so either is accepted.
    // The widget that has it is kept, and coming back must return to that very one.
    ASSERT_TRUE(first->isAncestorOf(window->focusWidget()) || window->focusWidget() == first);
    QWidget* had = window->focusWidget();
    int back = pages->currentIndex();
    // Any page other than the one being left will do; page 2 is used when the key page is itself
    // page 1.
    int other = back == 1 ? 2 : 1;
    pages->setCurrentIndex(other);
    QWidget* shown = pages->page(other);
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_TRUE(shown->isAncestorOf(window->focusWidget()))
        << window->focusWidget()->objectName().toStdString();
    EXPECT_TRUE(window->focusWidget()->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(keys->isVisible());
    EXPECT_TRUE(shown->isVisible());
    pages->setCurrentIndex(back);
    EXPECT_EQ(window->focusWidget(), had);
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_EQ(pages->page(i)->isVisible(), i == back) << i;
    EXPECT_EQ(pages->page(back)->geometry(), pages->page(back)->parentWidget()->rect());
}

} // namespace

namespace {

TEST_F(WindowStart, ConfigViewerIsCentredAndCtrlHomeEndMoveThroughIt) {
    start();
    click("Button3");
    click("Button2");
    auto* viewer = window->configViewer();
    // Lets the viewer take its final position before the two frames are compared.
    QCoreApplication::processEvents();
    QPoint offset = viewer->frameGeometry().center() - window->frameGeometry().center();
    // Within the frame's border (which the offscreen platform places differently), never a
    // title bar's height off.
    EXPECT_LE(std::abs(offset.x()), 4);
    EXPECT_LE(std::abs(offset.y()), 4);
    auto* memo = viewer->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(memo->textCursor().atEnd());
    EXPECT_TRUE(memo->viewport()->rect().contains(memo->cursorRect()));
    // A value above 0 shows that the text is longer than the box. Otherwise the check for 0 after
    // Ctrl+Home would hold without any scrolling.
    EXPECT_GT(memo->verticalScrollBar()->value(), 0);
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(memo->textCursor().atStart());
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
}

} // namespace

namespace {

TEST_F(WindowStart, EditsOfTheScriptBoxReachTheModelLineByLine) {
    start();
    showPageOf("m_aliases");
    auto* memo = find<QPlainTextEdit>("m_aliases");
    memo->setFocus();
    // Compares the model's script with the box's text split anew. The edits below are made one
    // after another on the same text, so a line missed by one of them also shows in the steps that
    // follow.
    auto same = [&](const char* step) {
        EXPECT_EQ(window->options().script(), app::linesOf(memo->toPlainText())) << step;
    };
    QTest::keyClicks(memo, QStringLiteral("bind a b"));
    same("typed");
    QTest::keyClick(memo, Qt::Key_Return);
    same("a break at the end");
    QTest::keyClicks(memo, QStringLiteral("say hi"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return);
    same("two breaks");
    QApplication::clipboard()->setText(QStringLiteral("one\ntwo\n\nthree"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    same("a paste of lines");
    memo->moveCursor(QTextCursor::Start);
    // Selects from the start of the first line to the start of the second, so the deletion takes
    // the line break as well and removes a whole line.
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    same("a line deleted");
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClick(memo, Qt::Key_Delete); // joins two lines
    same("lines joined");
    memo->undo();
    same("undo");
    // The other direction: the line is added to the model and the box has to show it. The edits
    // after it check that the two still agree on the line numbers.
    window->options().appendScriptLine("alias x y");
    same("appended by the program");
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Backspace);
    same("backspace at the end");
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    same("all deleted");
    EXPECT_TRUE(window->options().script().empty());
}

TEST_F(WindowStart, TheScriptBoxTakesNoMoreLinesThanAPreferencesFileReadsBack) {
    start();
    showPageOf("m_aliases");
    auto* memo = find<QPlainTextEdit>("m_aliases");
    memo->setFocus();
    // Two lines below the limit, so that the steps below can reach it exactly.
    window->options().setScript(std::vector<std::string>(99998, "x"));
    const QString refusal =
        QStringLiteral("This edit of the user script would give 100001 script lines, more than "
                       "the 100000 that a file of this program can be read back with: nothing "
                       "was changed.");
    // Checks one refused edit: a single message, and the same number of lines in the model and in
    // the box. The messages are cleared so that the next refusal is counted by itself.
    auto unchanged = [&](const char* step, std::size_t lines) {
        EXPECT_EQ(dialogs.errors, std::vector<QString>{refusal}) << step;
        dialogs.errors.clear();
        EXPECT_EQ(window->options().script().size(), lines) << step;
        EXPECT_EQ(memo->document()->blockCount(), static_cast<int>(lines)) << step;
    };
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    // A paste, the menu's Paste and a typed break, each one line too many.
    QApplication::clipboard()->setText(QStringLiteral("a\nb"));
    // Pasted at the end of the last "x", the two pasted lines add one: "xa" and "b" make 99,999.
    // The typed break makes 100,000, and the "y" goes into that last line without adding another.
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("y"));
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(window->options().script().size(), 100000u);
    // The same paste would now give 100,001 lines and is refused whole; not even the "a" may join
    // the last line, which is still "y" further down.
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    unchanged("a paste", 100000);
    memo->findChild<QMenu*>(QStringLiteral("CodePopUp"))->actions()[2]->trigger();
    unchanged("the menu's Paste", 100000);
    QTest::keyClick(memo, Qt::Key_Return);
    unchanged("a typed break", 100000);
    EXPECT_EQ(window->options().script().back(), "y");
    // In place of lines, as many go in.
    memo->selectAll();
    // What counts is the size of the result and not of the paste: with all 100,000 lines selected,
    // the two pasted ones are the whole script.
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(window->options().script(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(WindowStart, AddToListTakesNoMoreLinesThanAPreferencesFileReadsBack) {
    start();
    auto* memo = find<QPlainTextEdit>("m_aliases");
    const QString refusal =
        QStringLiteral("This edit of the user script would give 100001 script lines, more than "
                       "the 100000 that a file of this program can be read back with: nothing "
                       "was changed.");
    // Beside "Bind" and beside "Alias": the line that fills the script goes in, the next not.
    for (const char* button : {"bt_addbind", "bt_addal"}) {
        // The script is set back to one line below the limit for each button, so the first click
        // is accepted and the second refused in both rounds.
        window->options().setScript(std::vector<std::string>(99999, "x"));
        click(button);
        EXPECT_TRUE(dialogs.errors.empty()) << button;
        EXPECT_EQ(window->options().script().size(), 100000u) << button;
        // The added line differs from "x", so finding it again after the refused click shows that
        // nothing was put after it or in its place.
        std::string last = window->options().script().back();
        EXPECT_NE(last, "x") << button;
        click(button);
        EXPECT_EQ(dialogs.errors, std::vector<QString>{refusal}) << button;
        dialogs.errors.clear();
        EXPECT_EQ(window->options().script().size(), 100000u) << button;
        EXPECT_EQ(window->options().script().back(), last) << button;
        EXPECT_EQ(memo->document()->blockCount(), 100000) << button;
    }
}

} // namespace

TEST(PageControlSteps, APageIsBuiltAStepAtATimeOrWholeWhenShown) {
    std::vector<std::string> done;
    app::PageControl pages;
    // Makes the builder of one page: when called it notes that the content was made and returns
    // the widget with two further steps. The record is shared by reference and declared before the
    // pages, so it outlives the steps that write to it.
    auto page = [&](const char* name) {
        return [&done, name]() -> app::PageControl::BuiltPage {
            done.push_back(std::string(name) + " content");
            return {new QWidget,
                    {[&done, name] { done.push_back(std::string(name) + " 1"); },
                     [&done, name] { done.push_back(std::string(name) + " 2"); }}};
        };
    };
    pages.addPage(QStringLiteral("A"), QStringLiteral("A"), page("A"));
    pages.addPage(QStringLiteral("B"), QStringLiteral("B"), page("B"));
    std::vector<int> built;
    QObject::connect(&pages, &app::PageControl::pageBuilt, &pages,
                     [&built](int index) { built.push_back(index); });
    // Idle time takes one step at a time, in order.
    EXPECT_TRUE(pages.buildNext());
    // The first call made the content of page A and this one ran its first step. The second step
    // is still to come, so the page does not count as built and nothing has been signalled.
    EXPECT_TRUE(pages.buildNext());
    EXPECT_FALSE(pages.isBuilt(0));
    EXPECT_EQ(done, (std::vector<std::string>{"A content", "A 1"}));
    EXPECT_TRUE(built.empty());
    // A page asked for at once is finished at once, each step once, and told once.
    pages.setCurrentIndex(0);
    // Page B has not been begun by idle time, so showing it runs its content and both steps in one
    // go. Page A needed only its "A 2", and what it had already done is not repeated.
    pages.setCurrentIndex(1);
    EXPECT_TRUE(pages.isBuilt(0) && pages.isBuilt(1));
    EXPECT_EQ(done,
              (std::vector<std::string>{"A content", "A 1", "A 2", "B content", "B 1", "B 2"}));
    EXPECT_EQ(built, (std::vector<int>{0, 1}));
    // With both pages finished there is nothing left to do: buildNext() says so by returning
    // false, and the signal is not sent a second time.
    pages.buildAll();
    EXPECT_FALSE(pages.buildNext());
    EXPECT_EQ(built.size(), 2u);
}
