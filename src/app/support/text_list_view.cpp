// SPDX-License-Identifier: GPL-3.0-or-later
// The text list: rows converted to display text only when shown.
#include "app/support/text_list_view.h"

namespace vetrano::app {

// Shows a TextList through a model that makes a QString only for the row being asked about. The
// view hands new texts to the model, which swaps them inside one reset, and turns Qt's indexes
// into plain row numbers, with -1 for no current row.
void TextListModel::setTexts(TextList texts) {
    beginResetModel();
    m_texts = std::move(texts);
    endResetModel();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows below it.
    return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    // text() leans on this test: a row out of range gives an invalid index, so the result is an
    // empty string.
    if (role != Qt::DisplayRole || !index.isValid() ||
        static_cast<std::size_t>(index.row()) >= m_texts.size())
        return {};
    auto text = m_texts[static_cast<std::size_t>(index.row())];
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TextListView::TextListView(QWidget* parent) : QListView(parent), m_model(new TextListModel(this)) {
    setModel(m_model);
    // One size hint then serves for the whole list; otherwise the layout would ask for each row's
    // text and convert it.
    setUniformItemSizes(true);
    // Laid out a batch at a time: the first rows show at once, the rest follow in idle time.
    setLayoutMode(QListView::Batched);
    setBatchSize(1000);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection model comes with setModel, so this connection has to follow it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                Q_EMIT currentRowChanged(current.isValid() ? current.row() : -1);
            });
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT rowClicked(index.row()); });
}

void TextListView::setTexts(TextList texts) { m_model->setTexts(std::move(texts)); }

int TextListView::count() const { return m_model->rowCount(); }

int TextListView::currentRow() const {
    QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TextListView::setCurrentRow(int row) {
    // With 5 rows, -1 and 5 both clear the current row, and the signal then reports -1 if a row
    // had been current.
    if (row < 0 || row >= count()) {
        selectionModel()->clearCurrentIndex();
        return;
    }
    setCurrentIndex(m_model->index(row));
}

QString TextListView::text(int row) const {
    return m_model->data(m_model->index(row), Qt::DisplayRole).toString();
}

} // namespace vetrano::app
