// SPDX-License-Identifier: GPL-3.0-or-later
// The folder picker window.
#include "app/windows/folder_picker.h"
#include "app/support/ui_text.h"

#include "app/support/dialogs.h"
#include "app/support/game_search.h"
#include "app/support/qt_text.h"
#include "app/support/window_placement.h"
#include "common/text.h"
#include "games/game_folders.h"
#include "platform/folder_store.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <algorithm>

namespace vetrano::app {

namespace {
constexpr int kWidth = 460;
constexpr int kCollapsed = 140;
constexpr int kExpanded = 355;
constexpr int kFoundHeight = 110; // "Found on this computer", when anything is found
constexpr int kNoteHeight = 18;   // the line that says which folder is still to be set
QString notSpecified() { return Ui::tr("Not specified!"); }

// A found entry's game folder, its mod folder, and whether it is the installation itself.
enum FoundRole { kFolderRole = Qt::UserRole, kModRole, kWholeRole };

// A name shown in one row: a control character in it (a line break would begin a second row) is
// shown as its escape, as the game search prints it.
QString oneRow(const QString& text) {
    bool control = std::any_of(text.begin(), text.end(),
                               [](QChar c) { return c.category() == QChar::Other_Control; });
    return control ? toQ(text::escapeControls(fromQ(text))) : text;
}

// A path shown in a place too narrow for it: cut in the middle, so that its end shows.
QString cutToFit(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.elidedText(oneRow(text), Qt::ElideMiddle, width);
}
} // namespace

TForm3::TForm3(platform::FolderStore& folders, Dialogs& dialogs, GameSearch& search,
               QWidget* parent)
    : QDialog(parent), m_folders(folders), m_dialogs(dialogs), m_search(search),
      m_rbh(new QRadioButton(Ui::tr("Half-Life folder (hl_linux / hl.exe):"), this)),
      m_rbm(new QRadioButton(Ui::tr("Mod folder (models, maps, etc.):"), this)),
      m_label2(new QLabel(this)), m_label4(new QLabel(this)),
      m_button1(new QPushButton(Ui::tr("Show path"), this)), m_note(new QLabel(this)),
      m_drives(new QComboBox(this)), m_dirList(new QListWidget(this)),
      m_pathEdit(new QLineEdit(this)), m_foundLabel(new QLabel(this)),
      m_found(new QListWidget(this)), m_current(QDir::currentPath()) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(Ui::tr("Half-Life path"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    m_rbh->setObjectName(QStringLiteral("rbh"));
    m_rbm->setObjectName(QStringLiteral("rbm"));
    m_rbh->setChecked(true);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label4->setObjectName(QStringLiteral("Label4"));
    for (QLabel* label : {m_label2, m_label4}) {
        label->setTextFormat(Qt::PlainText); // a folder's name is never markup
        label->setStyleSheet(QStringLiteral("color: maroon"));
        label->setFixedWidth(kWidth - 40);
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    m_button1->setObjectName(QStringLiteral("Button1"));
    auto* cancel = new QPushButton(Ui::tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    m_drives->setObjectName(QStringLiteral("drivelist"));
    m_dirList->setObjectName(QStringLiteral("DirList"));
    m_dirList->installEventFilter(this);
    m_pathEdit->setObjectName(QStringLiteral("PathEdit"));
    m_pathEdit->setPlaceholderText(Ui::tr("Type or paste a folder, then press Enter"));
    m_found->setObjectName(QStringLiteral("FoundList"));
    m_found->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_found->setUniformItemSizes(true); // one line each: laid out without measuring every row
    m_foundLabel->setObjectName(QStringLiteral("FoundLabel"));
    m_note->setObjectName(QStringLiteral("PickerNote"));
    m_note->setStyleSheet(QStringLiteral("color: navy"));
    m_note->setVisible(false);
    // No dialog default: Enter in the list or the path box opens a folder, and never applies a
    // value or closes the window. On a focused button it presses that button.
    m_button1->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(2);
    layout->addWidget(m_rbh);
    layout->addWidget(m_label2);
    layout->addWidget(m_rbm);
    layout->addWidget(m_label4);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_button1);
    layout->addLayout(buttons);
    layout->addWidget(m_note);
    layout->addWidget(m_foundLabel);
    layout->addWidget(m_found);
    m_found->setFixedHeight(kFoundHeight - 20);
    layout->addWidget(m_drives);
    layout->addWidget(m_pathEdit);
    layout->addWidget(m_dirList, 1);

    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { openFolder(m_drives->itemText(index)); });
    connect(m_dirList, &QListWidget::itemActivated, this, &TForm3::DirListOpen);
    connect(m_pathEdit, &QLineEdit::returnPressed, this, &TForm3::PathEditEnter);
    // A typed path is what "Apply path" stores, not an installation chosen before.
    connect(m_pathEdit, &QLineEdit::textEdited, this, [this] { m_choice.reset(); });
    connect(&m_search, &GameSearch::finished, this, &TForm3::showFound);
    connect(m_found, &QListWidget::itemClicked, this, &TForm3::FoundListChoose);
    connect(m_found, &QListWidget::itemActivated, this, &TForm3::FoundListChoose);
    connect(m_button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(m_rbh, &QRadioButton::clicked, this, &TForm3::rbhClick);
    connect(m_rbm, &QRadioButton::clicked, this, &TForm3::rbmClick);
    setExpanded(false);
}

void TForm3::showPicker() {
    m_search.start();
    showFound();
    showLabels();
    m_note->clear();
    setExpanded(false);
    m_painted = false;
    m_usableTold = false;
    open();
}

void TForm3::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    m_painted = true;
    tellIfUsable();
}

void TForm3::tellIfUsable() {
    if (m_usableTold || !m_painted || m_search.searching())
        return;
    m_usableTold = true;
    Q_EMIT usable();
}

void TForm3::showLabels() {
    showPath(m_label2, m_folders.folder(platform::kHalfLifePath));
    showPath(m_label4, m_folders.folder(platform::kModPath));
}

void TForm3::showPath(QLabel* label, const QString& path) {
    QString text = path.isEmpty() ? notSpecified() : path;
    label->setProperty("fullText", text);
    label->setText(cutToFit(label->fontMetrics(), text, label->width()));
}

void TForm3::setExpanded(bool expanded) {
    m_expanded = expanded;
    // The drives and the folders are read when they are first seen, not for a collapsed picker.
    if (expanded && m_drives->count() == 0)
        fillDrives();
    if (expanded && !m_listed)
        fillList();
    m_button1->setText(expanded ? Ui::tr("Apply path") : Ui::tr("Show path"));
    bool found = m_found->count() > 0;
    bool noted = expanded && !m_note->text().isEmpty();
    m_drives->setVisible(expanded);
    m_pathEdit->setVisible(expanded);
    m_dirList->setVisible(expanded);
    m_note->setVisible(noted);
    m_foundLabel->setVisible(expanded);
    m_found->setVisible(expanded && found);
    // The line that says what the look for the game is doing takes the folder list's room.
    int height = kExpanded + (found ? kFoundHeight : 0) + (noted ? kNoteHeight : 0);
    setFixedSize(kWidth, expanded ? height : kCollapsed);
    // Centred over the main window, also when it grows.
    centreOver(this, parentWidget());
}

std::optional<QString> TForm3::typedFolder() {
    QString typed = m_pathEdit->text().trimmed();
    if (typed.startsWith(QStringLiteral("~/")) || typed == QStringLiteral("~"))
        typed = QDir::homePath() + typed.mid(1);
    QString full =
        typed.isEmpty() ? typed : QDir::cleanPath(QDir(m_current).absoluteFilePath(typed));
    if (full.isEmpty() || !QFileInfo(full).isDir()) {
        m_dialogs.showError(Ui::tr("%1 is no folder").arg(full.isEmpty() ? typed : full));
        return std::nullopt;
    }
    return full;
}

void TForm3::Button1Click() {
    if (!m_expanded) {
        setExpanded(true);
        return;
    }
    if (m_choice) {
        // An installation or a mod found on this computer: both folders at once.
        Choice choice = *m_choice;
        // Neither is stored unless both can be, lest a new game be kept with the old mod.
        if (!storable(choice.game) || (!choice.mod.isEmpty() && !storable(choice.mod)))
            return;
        if (!store(platform::kHalfLifePath, choice.game))
            return;
        if (!choice.mod.isEmpty() && !store(platform::kModPath, choice.mod))
            return;
    } else {
        QString folder = m_current;
        // A path typed or pasted is applied as it stands, with or without Enter.
        if (m_pathEdit->text() != m_current) {
            auto typed = typedFolder();
            if (!typed)
                return;
            openFolder(*typed);
            folder = *typed;
        }
        if (!applyOne(m_rbh->isChecked() ? platform::kHalfLifePath : platform::kModPath, folder))
            return;
    }
    closeWhenBothSet();
}

bool TForm3::applyOne(const QString& name, const QString& folder) {
    bool game = name == platform::kHalfLifePath;
    QString other = m_folders.folder(game ? platform::kModPath : platform::kHalfLifePath);
    using games::FolderVerdict;
    QString question;
    switch (games::checkFolder(game ? games::FolderKind::Game : games::FolderKind::Mod,
                               toPath(folder), toPath(other))) {
    case FolderVerdict::Fine:
        break;
    case FolderVerdict::NotAFolder:
        m_dialogs.showError(Ui::tr("%1 is no folder").arg(folder));
        return false;
    case FolderVerdict::SameAsOther:
        m_dialogs.showError(Ui::tr("The mod folder cannot be the Half-Life folder itself: the "
                                   "configs belong in a mod folder inside it, such as valve or "
                                   "cstrike"));
        return false;
    case FolderVerdict::NotAGame:
        question = Ui::tr("This folder does not look like a Half-Life folder (it holds no "
                          "hl_linux, hl.sh, hl.exe or valve folder); use it anyway?");
        break;
    case FolderVerdict::NoLibList:
        question = Ui::tr("This folder does not look like a mod folder (it holds no "
                          "liblist.gam); use it anyway?");
        break;
    case FolderVerdict::OutsideGame:
        question = Ui::tr("This folder does not look like a mod folder of %1 (it does not lie "
                          "in it); use it anyway?")
                       .arg(other);
        break;
    }
    if (!question.isEmpty() &&
        !m_dialogs.askYesNo(Ui::tr("Vetrano"), folder + QStringLiteral("\n\n") + question))
        return false;
    return store(name, folder);
}

bool TForm3::storable(const QString& folder) {
    if (Status s = games::checkStorableFolder(toPath(folder)); !s) {
        m_dialogs.showError(toQ(s.message()));
        return false;
    }
    return true;
}

bool TForm3::store(const QString& name, const QString& folder) {
    if (!storable(folder))
        return false;
    if (!m_folders.setValue(name, folder)) {
        m_dialogs.showError(Ui::tr("Unable to store the value %1").arg(name));
        return false;
    }
    showLabels();
    return true;
}

void TForm3::closeWhenBothSet() {
    m_choice.reset();
    bool game = !m_folders.folder(platform::kHalfLifePath).isEmpty();
    bool mod = !m_folders.folder(platform::kModPath).isEmpty();
    if (game && mod) {
        m_note->clear();
        close();
        return;
    }
    // The one still missing is the one to choose next; a mod is looked for in the game folder.
    (game ? m_rbm : m_rbh)->setChecked(true);
    moveToStored(platform::kHalfLifePath);
    m_note->setText(game ? Ui::tr("Now choose the mod folder and press \"Apply path\".")
                         : Ui::tr("Now choose the Half-Life folder and press \"Apply path\"."));
    setExpanded(true);
}

void TForm3::moveToStored(const QString& name) {
    QString stored = m_folders.folder(name);
    if (!stored.isEmpty() && QDir(stored).exists())
        openFolder(stored);
}

void TForm3::rbhClick() { moveToStored(platform::kHalfLifePath); }
void TForm3::rbmClick() { moveToStored(platform::kModPath); }

void TForm3::openFolder(const QString& path) {
    QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (!QDir(clean).exists())
        return;
    m_choice.reset();
    m_current = clean;
    fillList();
}

void TForm3::PathEditEnter() {
    if (auto typed = typedFolder())
        openFolder(*typed);
}

void TForm3::offerFirstFound() {
    m_offerFirst = true;
    showFound();
}

void TForm3::showFound() {
    m_found->clear();
    QStringList looked;
    for (const auto& root : games::steamRootsLookedAt(m_search.where()))
        looked << toQ(root);
    if (m_search.searching()) {
        m_foundLabel->setText(Ui::tr("Looking for the game…"));
        m_foundLabel->setToolTip(looked.join(QLatin1Char('\n')));
        setExpanded(m_expanded);
        return;
    }
    const auto& found = m_search.found();
    // The list is as wide as the picker, less its frame and margins.
    int width = kWidth - 32;
    for (const auto& install : found) {
        QString game = toQ(install.gameFolder);
        auto* item = new QListWidgetItem(cutToFit(m_found->fontMetrics(), game, width), m_found);
        item->setData(kFolderRole, game);
        item->setData(kModRole, toQ(games::defaultModFolder(install)));
        item->setData(kWholeRole, true);
        item->setToolTip(plainHint(game));
        for (const auto& mod : install.mods) {
            QString folder = toQ(mod.folder);
            auto* m = new QListWidgetItem(
                cutToFit(m_found->fontMetrics(),
                         QStringLiteral("    %1 (%2)").arg(toQ(mod.title), toQ(mod.name)), width),
                m_found);
            m->setData(kFolderRole, game);
            m->setData(kModRole, folder);
            m->setToolTip(plainHint(folder));
        }
    }
    // Why a Steam file was passed over, below what was found, whole over as many lines as it
    // takes: no entry to choose. Only then are the rows measured one by one.
    const auto& notes = m_search.notes();
    m_found->setUniformItemSizes(notes.empty());
    m_found->setWordWrap(!notes.empty());
    for (const auto& note : notes) {
        QString text = toQ(note);
        auto* item = new QListWidgetItem(text, m_found);
        item->setFlags(Qt::NoItemFlags);
        item->setToolTip(plainHint(text));
    }
    if (found.empty()) {
        QString home = toQ(m_search.where().home);
        m_foundLabel->setText(
            cutToFit(m_foundLabel->fontMetrics(),
                     Ui::tr("Nothing found in the Steam folders of %1.").arg(home), kWidth - 16));
        m_foundLabel->setToolTip(Ui::tr("Looked in:") + QLatin1Char('\n') +
                                 looked.join(QLatin1Char('\n')));
    } else {
        m_foundLabel->setText(Ui::tr("Found on this computer:"));
        m_foundLabel->setToolTip({});
    }
    if (m_offerFirst && m_search.done()) {
        m_offerFirst = false;
        if (!found.empty())
            openFolder(toQ(found.front().gameFolder));
    }
    setExpanded(m_expanded);
    tellIfUsable();
}

void TForm3::FoundListChoose(QListWidgetItem* item) {
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    QString game = item->data(kFolderRole).toString();
    QString mod = item->data(kModRole).toString();
    bool whole = item->data(kWholeRole).toBool();
    (whole ? m_rbh : m_rbm)->setChecked(true);
    openFolder(whole ? game : mod);
    m_choice = Choice{game, mod};
}

// The drives of a Linux machine: the file system's root and the mounted volumes.
void TForm3::fillDrives() {
    QStringList roots{QDir::rootPath()};
    for (const auto& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    m_drives->addItems(roots);
}

// The list shows the folders along the current path, then the current folder's subfolders; a
// collapsed picker lists them once it is expanded.
void TForm3::fillList() {
    m_listed = m_expanded;
    if (!m_listed)
        return;
    m_pathEdit->setText(m_current);
    m_dirList->clear();
    QStringList parts = m_current.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QDir::rootPath();
    auto add = [this](const QString& text, const QString& target, int depth) {
        auto* item =
            new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + oneRow(text), m_dirList);
        item->setData(Qt::UserRole, target);
        return item;
    };
    add(QDir::rootPath(), path, 0);
    for (int i = 0; i < parts.size(); ++i) {
        path = QDir::cleanPath(path + QLatin1Char('/') + parts[i]);
        add(parts[i], path, i + 1);
    }
    m_dirList->setCurrentRow(m_dirList->count() - 1);
    // Hidden folders come after the others, as a file manager lists them when asked to.
    QDir here(m_current);
    auto sorting = QDir::Name | QDir::IgnoreCase;
    QStringList subfolders = here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, sorting);
    const QStringList all =
        here.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, sorting);
    for (const auto& sub : all) {
        if (!subfolders.contains(sub))
            subfolders << sub;
    }
    for (const auto& sub : subfolders)
        add(sub, QDir::cleanPath(m_current + QLatin1Char('/') + sub),
            static_cast<int>(parts.size()) + 1);
}

void TForm3::DirListOpen(QListWidgetItem* item) {
    if (item)
        openFolder(item->data(Qt::UserRole).toString());
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the folder list opens the highlighted folder, as a double click does.
    if (watched == m_dirList && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DirListOpen(m_dirList->currentItem());
            return true;
        }
    }
    // Resting on a path label shows its whole path, even where the label cuts it.
    if ((watched == m_label2 || watched == m_label4) && event->type() == QEvent::MouseMove) {
        auto* label = static_cast<QLabel*>(watched);
        label->setToolTip(plainHint(label->property("fullText").toString()));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vetrano::app
