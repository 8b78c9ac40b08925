#pragma once
// The printer seams of the VAT print tests, installed for one test: an A4
// page, the text files handed to the printer, the orientation each window
// print was set up with (printed into a PDF under the test folder) and the
// texts it drew.

#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QStringList>
#include <optional>

#include "platform/text_print.h"
#include "platform/ui/window_print.h"

namespace vat_tests {

struct PrintSeams {
    explicit PrintSeams(const QString& pdfFile) {
        platform::setPrintableHeightSource([] { return std::optional<double>(11.69); });
        platform::setPrintableWidthSource([] { return std::optional<double>(8.27); });
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& h) {
            handOvers << h;
            return platform::HandOverResult{};
        });
        platform::setWindowPrinterSetup([this, pdfFile](QPrinter& p) {
            orientations << p.pageLayout().orientation();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdfFile);
        });
        platform::setWindowPrintRecorder([this](const platform::WindowPrintItem& item) {
            drawn << item.text;
            items << item;
        });
    }
    ~PrintSeams() {
        platform::setPrintableHeightSource({});
        platform::setPrintableWidthSource({});
        platform::setPrinterHandOver({});
        platform::setWindowPrinterSetup({});
        platform::setWindowPrintRecorder({});
    }
    PrintSeams(const PrintSeams&) = delete;
    PrintSeams& operator=(const PrintSeams&) = delete;

    QList<platform::PrinterHandOver> handOvers;
    QList<QPageLayout::Orientation> orientations;
    QStringList drawn;
    QList<platform::WindowPrintItem> items;
};

}  // namespace vat_tests
