// SPDX-License-Identifier: GPL-3.0-or-later
// A key box: an editable drop-down of key names. A name longer than the box has room for is shown
// cut in the middle (KP_…ARROW) while the box is not being typed in, and whole in its hint.
#pragma once

#include <functional>

class QComboBox;
class QCompleter;
class QLineEdit;
class QString;
class QWidget;

namespace vetrano::app {

// A key box. With `completer`, it completes what is typed from that one (one completer can serve
// many boxes); without, it gets a completer of its own over its list. With `characters`, it is
// sized for that many, whatever names its list holds, its drop-down list is made only when it
// first drops down, and its line only when it is first used (it takes the focus, is clicked,
// drops down, or gets a key, the wheel or a drag): until then it holds its name (its currentText()
// is empty) and looks as it will with its line. Without, it is sized by its list and has its line
// at once.
QComboBox* makeKeyBox(QWidget* parent, QCompleter* completer = nullptr, int characters = 0);

// `give` gives the key box its list when the box first needs it: when it drops down, takes the
// focus, or gets a key or the wheel (until then it shows its key name alone; giving each box of
// a page its list as the page is made is a third of the page's making). A box that has its
// list already, or any other box, is given it at once.
void giveListWhenNeeded(QComboBox* box, std::function<void()> give);

// Shows `name` in a key box that has no line yet, without a signal, and says so; false for any
// other box, which shows a name in its line.
bool holdKeyName(QComboBox* box, const QString& name);

// `then` runs once the key box has its line: at once if it has it, else when its first use makes
// it. Until then its text changes only as the program shows a name: no one types in it.
void whenLineMade(QComboBox* box, std::function<void()> then);

// What the key box shows while it is not being typed in.
QString shownKeyName(const QComboBox* box);

// The name a key box shows, whole, with its line or without.
QString keyName(const QComboBox* box);

// The key box's line, made now if the box has none yet, as its first use makes it.
QLineEdit* keyLine(QComboBox* box);

} // namespace vetrano::app
