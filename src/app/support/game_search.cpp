// SPDX-License-Identifier: GPL-3.0-or-later
// The look for the installations, and its result handed back on the window's thread.
#include "app/support/game_search.h"

namespace vetrano::app {

GameSearch::GameSearch(games::SteamHome where, QObject* parent)
    : QObject(parent), m_where(std::move(where)) {}

GameSearch::~GameSearch() {
    // The thread posts to this object when it ends; it must end first.
    if (m_running.valid())
        m_running.wait();
}

void GameSearch::start() {
    if (m_running.valid())
        return;
    m_running = std::async(std::launch::async, [this, where = m_where] {
        Look look;
        look.found = games::findInstallations(where, &look.notes);
        QMetaObject::invokeMethod(this, &GameSearch::takeResult, Qt::QueuedConnection);
        return look;
    });
}

void GameSearch::wait() { takeResult(); }

void GameSearch::takeResult() {
    // The result may have been taken already by wait().
    if (!m_running.valid())
        return;
    Look look = m_running.get();
    m_found = std::move(look.found);
    m_notes = std::move(look.notes);
    m_done = true;
    Q_EMIT finished();
}

} // namespace vetrano::app
