// SPDX-License-Identifier: GPL-3.0-or-later
// The look for the Half-Life installations of this user, on a thread of its own so that a slow
// disk or a large Steam home never holds up the window. The folder picker and "Run Game" share it.
#pragma once

#include "games/installations.h"

#include <QObject>

#include <future>
#include <string>
#include <vector>

namespace vetrano::app {

class GameSearch : public QObject {
    Q_OBJECT
public:
    GameSearch(games::SteamHome where, QObject* parent);
    ~GameSearch() override;

    const games::SteamHome& where() const { return m_where; }
    // Starts a look, unless one is under way.
    void start();
    bool searching() const { return m_running.valid(); }
    // Whether a look has ended, and what the latest one found.
    bool done() const { return m_done; }
    const std::vector<games::Installation>& found() const { return m_found; }
    // Why a Steam file of the latest look was passed over, one sentence each.
    const std::vector<std::string>& notes() const { return m_notes; }
    // Waits for the look under way and hands its result over at once; tests use it.
    void wait();

Q_SIGNALS:
    // A look has ended; found() holds its result.
    void finished();

private:
    void takeResult();

    struct Look {
        std::vector<games::Installation> found;
        std::vector<std::string> notes;
    };

    games::SteamHome m_where;
    std::future<Look> m_running;
    std::vector<games::Installation> m_found;
    std::vector<std::string> m_notes;
    bool m_done = false;
};

} // namespace vetrano::app
