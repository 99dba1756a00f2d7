// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only list of many texts: a view over one TextList, filled in one model reset with rows of
// one height, and the few calls the library handlers make of a list (count, current row, text).
#pragma once

#include "common/text_list.h"

#include <QAbstractListModel>
#include <QListView>

namespace vetrano::app {

class TextListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setTexts(TextList texts);
    const TextList& texts() const { return m_texts; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    TextList m_texts;
};

class TextListView : public QListView {
    Q_OBJECT
public:
    explicit TextListView(QWidget* parent = nullptr);
    void setTexts(TextList texts);
    void clear() { setTexts({}); }
    int count() const;
    int currentRow() const;
    void setCurrentRow(int row);
    QString text(int row) const;
    // The chosen row's text; empty when none is chosen.
    QString currentText() const { return currentRow() < 0 ? QString() : text(currentRow()); }

Q_SIGNALS:
    // The chosen row changed, by the mouse, the keys or the program; -1: none.
    void currentRowChanged(int row);
    // A row was clicked, also the one already chosen.
    void rowClicked(int row);

private:
    TextListModel* m_model;
};

} // namespace vetrano::app
