// SPDX-License-Identifier: GPL-3.0-or-later
// Handing web addresses and documents to the desktop.
#pragma once

#include <QString>
#include <QStringList>

namespace vetrano::platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web address with the desktop's browser; a failure is not reported.
    virtual void openUrl(const QString& url) = 0;
    // Opens a document with its associated program, in the given working folder.
    virtual void openDocument(const QString& path, const QString& workingFolder) = 0;
    // Starts a program found on PATH with these arguments, in the working folder, without waiting
    // for it; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
};

class DesktopShell : public Shell {
public:
    void openUrl(const QString& url) override;
    void openDocument(const QString& path, const QString& workingFolder) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
};

} // namespace vetrano::platform
