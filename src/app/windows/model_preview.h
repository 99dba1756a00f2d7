// SPDX-License-Identifier: GPL-3.0-or-later
// The player model preview on the "Server / Network" page: the model list, the picture lookup and
// the movable panel that shows the picture.
#pragma once

#include "app/support/page_controls.h"

#include <QFrame>

class QComboBox;
class QLabel;

namespace vetrano::platform {
class FolderStore;
}

namespace vetrano::app {

class Dialogs;

class ModelPreview : public QObject {
    Q_OBJECT
public:
    // Over `page`, for the controls of the page's builder.
    ModelPreview(QWidget* page, const ServerPage& controls, platform::FolderStore& folders,
                 Dialogs& dialogs);

    QFrame* panel() const { return m_panel; }

    void bt_showmodelClick();
    void cb_modelsChange();

private:
    QWidget* m_page;
    platform::FolderStore& m_folders;
    Dialogs& m_dialogs;
    QComboBox* m_box;
    QFrame* m_panel;
    QLabel* m_image;
    int m_selected = -1; // the entry picked last; -1 once the text is typed
    bool m_placed = false;
};

} // namespace vetrano::app
