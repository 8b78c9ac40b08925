#pragma once
// The printer choice a report offers before it prints (the print dialog).
// The program installs the real dialog at start; a test installs a chooser
// that answers instead of the user. With none installed the choice counts as
// cancelled, so nothing ever waits on a window nobody sees.

#include <QString>
#include <functional>
#include <optional>

namespace platform {

// The chosen printer's name (empty for the system's default); none when
// the user cancelled.
using PrinterChooser = std::function<std::optional<QString>()>;
void setPrinterChooser(PrinterChooser chooser);

std::optional<QString> ChoosePrinter();

// The chooser that shows QPrintDialog over the active window.
void InstallPrintDialog();

}  // namespace platform
