#pragma once
// The printers a text print can go to: those the system knows, by device
// name, and the parallel ports "LPT1" to "LPT5" that shops still name.

#include <QString>
#include <QStringList>

namespace platform {

// Device names of the printers installed, in the order the system gives them.
QStringList SystemPrinterNames();

// Device name of the system's default printer; empty when there is none.
QString DefaultPrinterName();

// What the printer list of the settings offers: the system's printers, then
// "LPT1" to "LPT5".
QStringList TextPrinterChoices();

}  // namespace platform
