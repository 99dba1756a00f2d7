// SPDX-License-Identifier: GPL-3.0-or-later
// The folder picker window.
#include "app/windows/folder_picker.h"
#include "app/support/ui_text.h"

#include "app/support/dialogs.h"
#include "app/support/window_placement.h"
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

namespace vetrano::app {

namespace {
constexpr int kWidth = 380;
constexpr int kCollapsed = 140;
constexpr int kExpanded = 355;
constexpr int kFoundHeight = 110; // "Found on this computer", when anything is found
QString notSpecified() { return Ui::tr("Not specified!"); }
} // namespace

TForm3::TForm3(platform::FolderStore& folders, Dialogs& dialogs, games::SteamHome steamHome,
               QWidget* parent)
    : QDialog(parent), m_folders(folders), m_dialogs(dialogs),
      m_rbh(new QRadioButton(Ui::tr("Half-Life folder (hl.exe):"), this)),
      m_rbm(new QRadioButton(Ui::tr("Mod folder (models, maps, etc.):"), this)),
      m_label2(new QLabel(this)), m_label4(new QLabel(this)),
      m_button1(new QPushButton(Ui::tr("Show path"), this)), m_drives(new QComboBox(this)),
      m_dirList(new QListWidget(this)), m_pathEdit(new QLineEdit(this)),
      m_foundLabel(new QLabel(Ui::tr("Found on this computer:"), this)),
      m_found(new QListWidget(this)), m_steamHome(std::move(steamHome)),
      m_current(QDir::currentPath()) {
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
    m_foundLabel->setObjectName(QStringLiteral("FoundLabel"));
    // Enter belongs to the list and the path box: it never applies a value or closes the window.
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
    layout->addWidget(m_foundLabel);
    layout->addWidget(m_found);
    m_found->setFixedHeight(kFoundHeight - 20);
    layout->addWidget(m_drives);
    layout->addWidget(m_pathEdit);
    layout->addWidget(m_dirList, 1);

    // The drives of a Linux machine: the file system's root and the mounted volumes.
    QStringList roots{QDir::rootPath()};
    for (const auto& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    m_drives->addItems(roots);
    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { openFolder(m_drives->itemText(index)); });
    connect(m_dirList, &QListWidget::itemActivated, this, &TForm3::DirListOpen);
    connect(m_pathEdit, &QLineEdit::returnPressed, this, &TForm3::PathEditEnter);
    connect(m_found, &QListWidget::itemClicked, this, &TForm3::FoundListChoose);
    connect(m_found, &QListWidget::itemActivated, this, &TForm3::FoundListChoose);
    connect(m_button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(m_rbh, &QRadioButton::clicked, this, &TForm3::rbhClick);
    connect(m_rbm, &QRadioButton::clicked, this, &TForm3::rbmClick);
    setExpanded(false);
    fillList();
}

void TForm3::showPicker() {
    refreshFound();
    showPath(m_label2, m_folders.folder(platform::kHalfLifePath));
    showPath(m_label4, m_folders.folder(platform::kModPath));
    setExpanded(false);
    open();
}

void TForm3::showPath(QLabel* label, const QString& path) {
    QString text = path.isEmpty() ? notSpecified() : path;
    label->setProperty("fullText", text);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->width()));
}

void TForm3::setExpanded(bool expanded) {
    m_expanded = expanded;
    m_button1->setText(expanded ? Ui::tr("Apply path") : Ui::tr("Show path"));
    bool found = m_found->count() > 0;
    m_drives->setVisible(expanded);
    m_pathEdit->setVisible(expanded);
    m_dirList->setVisible(expanded);
    m_foundLabel->setVisible(expanded && found);
    m_found->setVisible(expanded && found);
    setFixedSize(kWidth, !expanded ? kCollapsed : kExpanded + (found ? kFoundHeight : 0));
    // Centred over the main window, also when it grows.
    centreOver(this, parentWidget());
}

void TForm3::Button1Click() {
    if (!m_expanded) {
        setExpanded(true);
        return;
    }
    const QString& name = m_rbh->isChecked() ? platform::kHalfLifePath : platform::kModPath;
    if (!m_folders.setValue(name, m_current)) {
        m_dialogs.showError(Ui::tr("Unable to store the value %1").arg(name));
        return;
    }
    close();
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
    m_current = clean;
    fillList();
}

void TForm3::PathEditEnter() {
    QString typed = m_pathEdit->text().trimmed();
    if (typed.startsWith(QStringLiteral("~/")) || typed == QStringLiteral("~"))
        typed = QDir::homePath() + typed.mid(1);
    if (typed.isEmpty() || !QFileInfo(typed).isDir()) {
        m_dialogs.showError(Ui::tr("%1 is no folder").arg(typed));
        return;
    }
    openFolder(typed);
}

QString TForm3::firstFound() const {
    return m_found->count() > 0 ? m_found->item(0)->data(Qt::UserRole).toString() : QString();
}

void TForm3::refreshFound() {
    m_found->clear();
    auto found = games::findInstallations(m_steamHome);
    for (const auto& install : found) {
        QString game = QString::fromStdString(install.gameFolder);
        auto* item = new QListWidgetItem(game, m_found);
        item->setData(Qt::UserRole, game);
        item->setData(Qt::UserRole + 1, true);
        item->setToolTip(game);
        for (const auto& mod : install.mods) {
            QString folder = QString::fromStdString(mod.folder);
            auto* m = new QListWidgetItem(
                QStringLiteral("    %1 (%2)")
                    .arg(QString::fromStdString(mod.title), QString::fromStdString(mod.name)),
                m_found);
            m->setData(Qt::UserRole, folder);
            m->setData(Qt::UserRole + 1, false);
            m->setToolTip(folder);
        }
    }
    setExpanded(m_expanded);
}

void TForm3::FoundListChoose(QListWidgetItem* item) {
    if (!item)
        return;
    (item->data(Qt::UserRole + 1).toBool() ? m_rbh : m_rbm)->setChecked(true);
    openFolder(item->data(Qt::UserRole).toString());
}

// The list shows the folders along the current path, then the current folder's subfolders.
void TForm3::fillList() {
    m_pathEdit->setText(m_current);
    m_dirList->clear();
    QStringList parts = m_current.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QDir::rootPath();
    auto add = [this](const QString& text, const QString& target, int depth) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + text, m_dirList);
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
        label->setToolTip(label->property("fullText").toString());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vetrano::app
