// SPDX-License-Identifier: GPL-3.0-or-later
// The file types' registration at start, in folders of the test's own: the user's data and config
// folders, the system's data folders and the PATH the desktop looks programs up in.
#include "platform/desktop_entry.h"
#include "platform/file_types.h"

#include "ini/ini_file.h"
#include "support/temp_dir.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace vetrano {
namespace {

namespace fs = std::filesystem;

class Registration : public ::testing::Test {
protected:
    test::TempDir dir;

    std::string program(const std::string& name) {
        std::string p = dir.write(name, "#!/bin/sh\n");
        ::chmod(p.c_str(), 0755);
        return p;
    }
    // The package's entry, as it installs it: the command's name, found on the PATH.
    void installSystemWide() {
        program("usr/bin/vetrano");
        dir.write("usr/share/applications/vetrano.desktop",
                  "[Desktop Entry]\nType=Application\nName=Vetrano\nExec=vetrano %f\n");
    }
    platform::FileTypeRegistry types() const {
        return {QString::fromStdString(dir.file("home/.local/share")),
                QString::fromStdString(dir.file("home/.config")),
                {dir.file("usr/local/share"), dir.file("usr/share")},
                dir.file("usr/bin") + ":" + dir.file("opt/bin")};
    }
    Status registerFor(const std::string& path) {
        return types().registerFor(QString::fromStdString(path));
    }
    std::string entry() const {
        return test::TempDir::read(types().desktopEntryPath().toStdString());
    }
    std::string defaultOfTheType() const {
        ini::IniFile defaults(types().defaultsPath().toStdString());
        return defaults.readString("Default Applications", "application/x-vetrano", "");
    }
    // Every file under the home but the caches the desktop's tools make of them.
    std::vector<std::string> homeFiles() const {
        std::vector<std::string> found;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(dir.file("home"), ec);
             it != fs::recursive_directory_iterator(); ++it) {
            std::string path = it->path().string();
            bool cache = (path.find("/mime/") != std::string::npos &&
                          path.find("/mime/packages/") == std::string::npos) ||
                         path.find("mimeinfo.cache") != std::string::npos;
            if (it->is_regular_file() && !cache)
                found.push_back(path);
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(Registration, InstalledSystemWideWritesNothingInTheHome) {
    installSystemWide();
    ASSERT_TRUE(registerFor(dir.file("usr/bin/vetrano")));
    EXPECT_EQ(homeFiles(), std::vector<std::string>{});
    EXPECT_TRUE(types().systemEntry(QString::fromStdString(dir.file("usr/bin/vetrano"))));
}

TEST_F(Registration, InstalledSystemWideRemovesWhatAnEarlierStartWrote) {
    // A start of a build elsewhere registered it in the home; then the package was installed.
    ASSERT_TRUE(registerFor(program("opt/bin/vetrano")));
    ASSERT_EQ(homeFiles().size(), 4u);
    dir.write("home/.config/mimeapps.list", "[Default Applications]\ntext/plain=gedit.desktop\n"
                                            "application/x-vetrano=vetrano.desktop\n");
    installSystemWide();
    ASSERT_TRUE(registerFor(dir.file("usr/bin/vetrano")));
    EXPECT_EQ(homeFiles(), std::vector<std::string>{dir.file("home/.config/mimeapps.list")});
    EXPECT_EQ(defaultOfTheType(), "");
    ini::IniFile defaults(types().defaultsPath().toStdString());
    EXPECT_EQ(defaults.readString("Default Applications", "text/plain", ""), "gedit.desktop");
}

TEST_F(Registration, NotInstalledRegistersInTheHome) {
    // The system's entry starts another copy: this one is registered for the user.
    installSystemWide();
    std::string mine = program("opt/bin/vetrano");
    ASSERT_TRUE(registerFor(mine));
    EXPECT_NE(entry().find("\nExec=" + mine + " %f\n"), std::string::npos) << entry();
    EXPECT_EQ(defaultOfTheType(), "vetrano.desktop");
    EXPECT_TRUE(fs::exists(types().mimePackagePath().toStdString()));
    EXPECT_TRUE(fs::exists(types().iconPath().toStdString()));
}

TEST_F(Registration, AStaleEntryIsReplaced) {
    dir.write("home/.local/share/applications/vetrano.desktop",
              "[Desktop Entry]\nType=Application\nName=Vetrano\nExec=\"/gone/vetrano\" %f\n");
    std::string mine = program("opt/bin/vetrano");
    ASSERT_TRUE(registerFor(mine));
    EXPECT_EQ(platform::execProgram(entry()), mine);
}

TEST_F(Registration, APathWithABlank) {
    std::string mine = program("my games/vetrano");
    ASSERT_TRUE(registerFor(mine));
    EXPECT_NE(entry().find("\nExec=\"" + mine + "\" %f\n"), std::string::npos) << entry();
    EXPECT_EQ(platform::execProgram(entry()), mine);
    QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validate.isEmpty()) {
        EXPECT_EQ(QProcess::execute(validate, {types().desktopEntryPath()}), 0);
    }

    // Installed system-wide at such a path, the same program is known by its entry.
    dir.write("usr/share/applications/vetrano.desktop",
              "[Desktop Entry]\nExec=" + platform::execValue(mine) + "\n");
    ASSERT_TRUE(registerFor(mine));
    EXPECT_EQ(homeFiles(), std::vector<std::string>{});
}

} // namespace
} // namespace vetrano
