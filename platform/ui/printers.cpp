/*
 * Lists printer names as Qt reports them and appends the fixed port names, so the system's
 * printers come first.
 */
#include "platform/ui/printers.h"

#include <QPrinterInfo>

namespace platform {

QStringList SystemPrinterNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString DefaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

QStringList TextPrinterChoices() {
    QStringList choices = SystemPrinterNames();
    for (int port = 1; port <= 5; ++port) choices << QStringLiteral("LPT%1").arg(port);
    return choices;
}

}  // namespace platform
