// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pages that are not made from the option catalogue alone.
#pragma once

#include "app/pages/page_control.h"
#include "app/support/page_controls.h"
#include "app/support/ui_text.h"

#include <type_traits>
#include <utility>

#include <QGridLayout>
#include <QMargins>
#include <QString>
#include <QWidget>

class QPushButton;

namespace vetrano::platform {
class Shell;
}

namespace vetrano::app {

class OptionBinder;

QWidget* buildAboutPage(platform::Shell& shell);
ScriptsPage buildScriptsPage(OptionBinder& binder);
EditorPage buildEditorPage();
CommandLinePage buildCommandLinePage(OptionBinder& binder);
TodayPage buildTodayPage(OptionBinder& binder);
// Built in steps; `controls` holds the page's controls once its last step is taken.
PageControl::BuiltPage buildServerPage(OptionBinder& binder, ServerPage& controls);

// Small helpers shared by the page builders. Captions and hints given to them are marked with
// QT_TRANSLATE_NOOP("Window", ...) and translated here.
void setNavy(QWidget* widget);
void setMaroon(QWidget* widget);
QPushButton* button(const char* name, const char* caption, QWidget* parent);
// The grid of the group that holds `box`, and the box's row in it.
std::pair<QGridLayout*, int> placeOf(QWidget* box);

// The pages' spacing: a page's own margins, and the tighter ones inside a group box. A grid keeps
// its horizontal spacing.
template <class L> L* spaced(L* layout, QMargins margins, int spacing) {
    layout->setContentsMargins(margins);
    if constexpr (std::is_same_v<L, QGridLayout>)
        layout->setVerticalSpacing(spacing);
    else
        layout->setSpacing(spacing);
    return layout;
}
template <class L> L* pageLayout(L* layout, int spacing) {
    return spaced(layout, {4, 4, 4, 4}, spacing);
}
template <class L> L* groupLayout(L* layout, int spacing) {
    return spaced(layout, {6, 2, 6, 4}, spacing);
}

// Gives a control its name, and its hint when it has one.
template <class T> T* named(T* object, const char* name, const char* hint = nullptr) {
    object->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if (hint)
            object->setToolTip(windowText(hint));
    }
    return object;
}

} // namespace vetrano::app
