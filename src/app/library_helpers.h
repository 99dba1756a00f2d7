// Helpers shared by the library handlers.
#pragma once

#include "app/option_binder.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace vetrano::app::library {

inline void fillList(QListWidget* list, const std::vector<std::string>& items) {
    for (const auto& item : items)
        list->addItem(toQ(item));
}

// Selects the same row in the other list of a linked pair.
inline void follow(QListWidget* from, QListWidget* to) { to->setCurrentRow(from->currentRow()); }

} // namespace vetrano::app::library
