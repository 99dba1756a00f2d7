// SPDX-License-Identifier: GPL-3.0-or-later
// Controls as a player uses them: key boxes that show their whole key name, Enter on a button.
#include "window_fixture.h"

#include "app/pages/key_box.h"
#include "app/support/caption.h"
#include "app/support/help_text.h"
#include "app/support/wrapped_label.h"
#include "app/windows/folder_picker.h"
#include "options/catalogue.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QFont>
#include <QWheelEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include <functional>

using namespace vetrano;

namespace {

class Controls : public test::WindowTest {};

// The index of the key a key box is bound to.
int keyOf(const char* control) {
    const auto keys = options::keySpecs();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].control == control)
            return static_cast<int>(k);
    }
    return -1;
}

TEST_F(Controls, AKeyBoxShowsItsWholeKeyNameOrCutsItInTheMiddleWithTheWholeNameInTheHint) {
    const QStringList names = {QStringLiteral("MWHEELDOWN"), QStringLiteral("KP_PGDN"),
                               QStringLiteral("BACKSPACE"), QStringLiteral("KP_RIGHTARROW"),
                               QStringLiteral("A_KEY_NAME_OF_MY_OWN_THAT_NO_BOX_HOLDS")};
    dir.write("data/my_binds.txt", names.join(QStringLiteral("\r\n")).toStdString() + "\r\n");
    start();
    int cut = 0;
    for (const auto& key : options::keySpecs()) {
        auto* box = find<QComboBox>(std::string(key.control).c_str());
        showPageOf(std::string(key.control).c_str());
        app::keyLine(box); // the box as typed in: with its line
        for (const QString& name : names) {
            box->setEditText(name);
            QString shown = app::shownKeyName(box);
            EXPECT_EQ(box->toolTip(), name);
            EXPECT_LE(box->lineEdit()->fontMetrics().horizontalAdvance(shown),
                      box->lineEdit()->width());
            if (shown == name)
                continue;
            ++cut;
            // Cut in the middle: both ends of the name show.
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith(name.left(2))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(name.right(2))) << shown.toStdString();
        }
        box->setEditText(QString());
    }
    EXPECT_GE(cut, 58); // the name no box holds, at least
    // Being typed in, the box shows the name whole.
    auto* box = find<QComboBox>("ComboBox59");
    showPageOf("ComboBox59");
    box->setEditText(names.back());
    EXPECT_NE(app::shownKeyName(box), names.back());
    QApplication::setActiveWindow(window.get());
    box->lineEdit()->setFocus();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    EXPECT_EQ(app::shownKeyName(box), names.back());
}

TEST_F(Controls, KeyBoxesAreSizedForSixCharactersAndDropDownAndCompleteTheKeyNames) {
    const QStringList names = {QStringLiteral("MWHEELDOWN"), QStringLiteral("KP_RIGHTARROW"),
                               QStringLiteral("A_KEY_NAME_LONGER_THAN_ANY_BOX")};
    dir.write("data/my_binds.txt", names.join(QStringLiteral("\r\n")).toStdString() + "\r\n");
    start();
    auto* box = find<QComboBox>("ComboBox1");
    showPageOf("ComboBox1");
    // The size of a box adjusted to six characters and an icon, whatever the names.
    QComboBox plain(box->parentWidget());
    plain.setLineEdit(new QLineEdit(&plain));
    plain.setModel(box->model());
    plain.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plain.setMinimumContentsLength(6);
    EXPECT_EQ(box->sizeHint(), plain.sizeHint());
    EXPECT_EQ(box->minimumSizeHint(), plain.minimumSizeHint());
    // One completer serves every key box, from its first use on.
    app::keyLine(box);
    EXPECT_NE(box->completer(), nullptr);
    EXPECT_EQ(box->completer(), app::keyLine(find<QComboBox>("ComboBox2"))->completer());
    box->showPopup();
    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->model()->rowCount(), names.size());
    box->hidePopup();
    QApplication::setActiveWindow(window.get());
    box->lineEdit()->setFocus();
    box->setEditText(QString());
    QTest::keyClicks(box->lineEdit(), QStringLiteral("kp_r"));
    EXPECT_EQ(box->currentText().compare(names[1], Qt::CaseInsensitive), 0)
        << box->currentText().toStdString();
}

