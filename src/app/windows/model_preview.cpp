// SPDX-License-Identifier: GPL-3.0-or-later
// The player model list, its pictures and the preview panel.
#include "app/windows/model_preview.h"
#include "app/support/ui_text.h"

#include "app/support/dialogs.h"
#include "app/support/qt_text.h"
#include "models/player_models.h"
#include "platform/folder_store.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vetrano::app {

namespace {

// The panel's place on its page, moved so that the whole panel lies inside it.
QPoint inside(const QWidget* page, QPoint at, QSize size) {
    at.setX(std::clamp(at.x(), 0, std::max(0, page->width() - size.width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, page->height() - size.height())));
    return at;
}

// A panel the user may drag over its page; dropped outside the page it floats in a window of its
// own, which is dragged by its body too, and docks again when dropped onto the page or double
// clicked.
class DragPanel : public QFrame {
public:
    explicit DragPanel(QWidget* page) : QFrame(page), m_page(page) {}

    void dock(QPoint at) {
        setParent(m_page, Qt::Widget);
        move(inside(m_page, at, size()));
        show();
        raise();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            m_grab = e->position().toPoint();
            if (!isWindow())
                m_docked = pos();
        }
        QFrame::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) {
            if (isWindow()) // a window is placed by its frame, which lies around the body
                move(e->globalPosition().toPoint() - m_grab - (mapToGlobal(QPoint()) - pos()));
            else
                move(mapToParent(e->position().toPoint() - m_grab));
        }
        QFrame::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            QPoint centre = mapToGlobal(rect().center());
            bool overPage = m_page->rect().contains(m_page->mapFromGlobal(centre));
            if (!isWindow() && !overPage) {
                QPoint at = m_page->mapToGlobal(pos());
                setParent(m_page->window(), Qt::Tool);
                move(at);
                show();
            } else if (isWindow() && overPage) {
                dock(m_page->mapFromGlobal(mapToGlobal(QPoint())));
            }
        }
        QFrame::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (isWindow())
            dock(m_docked);
        QFrame::mouseDoubleClickEvent(e);
    }
    bool event(QEvent* e) override {
        // A double click on the floating window's title, where the platform reports it.
        if (e->type() == QEvent::NonClientAreaMouseButtonDblClick && isWindow()) {
            dock(m_docked);
            return true;
        }
        return QFrame::event(e);
    }

private:
    QWidget* m_page;
    QPoint m_grab;
    QPoint m_docked; // where it lay on the page before it floated
};

} // namespace

ModelPreview::ModelPreview(QWidget* page, const ServerPage& controls,
                           platform::FolderStore& folders, Dialogs& dialogs)
    : QObject(page), m_page(page), m_folders(folders), m_dialogs(dialogs),
      m_box(controls.cb_models), m_panel(new DragPanel(page)), m_image(new QLabel(m_panel)) {
    m_panel->setObjectName(QStringLiteral("p_models"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setCursor(Qt::SizeAllCursor);
    m_panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* bevel = new QFrame(m_panel);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inner = new QVBoxLayout(bevel);
    inner->setContentsMargins(1, 1, 1, 1);
    m_image->setObjectName(QStringLiteral("im_model"));
    m_image->setFixedSize(154, 215);
    m_image->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_image);
    layout->addWidget(bevel);
    m_panel->adjustSize();
    m_panel->hide();

    connect(controls.bt_showmodel, &QPushButton::clicked, this, &ModelPreview::bt_showmodelClick);
    // Only the user's changes look a picture up: picking an entry or typing.
    connect(m_box, &QComboBox::activated, this, [this](int index) {
        m_selected = index;
        cb_modelsChange();
    });
    connect(m_box->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_selected = -1;
        cb_modelsChange();
    });
}

void ModelPreview::bt_showmodelClick() {
    if (!m_placed) {
        // First shown over the upper part of the fifth column, under the "Player model" group;
        // from then on where the user left it.
        QWidget* group = m_box->parentWidget();
        m_panel->move(
            inside(m_page, group->mapTo(m_page, QPoint(0, group->height() + 2)), m_panel->size()));
        m_placed = true;
    }
    m_panel->setVisible(!m_panel->isVisible());
    if (m_panel->isVisible())
        m_panel->raise();
}

void ModelPreview::cb_modelsChange() {
    std::string name = m_selected >= 0 ? fromQ(m_box->itemText(m_selected)) : std::string();
    QString path = toQ(models::picturePath(fromQ(m_folders.folder(platform::kModPath)), name));
    if (!QFileInfo(path).isFile()) {
        m_dialogs.showNote(Ui::tr("File not found"), Ui::tr("No picture."));
        return;
    }
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        m_dialogs.showError(Ui::tr("%1 is not a valid bitmap").arg(path));
        return;
    }
    m_image->setPixmap(QPixmap::fromImage(picture));
}

} // namespace vetrano::app
