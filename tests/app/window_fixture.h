// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on the offscreen platform, with its own folders and scripted stand-ins.
#pragma once

#include "app/main_window.h"
#include "app/pages/key_box.h"
#include "app/pages/page_control.h"
#include "app/support/game_search.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vetrano::test {

class WindowTest : public ::testing::Test {
protected:
    TempDir dir;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeFolderStore folders;
    std::unique_ptr<app::TForm1> window;
    std::string searchPath; // PATH as the window sees it: stand-ins for steam and bash

    // Both folders set by default, so that no picker is shown at start.
    void SetUp() override {
        dir.write("data/my_binds.txt", "a\r\n\r\nb\r\n");
        std::filesystem::create_directories(dir.file("game"));
        std::filesystem::create_directories(dir.file("mod"));
        folders.values[platform::kHalfLifePath] = qs(dir.file("game"));
        folders.values[platform::kModPath] = qs(dir.file("mod"));
        for (const char* program : {"bin/steam", "bin/bash"}) {
            dir.write(program, "#!/bin/sh\n");
            std::filesystem::permissions(dir.file(program), std::filesystem::perms::owner_all);
        }
        searchPath = dir.file("bin");
    }

    static QString qs(const std::string& s) { return QString::fromStdString(s); }

    platform::FileTypeRegistry fileTypes() const {
        return {qs(dir.file("home/.local/share")), qs(dir.file("home/.config"))};
    }

    // Creates and shows the window and runs its first activation, and no more.
    app::TForm1& activate(QStringList arguments = {}) {
        window = std::make_unique<app::TForm1>(app::Services{
            dialogs, shell, folders, platform::DataFiles(QStringList{qs(dir.file("data"))}),
            fileTypes(), qs(dir.file("bin/vetrano")), arguments,
            games::SteamHome{dir.file("home"), dir.file("home/.local/share")}, nullptr,
            searchPath});
        window->show();
        window->FormActivate();
        return *window;
    }

    // Creates the window and runs its first activation, as a start with these arguments would.
    app::TForm1& start(QStringList arguments = {}) {
        activate(arguments);
        window->finishRegistration();      // the file types, registered off the window's thread
        QCoreApplication::processEvents(); // what the first activation leaves for after a paint
        window->pages()->buildAll();       // as the idle time after the first paint does
        window->gameSearch()->wait();      // the installations, looked for off the window's thread
        // A first start's writes, once its folder picker is usable.
        QCoreApplication::processEvents();
        window->finishRegistration();
        return *window;
    }

    template <class T = QWidget> T* find(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const char* name) {
        showPageOf(name);
        auto* button = find<QAbstractButton>(name);
        // Check boxes and radio buttons take clicks on their mark and caption only.
        QPoint at = qobject_cast<QPushButton*>(button) ? button->rect().center()
                                                       : QPoint(6, button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }

    // Shows the page that holds a control, so that clicks reach it as a user's would.
    void showPageOf(const char* name) {
        auto* pages = window->pages();
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->page(i)->findChild<QWidget*>(QString::fromLatin1(name)))
                pages->setCurrentIndex(i);
        }
    }

    // The name a key box shows, whole, whether it has its line or not.
    QString keyShown(const char* name) const { return app::keyName(find<QComboBox>(name)); }

    // Puts a name in a key box as the player's edit does, in its line, which the box has from its
    // first use on.
    void editKey(const char* name, const QString& text) {
        auto* box = find<QComboBox>(name);
        app::keyLine(box);
        box->setEditText(text);
    }

    void type(const char* name, const QString& text) {
        showPageOf(name);
        auto* box = find<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

} // namespace vetrano::test