// A key box gets its list when it first needs it: when it drops down (above), takes the focus,
// or gets a key or the wheel, which then move through the list as in any box.
TEST_F(Controls, AKeyBoxGetsItsListWhenItTakesTheFocusOrAKeyOrTheWheel) {
    const QStringList names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    dir.write("data/my_binds.txt", names.join(QStringLiteral("\r\n")).toStdString() + "\r\n");
    start();
    showPageOf("ComboBox1");
    QApplication::setActiveWindow(window.get());
    struct Use {
        const char* box;
        std::function<void(QComboBox*)> use;
        bool moves;
    };
    const Use uses[] = {
        {"ComboBox1", [](QComboBox* box) { box->setFocus(); }, false},
        {"ComboBox2", [](QComboBox* box) { QTest::keyClick(box, Qt::Key_Down); }, true},
        {"ComboBox3",
         [](QComboBox* box) {
             QPoint middle = box->rect().center();
             QWheelEvent wheel(middle, box->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(box, &wheel);
         },
         true},
    };
    // Until then a box holds no list and no item model of its own.
    for (const Use& u : uses) {
        EXPECT_EQ(find<QComboBox>(u.box)->count(), 0);
        EXPECT_TRUE(find<QComboBox>(u.box)->findChildren<QAbstractItemModel*>().isEmpty());
    }
    for (const Use& u : uses) {
        SCOPED_TRACE(u.box);
        auto* box = find<QComboBox>(u.box);
        window->options().setKeyText(keyOf(u.box), "A");
        EXPECT_EQ(app::keyName(box), QStringLiteral("A"));
        u.use(box);
        EXPECT_EQ(box->count(), names.size());
        if (u.moves)
            EXPECT_TRUE(names.contains(box->currentText()) && box->currentText() != names[0])
                << box->currentText().toStdString();
        else
            EXPECT_EQ(box->currentText(), QStringLiteral("A"));
        // What the box shows from its first use on is the key's.
        EXPECT_EQ(window->options().keyText(keyOf(u.box)), box->currentText().toStdString());
        box->setEditText(QStringLiteral("C"));
        EXPECT_EQ(window->options().keyText(keyOf(u.box)), "C");
    }
}

// Each pair of radio buttons writes its option when either is clicked or reached with an arrow
// key, and shows the option the model holds.
TEST_F(Controls, EveryRadioPairWritesItsOptionFromAClickOrAnArrowAndShowsTheModel) {
    start();
    QApplication::setActiveWindow(window.get());
    int pairs = 0;
    for (const auto& entry : options::optionSpecs()) {
        if (entry.kind != options::Kind::TwoState)
            continue;
        SCOPED_TRACE(entry.id);
        ++pairs;
        const int i = options::findOption(entry.id);
        const std::string onName(entry.control), offName(entry.offControl);
        auto* on = find<QRadioButton>(onName.c_str());
        auto* off = find<QRadioButton>(offName.c_str());
        if (!window->options().isEnabled(i))
            continue; // a pair the model keeps disabled takes no clicks
        click(offName.c_str());
        EXPECT_FALSE(window->options().isOn(i));
        EXPECT_TRUE(off->isChecked());
        click(onName.c_str());
        EXPECT_TRUE(window->options().isOn(i));
        EXPECT_FALSE(off->isChecked());
        on->setFocus();
        QTest::keyClick(on, Qt::Key_Down);
        EXPECT_TRUE(off->isChecked());
        EXPECT_FALSE(window->options().isOn(i));
        window->options().setOn(i, true);
        EXPECT_TRUE(on->isChecked());
        EXPECT_FALSE(off->isChecked());
    }
    EXPECT_GE(pairs, 10);
}

// An editable choice box is made without its drop-down list, which it makes when it first drops
// down: it looks, drops down, lists and takes typing as a box made editable by setEditable.
TEST_F(Controls, AnEditableChoiceBoxMakesItsListWhenItDropsDownAndIsAsABoxMadeEditable) {
    start();
    showPageOf("ren_all");
    QApplication::setActiveWindow(window.get());
    auto* box = find<QComboBox>("ren_all");
    ASSERT_TRUE(box->isEditable());
    EXPECT_TRUE(box->findChildren<QAbstractItemView*>().isEmpty()); // no list yet
    auto* plain = new QComboBox(box->parentWidget());
    plain->setEditable(true);
    plain->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i < box->count(); ++i)
        plain->addItem(box->itemText(i));
    plain->setGeometry(box->geometry().translated(0, box->height() + 4));
    plain->show();
    plain->setEditText(box->currentText());
    QLineEdit* line = box->lineEdit();
    QLineEdit* plainLine = plain->lineEdit();
    EXPECT_EQ(line->hasFrame(), plainLine->hasFrame());
    EXPECT_EQ(line->palette(), plainLine->palette());
    EXPECT_EQ(line->testAttribute(Qt::WA_SetPalette), plainLine->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(line->contextMenuPolicy(), plainLine->contextMenuPolicy());
    EXPECT_EQ(line->focusProxy(), box);
    EXPECT_EQ(line->geometry(), plainLine->geometry());
    ASSERT_NE(line->completer(), nullptr);
    EXPECT_EQ(line->completer()->completionMode(), plainLine->completer()->completionMode());
    EXPECT_EQ(line->completer()->caseSensitivity(), plainLine->completer()->caseSensitivity());
    EXPECT_TRUE(box->grab().toImage() == plain->grab().toImage());

    // Each dropped down in turn: the popup shown last is the active one.
    auto dropDown = [](QComboBox* b) {
        b->showPopup();
        EXPECT_TRUE(b->view()->isVisible());
        QImage shown = b->view()->window()->grab().toImage();
        b->hidePopup();
        return shown;
    };
    EXPECT_TRUE(dropDown(box) == dropDown(plain));
    QAbstractItemView* list = box->view();
    QAbstractItemView* plainList = plain->view();
    EXPECT_STREQ(list->itemDelegate()->metaObject()->className(),
                 plainList->itemDelegate()->metaObject()->className());
    EXPECT_EQ(list->verticalScrollBarPolicy(), plainList->verticalScrollBarPolicy());
    EXPECT_EQ(list->horizontalScrollBarPolicy(), plainList->horizontalScrollBarPolicy());
    EXPECT_EQ(list->hasMouseTracking(), plainList->hasMouseTracking());
    EXPECT_EQ(list->model()->rowCount(), plainList->model()->rowCount());
    EXPECT_EQ(list->window()->size(), plainList->window()->size());

    // Typed in, it writes the option as before.
    box->setFocus();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("2"));
    EXPECT_EQ(box->currentText(), QStringLiteral("2"));
    EXPECT_EQ(window->options().text(options::findOption("ren_all")), "2");
    delete plain;
}

