// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the library handlers.
#pragma once

#include "app/support/qt_text.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace vetrano::app::library {

// Replaces a list's entries in one go: one reset of the list, rows of one height, so a library
// of a hundred thousand entries is neither inserted nor measured row by row.
inline void fillList(QListWidget* list, const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items)
        texts << toQ(item);
    list->setUniformItemSizes(true);
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(texts);
    list->setUpdatesEnabled(true);
}

// Selects the same row in the other list of a linked pair.
template <class List> void follow(List* from, List* to) { to->setCurrentRow(from->currentRow()); }

} // namespace vetrano::app::library
