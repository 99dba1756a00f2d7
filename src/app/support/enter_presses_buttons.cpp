// SPDX-License-Identifier: GPL-3.0-or-later
// The application's event filter that turns Enter on a focused push button into a press.
#include "app/support/enter_presses_buttons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace vetrano::app {

namespace {

class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || key->isAutoRepeat() || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        // A dialog's default buttons take Enter themselves.
        if (!button || !button->isEnabled() || !button->hasFocus() || button->autoDefault() ||
            button->isDefault())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void pressButtonsWithEnter() {
    // The application owns the filter; a new application gets a new one.
    static QPointer<EnterPressesButtons> installed;
    auto* app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new EnterPressesButtons(app);
    app->installEventFilter(installed);
}

} // namespace vetrano::app