// A key box makes its line when it is first used, and looks the same before: pixel for pixel as a
// box that has its line, with any name, cut or whole, enabled or not; and it hints and shows the
// same name.
TEST_F(Controls, AKeyBoxLooksTheSameBeforeItsLineIsMade) {
    start();
    showPageOf("ComboBox1");
    QApplication::setActiveWindow(window.get());
    auto* fresh = find<QComboBox>("ComboBox2");
    auto* made = find<QComboBox>("ComboBox3");
    ASSERT_EQ(fresh->lineEdit(), nullptr); // no line before its first use
    ASSERT_NE(app::keyLine(made), nullptr);
    EXPECT_EQ(fresh->sizeHint(), made->sizeHint());
    QStringList names = {QString(), QStringLiteral("w"), QStringLiteral("MOUSE1"),
                         QStringLiteral("KP_RIGHTARROW"), QString::fromUtf8("ПРОБЕЛ"),
                         QStringLiteral("a b "), QStringLiteral("x\ty"),
                         QStringLiteral("A_KEY_NAME_OF_MY_OWN_THAT_NO_BOX_HOLDS")};
    // Every length about the last one that shows whole.
    for (int n = 1; n <= 16; ++n)
        names << QString(n, QLatin1Char('W'));
    int cut = 0;
    for (bool enabled : {true, false}) {
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            window->options().setKeyText(keyOf("ComboBox2"), name.toStdString());
            window->options().setKeyText(keyOf("ComboBox3"), name.toStdString());
            fresh->setEnabled(enabled);
            made->setEnabled(enabled);
            EXPECT_EQ(app::keyName(fresh), name);
            EXPECT_EQ(app::keyName(made), name);
            EXPECT_EQ(fresh->toolTip(), made->toolTip());
            EXPECT_EQ(app::shownKeyName(fresh), app::shownKeyName(made));
            cut += app::shownKeyName(fresh) != name;
            made->resize(fresh->size()); // the rows of a column differ by a pixel
            EXPECT_TRUE(fresh->grab().toImage() == made->grab().toImage());
        }
    }
    EXPECT_GE(cut, 4);
    EXPECT_EQ(made->toolTip(), names.back()); // the hint follows the name the model gives
    EXPECT_EQ(fresh->lineEdit(), nullptr);
}

