// Helpers shared by the page builders.
#include "app/pages.h"

#include <QPushButton>

namespace vetrano::app {

QString fromUtf8(const char* text) { return QString::fromUtf8(text); }
void setNavy(QWidget* w) { w->setStyleSheet(QStringLiteral("color: navy")); }
void setMaroon(QWidget* w) { w->setStyleSheet(QStringLiteral("color: maroon")); }

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    return named(new QPushButton(fromUtf8(caption), parent), name);
}

} // namespace vetrano::app
