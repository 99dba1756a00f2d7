// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the "Today's game" page's buttons.
#include "app/main_window.h"

#include "options/today_values.h"

namespace vetrano::app {

// Button handlers that write their results into the shared options: a set of network values, or a
// crosshair colour picked in a dialog.
void TForm1::bt_usualnetClick() { options::setUsualNetworkValues(m_options); }

void TForm1::bt_crosshaircolourClick() {
    int i = options::findOption("cl_crosshair_color");
    // Green is offered when the option's text yields no colour.
    QColor initial = Qt::green;
    if (auto shown = options::colourOf(m_options.text(i)))
        initial = QColor((*shown)[0], (*shown)[1], (*shown)[2]);
    QColor chosen = m_services.dialogs.chooseColour(initial);
    // An invalid colour leaves the option unchanged.
    if (chosen.isValid())
        m_options.setText(i, options::colourText({chosen.red(), chosen.green(), chosen.blue()}));
}

} // namespace vetrano::app
