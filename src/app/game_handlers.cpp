// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers that read the player's game into the pages and put the player's changes into it.
#include "app/main_window.h"
#include "app/support/ui_text.h"

#include "app/support/qt_text.h"
#include "games/apply_to_game.h"
#include "games/config_order.h"

#include <QFileInfo>
#include <QPushButton>

namespace vetrano::app {

void TForm1::updateGameButtons() {
    bool modSet = !m_services.folders.folder(platform::kModPath).isEmpty();
    for (auto* b : {m_commandLinePage.bt_readgame, m_commandLinePage.bt_applygame}) {
        if (b) // null until the page is built
            b->setEnabled(modSet);
    }
}

void TForm1::foldersChanged() {
    updateGameButtons();
    QString mod = m_services.folders.folder(platform::kModPath);
    if (mod == m_modFolder)
        return;
    m_modFolder = mod;
    if (mod.isEmpty() || !QFileInfo(mod + QStringLiteral("/config.cfg")).isFile())
        return;
    if (m_services.dialogs.askYesNo(Ui::tr("Vetrano"),
                                    Ui::tr("Read your game's current settings into the pages?")))
        bt_readgameClick();
}

void TForm1::bt_readgameClick() {
    std::string mod = toPath(m_services.folders.folder(platform::kModPath));
    if (mod.empty())
        return;
    options::Options read, base;
    auto settings = games::readGameSettings(mod, read);
    Status s = settings ? games::readGameBase(mod, base) : settings.status();
    if (!s) {
        m_services.dialogs.showError(toQ(s.message()));
        return;
    }
    m_options.assign(read);
    m_base = std::move(base);
    QString note = toQ(games::readNote(settings->read, settings->result));
    for (const auto& line : settings->result.notes)
        note += QLatin1Char('\n') + toQ(line);
    m_services.dialogs.showNote(Ui::tr("Vetrano"), note);
}

void TForm1::bt_applygameClick() {
    std::string mod = toPath(m_services.folders.folder(platform::kModPath));
    std::string game = toPath(m_services.folders.folder(platform::kHalfLifePath));
    if (mod.empty())
        return;
    std::vector<std::string> skipped;
    auto found = games::changesForGame(mod, &m_base, m_options, true, &skipped);
    if (!found) {
        m_services.dialogs.showError(toQ(found.status().message()));
        return;
    }
    const std::vector<config::GameChange>& changes = *found;
    if (changes.empty()) {
        m_services.dialogs.showNote(Ui::tr("Vetrano"), toQ(games::nothingToApply()));
        return;
    }
    QStringList lines;
    for (const auto& c : changes)
        lines << toQ(config::describeChange(c));
    QString heading =
        changes.size() == 1
            ? Ui::tr("1 change to the game, written to vetrano.cfg, which userconfig.cfg runs "
                     "last:")
            : Ui::tr("%1 changes to the game, written to vetrano.cfg, which userconfig.cfg runs "
                     "last:")
                  .arg(changes.size());
    // What was passed over in reading the game comes first.
    for (auto note = skipped.rbegin(); note != skipped.rend(); ++note)
        heading = toQ(*note) + QLatin1Char('\n') + heading;
    if (!m_services.dialogs.askToApply(Ui::tr("Apply to game"), heading, lines))
        return;
    std::vector<std::string> without;
    for (const auto& name : games::savedConfigRuns(game, mod)) {
        if (m_services.dialogs.askYesNo(Ui::tr("Vetrano"),
                                        toQ(games::savedConfigNote(name)) + QLatin1Char(' ') +
                                            Ui::tr("Take its line out of userconfig.cfg?")))
            without.push_back(name);
    }
    if (Status s = games::applyToGame(game, mod, changes, without); !s)
        m_services.dialogs.showError(toQ(s.message()));
}

} // namespace vetrano::app
