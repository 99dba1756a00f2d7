// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the option controls of a page from the catalogue, in its groups and columns, and binds
// them to the model.
#pragma once

#include "app/pages/page_control.h"
#include "options/catalogue.h"

class QGridLayout;
class QGroupBox;
class QWidget;

namespace vetrano::app {

class OptionBinder;

// A page of group boxes standing in columns: "Optimization" and "Server / Network".
QWidget* buildColumnsPage(options::Page page, int columns, OptionBinder& binder);
// The same, its groups a column at a time: each column an idle step of its own.
PageControl::BuiltPage buildColumnsPageInSteps(options::Page page, int columns,
                                               OptionBinder& binder);

// The key actions in their four columns, the "Defaults" group and "Mouse options".
PageControl::BuiltPage buildKeyboardPage(OptionBinder& binder);

// The group "Command-line params": its switches in rows of four places, and the video mode.
QGroupBox* buildCommandLineParams(OptionBinder& binder);

// One group box holding the options of the catalogue whose group caption it carries, made in its
// parent: a group box made alone is a window of its own while it is filled, and keeps a window's
// extra data after it is put in its place.
QGroupBox* buildGroup(options::Page page, std::string_view caption, OptionBinder& binder,
                      QWidget* parent);

} // namespace vetrano::app
