// The window's pages that are not made from the option catalogue alone.
#pragma once

#include <QString>

class QWidget;

namespace vetrano::platform {
class Shell;
}

namespace vetrano::app {

class OptionBinder;

QWidget* buildAboutPage(platform::Shell& shell);
QWidget* buildScriptsPage(OptionBinder& binder);
QWidget* buildEditorPage();
QWidget* buildCommandLinePage(OptionBinder& binder);

// Small helpers shared by the page builders.
QString fromUtf8(const char* text);
void setNavy(QWidget* widget);
void setMaroon(QWidget* widget);

} // namespace vetrano::app
