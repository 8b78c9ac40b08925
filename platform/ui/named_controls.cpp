/*
 * Creates single controls through Named, which sets the object name and hands the same pointer
 * back. No parent is given, so each control belongs to the caller until a layout or parent takes
 * it.
 */
#include "platform/ui/named_controls.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/named.h"

namespace platform {

QLineEdit* NamedBox(const char* name) {
    return Named(new QLineEdit, name);
}

QDateEdit* NamedPicker(const char* name) {
    auto* p = Named(new QDateEdit, name);
    p->setCalendarPopup(true);
    p->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return p;
}

QPushButton* NamedButton(const char* name, const char* caption) {
    return Named(new QPushButton(QLatin1String(caption)), name);
}

QPushButton* SeriesUpButton() {
    return Named(new QPushButton(QStringLiteral("\u25B2")), "cmdUp");
}

QPushButton* SeriesDownButton() {
    return Named(new QPushButton(QStringLiteral("\u25BC")), "cmdDown");
}

}  // namespace platform
