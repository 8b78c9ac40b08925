/*
 * Answers the printer question through one replaceable function kept for the whole process:
 * InstallPrintDialog sets it to the real dialog, and ChoosePrinter calls whichever was set last.
 */
#include "platform/ui/print_dialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {
namespace {

PrinterChooser g_printerChooser;

std::optional<QString> showPrintDialog() {
    QPrinter printer;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The printer object ends with this call, so only the name is handed on.
    return printer.printerName();
}

}  // namespace

void setPrinterChooser(PrinterChooser chooser) {
    g_printerChooser = std::move(chooser);
}

std::optional<QString> ChoosePrinter() {
    return g_printerChooser ? g_printerChooser() : std::nullopt;
}

void InstallPrintDialog() {
    setPrinterChooser(showPrintDialog);
}

}  // namespace platform
