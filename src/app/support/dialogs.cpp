// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt dialogs and the remembered names of the window's file dialogs.
#include "app/support/dialogs.h"
#include "app/support/ui_text.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vetrano::app {

// Carries a FileRequest to a Qt file dialog and brings back the chosen path, empty when the user
// cancels, and shows the program's messages and questions. FileDialog::run asks through the
// Dialogs interface and remembers the last confirmed name and filter; QtDialogs sets up its file
// dialogs with makeDialog and reports the filter back through the request's filterChosen pointer.
// Message texts are set as plain text, so a path quoted in them is not read as markup.
QString withFullStop(const QString& text) {
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

// An empty result means the path is accepted. A relative name is resolved against the current
// directory before its folder is tested.
QString saveRefusal(const FileRequest& request, const QString& chosen) {
    QString folder = QFileInfo(chosen).absolutePath();
    if (request.pathMustExist && !QFileInfo(folder).isDir())
        return Ui::tr("The folder %1 does not exist").arg(folder);
    return {};
}

// Works on a copy of the request, so the address of the local `filter` does not stay in m_request
// after the call. A cancelled dialog leaves the remembered name and filter as they were.
QString FileDialog::run(Dialogs& dialogs, const QString& directory, bool saving) {
    FileRequest r = m_request;
    r.directory = directory;
    int filter = r.filterIndex;
    r.filterChosen = &filter;
    QString chosen = saving ? dialogs.chooseFileToSave(r) : dialogs.chooseFileToOpen(r);
    if (!chosen.isEmpty()) {
        m_request.fileName = chosen;
        m_request.filterIndex = filter;
    }
    return chosen;
}

namespace {

// "Description|*.ext|Description|*.ext" as Qt writes filters: "Description (*.ext)", ...
QStringList qtFilters(const QString& filter) {
    auto parts = filter.split(QLatin1Char('|'));
    // The parts must come in pairs; with an odd number the text is handed to Qt whole.
    // "Scripts|*.vtrc|All|*.*" has four parts and gives "Scripts (*.vtrc)" and "All (*.*)".
    if (parts.size() % 2 != 0)
        return {filter};
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters;
}

QFileDialog* makeDialog(QWidget* parent, const FileRequest& r, bool saving) {
    auto* d = new QFileDialog(parent);
    d->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters = qtFilters(r.filter);
    d->setNameFilters(filters);
    // Index 0 needs no call, as Qt starts on the first filter; an index past the end leaves that
    // one selected as well.
    if (r.filterIndex > 0 && r.filterIndex < filters.size())
        d->selectNameFilter(filters[r.filterIndex]);
    if (r.showHidden)
        d->setFilter(d->filter() | QDir::Hidden);
    d->setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (!r.defaultSuffix.isEmpty())
        d->setDefaultSuffix(r.defaultSuffix);
    // A remembered full path wins over the starting folder, as it does in every file dialog.
    QFileInfo offered(r.fileName);
    if (offered.isAbsolute()) {
        // A fileName of /games/my.cfg opens /games with my.cfg filled in, and r.directory is not
        // looked at.
        d->setDirectory(offered.absolutePath());
        d->selectFile(offered.fileName());
    } else {
        if (!r.directory.isEmpty() && QFileInfo(r.directory).isDir())
            d->setDirectory(r.directory);
        if (!r.fileName.isEmpty())
            d->selectFile(r.fileName);
    }
    return d;
}

// Tells the request which entry of its filter the confirmed dialog had chosen.
void tellFilter(const QFileDialog* d, const FileRequest& r) {
    if (r.filterChosen)
        *r.filterChosen =
            std::max<int>(0, static_cast<int>(d->nameFilters().indexOf(d->selectedNameFilter())));
}

} // namespace

bool QtDialogs::askYesNo(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, Ui::tr("Vetrano"), withFullStop(text), QMessageBox::Ok,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtDialogs::showNote(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The plain form, built on askYesNo alone with all the lines in the message; QtDialogs shows them
// in a list instead.
bool Dialogs::askToApply(const QString& caption, const QString& heading, const QStringList& lines) {
    return askYesNo(caption, heading + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')));
}

bool QtDialogs::askToApply(const QString& caption, const QString& heading,
                           const QStringList& lines) {
    QDialog box(m_parent);
    box.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(heading, &box);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    // A scrolling box keeps a long list from stretching the dialog, and without wrapping each
    // entry stays on one line.
    auto* list = new QPlainTextEdit(lines.join(QLatin1Char('\n')), &box);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, &box);
    // The Apply button has the apply role, for which QDialogButtonBox does not emit accepted(), so
    // its click is connected directly.
    QObject::connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, &box,
                     &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    box.resize(560, 320);
    return box.exec() == QDialog::Accepted;
}

QString QtDialogs::chooseFileToOpen(const FileRequest& request) {
    QFileDialog* d = makeDialog(m_parent, request, false);
    QString chosen = d->exec() == QDialog::Accepted ? d->selectedFiles().value(0) : QString();
    if (!chosen.isEmpty())
        tellFilter(d, request);
    delete d;
    return chosen;
}

// Reopens the same dialog until a path is accepted or the user cancels. A refused folder, or a No
// to creating the file, clears `chosen`, so that a cancel afterwards returns an empty string and
// not the rejected path.
QString QtDialogs::chooseFileToSave(const FileRequest& request) {
    QFileDialog* d = makeDialog(m_parent, request, true);
    QString chosen;
    while (d->exec() == QDialog::Accepted) {
        chosen = d->selectedFiles().value(0);
        if (QString refusal = saveRefusal(request, chosen); !refusal.isEmpty()) {
            showError(refusal);
            chosen.clear();
            continue;
        }
        tellFilter(d, request);
        if (!request.confirmCreate || QFileInfo::exists(chosen))
            break;
        QMessageBox ask(QMessageBox::Question, Ui::tr("Vetrano"),
                        Ui::tr("%1 does not exist.\nDo you want to create it?").arg(chosen),
                        QMessageBox::Yes | QMessageBox::No, m_parent);
        ask.setTextFormat(Qt::PlainText);
        if (ask.exec() == QMessageBox::Yes)
            break;
        chosen.clear();
    }
    delete d;
    return chosen;
}

// Cancelling gives an invalid QColor, so a caller has to test the result with isValid().
QColor QtDialogs::chooseColour(const QColor& initial) {
    return QColorDialog::getColor(initial, m_parent);
}

} // namespace vetrano::app
