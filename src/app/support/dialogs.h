// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box, question and file dialog of the program goes through Dialogs, so that tests
// can answer them without a modal window.
#pragma once

#include "app/support/ui_text.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace vetrano::app {

struct FileRequest {
    QString filter;        // "Description|*.ext"
    QString defaultSuffix; // added to a name typed without one; empty: none
    QString directory;     // where the dialog starts; empty: its default
    QString fileName;      // the name it offers
    bool confirmOverwrite = false;
    bool confirmCreate = false;
    bool pathMustExist = false; // a save into a folder that does not exist is refused
    bool showHidden = false;    // hidden folders and files are listed too
    int filterIndex = 0;        // the filter's entry chosen when the dialog opens
    // Where a confirmed dialog tells which entry of the filter the player left chosen; may be
    // null.
    int* filterChosen = nullptr;

    // A dialog for the program's own files: opening asks for an existing file; saving asks before
    // replacing one and before creating one.
    static FileRequest ownFiles(const char* filter, const char* suffix, bool saving) {
        FileRequest r;
        r.filter = windowText(filter);
        r.defaultSuffix = QString::fromLatin1(suffix);
        r.confirmOverwrite = r.confirmCreate = saving;
        return r;
    }
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Yes or No, no icon.
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;
    // Error icon, caption "Vetrano", the text with a full stop added.
    virtual void showError(const QString& text) = 0;
    // One OK button, no icon.
    virtual void showNote(const QString& caption, const QString& text) = 0;
    // The chosen file's full path, or an empty string when cancelled.
    virtual QString chooseFileToOpen(const FileRequest& request) = 0;
    virtual QString chooseFileToSave(const FileRequest& request) = 0;
    // A heading over lines shown as the config viewer shows a config; Apply or Cancel. Asked as a
    // yes-or-no question where a dialogs class has no list of its own.
    virtual bool askToApply(const QString& caption, const QString& heading,
                            const QStringList& lines);
    // A colour, starting from `initial`; an invalid colour when the player cancels, as a stand-in
    // that does not show one always does.
    virtual QColor chooseColour(const QColor& initial) {
        (void)initial;
        return {};
    }
};

// A file dialog of the window: its settings and the name it remembers for the rest of the run.
class FileDialog {
public:
    explicit FileDialog(FileRequest request) : m_request(std::move(request)) {}
    // Runs the dialog; a confirmed name and filter entry are remembered and offered next time.
    QString open(Dialogs& dialogs, const QString& directory = {}) {
        return run(dialogs, directory, false);
    }
    QString save(Dialogs& dialogs, const QString& directory = {}) {
        return run(dialogs, directory, true);
    }
    // Runs the open dialog with no name offered, as the library loads want it.
    QString openAfresh(Dialogs& dialogs) {
        m_request.fileName.clear();
        return open(dialogs);
    }
    void setFileName(const QString& name) { m_request.fileName = name; }
    const QString& fileName() const { return m_request.fileName; }

private:
    QString run(Dialogs& dialogs, const QString& directory, bool saving);
    FileRequest m_request;
};

// Why a save dialog may not take this name and stays open; empty when it may.
QString saveRefusal(const FileRequest& request, const QString& chosen);

// Error text as the error box shows it: a full stop added at the end.
QString withFullStop(const QString& text);

// The real dialogs, parented to a window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    bool askYesNo(const QString& caption, const QString& text) override;
    void showError(const QString& text) override;
    void showNote(const QString& caption, const QString& text) override;
    QString chooseFileToOpen(const FileRequest& request) override;
    QString chooseFileToSave(const FileRequest& request) override;
    bool askToApply(const QString& caption, const QString& heading,
                    const QStringList& lines) override;
    QColor chooseColour(const QColor& initial) override;

private:
    QWidget* m_parent;
};

} // namespace vetrano::app