// A screen reader hears a key box before its line is made as it hears one with its line: its key
// name as its name and value, the same role and state; hearing it makes no line, and once the
// box is used it is heard as any box with a line.
TEST_F(Controls, AScreenReaderHearsAKeyBoxBeforeItsLineIsMadeAsAfter) {
    start();
    showPageOf("ComboBox1");
    auto* fresh = find<QComboBox>("ComboBox2");
    auto* made = find<QComboBox>("ComboBox3");
    ASSERT_NE(app::keyLine(made), nullptr);
    const QAccessible::Text texts[] = {QAccessible::Name, QAccessible::Value,
                                       QAccessible::Description, QAccessible::Accelerator};
    auto heardAlike = [&](const QString& name) {
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(fresh);
        QAccessibleInterface* with = QAccessible::queryAccessibleInterface(made);
        ASSERT_TRUE(before && with);
        EXPECT_EQ(before->text(QAccessible::Value).toStdString(), name.toStdString());
        for (QAccessible::Text t : texts)
            EXPECT_EQ(before->text(t).toStdString(), with->text(t).toStdString()) << t;
        EXPECT_EQ(before->role(), with->role());
        EXPECT_EQ(before->state().editable, with->state().editable);
        EXPECT_EQ(before->state().expandable, with->state().expandable);
        EXPECT_EQ(before->state().expanded, with->state().expanded);
        EXPECT_EQ(before->actionInterface() != nullptr, with->actionInterface() != nullptr);
    };
    for (const QString& name : {QStringLiteral("MOUSE1"), QStringLiteral("KP_RIGHTARROW"),
                                QStringLiteral("A_KEY_NAME_OF_MY_OWN_THAT_NO_BOX_HOLDS"),
                                QString()}) {
        SCOPED_TRACE(name.toStdString());
        window->options().setKeyText(keyOf("ComboBox2"), name.toStdString());
        window->options().setKeyText(keyOf("ComboBox3"), name.toStdString());
        heardAlike(name);
    }
    EXPECT_EQ(fresh->lineEdit(), nullptr);
    window->options().setKeyText(keyOf("ComboBox2"), "SPACE");
    window->options().setKeyText(keyOf("ComboBox3"), "SPACE");
    // Used, the box is heard through its line as any box with one.
    ASSERT_NE(app::keyLine(fresh), nullptr);
    QCoreApplication::processEvents();
    heardAlike(QStringLiteral("SPACE"));
    QAccessibleInterface* used = QAccessible::queryAccessibleInterface(fresh);
    EXPECT_EQ(used->childCount(), QAccessible::queryAccessibleInterface(made)->childCount());
    EXPECT_EQ(used->focusChild(), QAccessible::queryAccessibleInterface(fresh->lineEdit()));
}

