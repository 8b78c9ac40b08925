/*
 * Renders a report run and sends the result to a file, a printer or a preview. RunReport renders
 * first, tells the watcher, then builds one QTextDocument from which the chosen destination is
 * produced. Failures travel back as a ReportError, and an empty one stands for success.
 */
#include "platform/ui/report_output.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "platform/reports/report_document.h"
#include "platform/reports/report_engine.h"

namespace platform::ui {

namespace {

using reports::Destination;
using reports::ReportError;

// A file that cannot be opened and a write that takes fewer bytes than given end in the same
// error. Truncating keeps the tail of a longer old file from surviving.
ReportError writeText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {reports::kErrOutput, QStringLiteral("Cannot write the file %1.").arg(path)};
    return {};
}

// Prints the document fitted to the printer's page: a report whose columns
// need more than the page's width is drawn smaller, never cut at its edge.
void printFitted(QTextDocument& document, QPrinter* printer) {
    // The font is saved and put back so that each print is fitted from the same starting size: the
    // preview prints this one document again whenever it repaints.
    const QFont base = document.defaultFont();
    reports::FitToWidth(&document, base, reports::PageTextWidth(printer->pageLayout()));
    document.print(printer);
    document.setDefaultFont(base);
}

// The file type decides before the name does: with kFileTypeHtml even "a.pdf" receives HTML. The
// ending, compared in lower case, counts only for the remaining types.
ReportError writeFile(const QString& path, int fileType, QTextDocument& document) {
    if (fileType == reports::kFileTypeHtml) return writeText(path, document.toHtml().toUtf8());
    if (fileType == reports::kFileTypeText) return writeText(path, document.toPlainText().toUtf8());
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".pdf"))) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printFitted(document, &printer);
        // QTextDocument::print returns no result, so success is judged by whether a file stands at
        // the path.
        if (!QFile::exists(path))
            return {reports::kErrOutput, QStringLiteral("Cannot write the file %1.").arg(path)};
        return {};
    }
    if (lower.endsWith(QLatin1String(".htm")) || lower.endsWith(QLatin1String(".html")))
        return writeText(path, document.toHtml().toUtf8());
    return writeText(path, document.toPlainText().toUtf8());
}

void preview(QTextDocument& document, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(title);
    dialog.setWindowState(Qt::WindowMaximized);
    // The lambda holds the document by reference, which works because exec returns only after the
    // dialog has closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter* target) { printFitted(document, target); });
    dialog.exec();
}

}  // namespace

ReportError RunReport(const reports::ReportRun& run) {
    reports::ReportRecord record{run, {}, {}};
    record.error = reports::Render(run, &record.rendered);
    // The watcher hears of failed renders too, so this comes before the error return.
    reports::notifyWatcher(record);
    if (!record.error.ok()) return record.error;
    QTextDocument document;
    reports::BuildDocument(record.rendered.html, &document);
    switch (run.destination) {
        case Destination::File:
            // Files are written even while runs are watched; only printer and window are held
            // back.
            return writeFile(run.printFileName, run.printFileType, document);
        case Destination::Printer:
            if (!reports::isWatched()) {
                QPrinter printer(QPrinter::HighResolution);
                if (!run.printerName.isEmpty()) printer.setPrinterName(run.printerName);
                if (!printer.isValid())
                    return {reports::kErrOutput, QStringLiteral("No printer is available.")};
                // A count of 0 or less still prints one copy.
                printer.setCopyCount(std::max(run.copies, 1));
                printFitted(document, &printer);
            }
            return {};
        case Destination::Window:
            if (!reports::isWatched()) preview(document, run.windowTitle);
            return {};
    }
    return {};
}

}  // namespace platform::ui