// Each first use of a key box does what it does to a box that has its line already: the same
// focus, text, caret and selection, the same list, the same drop-down; the line stands right
// after its box in the focus chain, and typing goes on in it.
TEST_F(Controls, AKeyBoxMakesItsLineAtItsFirstUseAndTheUseGoesOnAsInABoxThatHasIt) {
    const QStringList list = {QStringLiteral("MOUSE1"), QStringLiteral("MOUSE2"),
                              QStringLiteral("SPACE")};
    dir.write("data/my_binds.txt", list.join(QStringLiteral("\r\n")).toStdString() + "\r\n");
    // A click where the widget under the point takes it, as the window delivers it.
    auto clickAt = [](QComboBox* box, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* under = box->childAt(at);
        QWidget* target = under ? under : box;
        QTest::mouseClick(target, button, {}, target->mapFrom(box, at));
    };
    auto field = [](QComboBox* box) { return QPoint(6, box->height() / 2); };
    auto arrow = [](QComboBox* box) { return QPoint(box->width() - 6, box->height() / 2); };
    // The key box `step` rows below in the same column.
    auto below = [this](QComboBox* box, int step) {
        int key = keyOf(box->objectName().toLatin1().constData());
        return find<QComboBox>(("ComboBox" + std::to_string(key + 1 + step)).c_str());
    };
    struct Use {
        const char* name;
        std::function<void(QComboBox*)> use;
    };
    const Use uses[] = {
        {"Tab from the box above",
         [&](QComboBox* box) {
             below(box, -1)->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         }},
        {"Shift+Tab from the box below",
         [&](QComboBox* box) {
             below(box, 1)->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"a click in the field", [&](QComboBox* box) { clickAt(box, field(box)); }},
        {"a click in the field and typing",
         [&](QComboBox* box) {
             clickAt(box, field(box) + QPoint(box->width() / 4, 0));
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
         }},
        {"a click on the arrow", [&](QComboBox* box) { clickAt(box, arrow(box)); }},
        {"the wheel",
         [&](QComboBox* box) {
             QPoint middle = box->rect().center();
             QWheelEvent wheel(middle, box->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(box, &wheel);
         }},
    };
    for (const Use& u : uses) {
        SCOPED_TRACE(u.name);
        start();
        showPageOf("ComboBox1");
        QApplication::setActiveWindow(window.get());
        struct Seen {
            QString text, selected, tip, model;
            int caret, count;
            bool focus, dropped, chained;
        };
        auto seen = [this](QComboBox* box, const char* control) {
            QLineEdit* line = box->lineEdit();
            Seen s{line ? line->text() : QString(),
                   line ? line->selectedText() : QString(),
                   box->toolTip(),
                   QString::fromStdString(window->options().keyText(keyOf(control))),
                   line ? line->cursorPosition() : -1,
                   box->count(),
                   box->hasFocus(),
                   box->view()->isVisible(),
                   box->nextInFocusChain() == line};
            box->hidePopup();
            return s;
        };
        // The same names in two boxes of a column, the second given its line first.
        for (const char* control : {"ComboBox3", "ComboBox7"})
            window->options().setKeyText(keyOf(control), "MOUSE1");
        auto* fresh = find<QComboBox>("ComboBox3");
        auto* made = find<QComboBox>("ComboBox7");
        ASSERT_EQ(fresh->lineEdit(), nullptr);
        app::keyLine(made);
        u.use(made);
        Seen before = seen(made, "ComboBox7");
        made->clearFocus();
        u.use(fresh);
        ASSERT_NE(fresh->lineEdit(), nullptr);
        Seen now = seen(fresh, "ComboBox3");
        EXPECT_EQ(now.text, before.text);
        EXPECT_EQ(now.selected, before.selected);
        EXPECT_EQ(now.tip, before.tip);
        EXPECT_EQ(now.model, before.model);
        EXPECT_EQ(now.caret, before.caret);
        EXPECT_EQ(now.count, list.size());
        EXPECT_EQ(now.count, before.count);
        EXPECT_EQ(now.focus, before.focus);
        EXPECT_EQ(now.dropped, before.dropped);
        EXPECT_TRUE(now.chained);
        EXPECT_TRUE(before.chained);
    }
}

TEST_F(Controls, EnterOnAFocusedPushButtonPressesIt) {
    start();
    showPageOf("Button3");
    QApplication::setActiveWindow(window.get());
    auto* make = find<QPushButton>("Button3");
    make->setFocus();
    QTest::keyClick(make, Qt::Key_Return);
    ASSERT_EQ(dialogs.questions.size(), 1u); // "Make config" asks about the scripts
    QTest::keyClick(make, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialogs.questions.size(), 2u);
    // Enter in a text box presses no button.
    auto* author = find<QLineEdit>("Edit1");
    author->setFocus();
    QTest::keyClick(author, Qt::Key_Return);
    EXPECT_EQ(dialogs.questions.size(), 2u);

    // In the picker too: Enter on "Cancel" closes it.
    click("Button5");
    auto* picker = window->folderPicker();
    ASSERT_TRUE(picker->isVisible());
    auto* cancel = picker->findChild<QPushButton*>(QStringLiteral("Button2"));
    QApplication::setActiveWindow(picker);
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
}

// A caption measures its text as a plain label with the same text does.
TEST_F(Controls, ACaptionIsMeasuredAsAPlainLabel) {
    const QString texts[] = {
        QStringLiteral("Max. FPS (frames per second)"), QString::fromUtf8("Чувствительность мыши"),
        QStringLiteral("Tab\tin & one"), QStringLiteral("Two\nlines"), QString(),
        QStringLiteral("<b>looks rich</b>")};
    for (const QString& text : texts) {
        for (Qt::Alignment alignment : {Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignTop,
                                        Qt::Alignment(Qt::AlignCenter)}) {
            for (bool bold : {false, true}) {
                SCOPED_TRACE(text.toStdString());
                QWidget frame;
                QFont font = frame.font();
                font.setBold(bold);
                frame.setFont(font);
                app::Caption caption(text, &frame);
                QLabel label(text, &frame);
                caption.setAlignment(alignment);
                label.setAlignment(alignment);
                EXPECT_EQ(caption.sizeHint(), label.sizeHint());
                EXPECT_EQ(caption.minimumSizeHint(), label.minimumSizeHint());
                caption.setText(text + QStringLiteral(" more"));
                label.setText(text + QStringLiteral(" more"));
                EXPECT_EQ(caption.sizeHint(), label.sizeHint());
                caption.setMinimumWidth(300);
                label.setMinimumWidth(300);
                EXPECT_EQ(caption.sizeHint(), label.sizeHint());
            }
        }
    }
}

// A help text measures and shows its rich text as a word-wrapped label with the same text does:
// the same hints, the same heights at every width, the same pixels.
TEST_F(Controls, AHelpTextIsMeasuredAndPaintedAsAWrappedRichLabel) {
    const QString key = QStringLiteral("<span style='color:maroon; font-weight:bold'>%1</span>");
    const QString texts[] = {
        QStringLiteral("<div style='color:navy; font-size:10px'>%1:<br>&nbsp;The %2 button saves "
                       "the preferences in a file of their own, which may be taken to another "
                       "computer.<br>The %3 button loads them again.</div>")
            .arg(key.arg(QStringLiteral("Preferences")), key.arg(QStringLiteral("Save")),
                 key.arg(QStringLiteral("Load"))),
        QStringLiteral("<div style='color:navy; font-size:10px'>%1</div>")
            .arg(key.arg(QStringLiteral("One"))),
        QStringLiteral("Plain words, %1 and a long unbreakable_word_of_forty_characters_or_so.")
            .arg(key.arg(QStringLiteral("bold"))),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QWidget frame;
        QPalette palette = frame.palette();
        palette.setColor(QPalette::WindowText, Qt::darkGreen);
        frame.setPalette(palette);
        auto* help = new app::HelpText(text, &frame);
        auto* label = new QLabel(text, &frame);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        EXPECT_EQ(help->sizeHint(), label->sizeHint());
        EXPECT_EQ(help->minimumSizeHint(), label->minimumSizeHint());
        EXPECT_TRUE(help->hasHeightForWidth());
        for (int width : {0, 40, 150, 151, 333, 600, 2000, 150})
            EXPECT_EQ(help->heightForWidth(width), label->heightForWidth(width)) << width;
        for (QSize size : {QSize(333, 120), QSize(150, 400), QSize(600, 30)}) {
            help->resize(size);
            label->resize(size);
            QImage shown(size, QImage::Format_ARGB32), expected(size, QImage::Format_ARGB32);
            shown.fill(Qt::white);
            expected.fill(Qt::white);
            help->render(&shown);
            label->render(&expected);
            EXPECT_EQ(shown, expected) << size.width() << "x" << size.height();
            // A paint of a strip draws what a paint of the whole draws there.
            const QRegion strip(0, size.height() / 3, size.width(), 13);
            shown.fill(Qt::yellow);
            expected.fill(Qt::yellow);
            help->render(&shown, QPoint(), strip);
            label->render(&expected, QPoint(), strip);
            EXPECT_EQ(shown, expected) << "strip of " << size.width() << "x" << size.height();
        }
    }
}

// A help text finds its first measures as soon as it is made; one changed before it is first
// measured (its font, text, alignment, margin or least size) measures as a plain label with the
// same change does.
TEST_F(Controls, AHelpTextChangedBeforeItsFirstMeasureMeasuresAsChanged) {
    const QString text = QStringLiteral("<div style='font-size:10px'>Plain words, <b>bold</b> "
                                        "ones, and more words to wrap over several lines.</div>");
    using Change = std::function<void(QLabel&)>;
    const std::pair<const char*, Change> changes[] = {
        {"font",
         [](QLabel& l) {
             QFont font = l.font();
             font.setPixelSize(17);
             l.setFont(font);
         }},
        {"text", [](QLabel& l) { l.setText(l.text() + QStringLiteral(" And a few words more.")); }},
        {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); }},
        {"margin", [](QLabel& l) { l.setMargin(11); }},
        {"least size", [](QLabel& l) { l.setMinimumWidth(230); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        QWidget frame;
        auto* help = new app::HelpText(text, &frame);
        auto* plain = new QLabel(text, &frame);
        plain->setTextFormat(Qt::RichText);
        plain->setWordWrap(true);
        change(*help);
        change(*plain);
        EXPECT_EQ(help->sizeHint(), plain->sizeHint());
        EXPECT_EQ(help->minimumSizeHint(), plain->minimumSizeHint());
        for (int width : {0, 90, 250, 2000})
            EXPECT_EQ(help->heightForWidth(width), plain->heightForWidth(width)) << width;
    }
}

// A label that keeps its heights measures again after whatever changes them, as a plain label
// with the same change does: its text, margin, indent, alignment, least size, contents margins
// or font.
TEST_F(Controls, MeasuringLabelsMeasureAgainAfterEveryChangeOfTheirShape) {
    const QString text = QStringLiteral("Plain words, <b>bold</b> ones, and more words to wrap "
                                        "over several lines of a narrow label.");
    using Change = std::function<void(QLabel&)>;
    const std::pair<const char*, Change> changes[] = {
        {"text", [](QLabel& l) { l.setText(l.text() + QStringLiteral(" A second sentence.")); }},
        {"margin", [](QLabel& l) { l.setMargin(9); }},
        {"indent", [](QLabel& l) { l.setIndent(30); }},
        {"alignment", [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignTop); }},
        {"least size", [](QLabel& l) { l.setMinimumWidth(260); }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(7, 3, 7, 3); }},
        {"font",
         [](QLabel& l) {
             QFont font = l.font();
             font.setPointSize(font.pointSize() + 5);
             l.setFont(font);
         }},
    };
    // Each kept-height label beside the plain label it measures as.
    const std::pair<const char*, std::function<QLabel*(QWidget*)>> kinds[] = {
        {"help text", [&](QWidget* frame) { return new app::HelpText(text, frame); }},
        {"wrapped label", [&](QWidget* frame) { return new app::WrappedLabel(text, frame); }},
    };
    const int widths[] = {0, 80, 150, 333, 2000};
    for (const auto& [kind, make] : kinds) {
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(std::string(kind) + ", " + what);
            QWidget frame;
            QLabel* kept = make(&frame);
            auto* plain = new QLabel(text, &frame);
            plain->setTextFormat(kept->textFormat());
            plain->setWordWrap(true);
            for (QLabel* label : {kept, plain})
                label->setIndent(12);
            for (int width : widths)
                EXPECT_EQ(kept->heightForWidth(width), plain->heightForWidth(width)) << width;
            change(*kept);
            change(*plain);
            for (int width : widths)
                EXPECT_EQ(kept->heightForWidth(width), plain->heightForWidth(width)) << width;
            EXPECT_EQ(kept->sizeHint(), plain->sizeHint());
            EXPECT_EQ(kept->minimumSizeHint(), plain->minimumSizeHint());
        }
    }
}

} // namespace
