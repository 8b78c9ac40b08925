/*
 * Draws documents on a QPrinter in twips and reports what it draws to an optional recorder. The
 * replaceable parts (recorder, printer setup, orientation, page size sources) are function-level
 * statics shared by the whole process. A WindowPrinter reads orientation and setup once, in its
 * constructor, so a change reaches the next print and not one already built. Drawing runs from
 * begin() through the text, rule and page calls to endDoc(), each moving a shared current point.
 */
#include "platform/ui/window_print.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPointF>
#include <QPrinterInfo>
#include <QRectF>
#include <utility>

namespace platform {

namespace {

WindowPrintRecorder& Recorder() {
    static WindowPrintRecorder recorder;
    return recorder;
}

// The system's default printer, as a new QPrinter has it.
void DefaultSetup(QPrinter&) {}

std::optional<QPageLayout::Orientation>& Orientation() {
    static std::optional<QPageLayout::Orientation> orientation;
    return orientation;
}

WindowPrinterSetup& Setup() {
    static WindowPrinterSetup setup = DefaultSetup;
    return setup;
}

// Asks the system anew at each call, so a changed default printer shows in the next answer.
// paintRect leaves the page margins out; a height of 0 or less counts as no printer.
std::optional<double> DefaultPrinterHeight() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    const double height = printer.pageLayout().paintRect(QPageLayout::Inch).height();
    if (height <= 0) return std::nullopt;
    return height;
}

std::optional<double> DefaultPrinterWidth() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    const double width = printer.pageLayout().paintRect(QPageLayout::Inch).width();
    if (width <= 0) return std::nullopt;
    return width;
}

PrintableHeightSource& WidthSource() {
    static PrintableHeightSource source = DefaultPrinterWidth;
    return source;
}

PrintableHeightSource& HeightSource() {
    static PrintableHeightSource source = DefaultPrinterHeight;
    return source;
}

}  // namespace

void setWindowPrintRecorder(WindowPrintRecorder recorder) {
    Recorder() = std::move(recorder);
}

void setWindowPrinterSetup(WindowPrinterSetup setup) {
    // The constructor calls Setup() without a test, and calling an empty std::function throws
    // std::bad_function_call; hence the do-nothing stand-by.
    Setup() = setup ? std::move(setup) : WindowPrinterSetup(DefaultSetup);
}

void setWindowPrintOrientation(std::optional<QPageLayout::Orientation> orientation) {
    Orientation() = orientation;
}

void setPrintableHeightSource(PrintableHeightSource source) {
    HeightSource() = source ? std::move(source) : PrintableHeightSource(DefaultPrinterHeight);
}

std::optional<double> PrintableHeightInches() {
    return HeightSource()();
}

void setPrintableWidthSource(PrintableHeightSource source) {
    WidthSource() = source ? std::move(source) : PrintableHeightSource(DefaultPrinterWidth);
}

std::optional<double> PrintableWidthInches() {
    return WidthSource()();
}

WindowPrinter::WindowPrinter() {
    font_.setPointSizeF(9);
    // Orientation goes first, so a setup that sets its own overrides it.
    if (Orientation()) printer_.setPageOrientation(*Orientation());
    Setup()(printer_);
}

WindowPrinter::~WindowPrinter() {
    if (painter_.isActive()) painter_.end();
}

bool WindowPrinter::begin() {
    if (painter_.isActive()) return true;
    if (!painter_.begin(&printer_)) {
        // With neither a printer name nor an output file there is nothing to print on; with either
        // one, opening it is what failed.
        error_ = printer_.printerName().isEmpty() && printer_.outputFileName().isEmpty()
                     ? QStringLiteral("No printer is installed.")
                     : QStringLiteral("The printer cannot be opened.");
        return false;
    }
    painter_.setFont(font_);
    page_ = 1;
    return true;
}

void WindowPrinter::setFontSize(double points) {
    // A size of 0 or less is ignored and the old one stays. Before begin() the change rests in
    // font_, which begin() hands to the painter.
    if (points > 0) font_.setPointSizeF(points);
    if (painter_.isActive()) painter_.setFont(font_);
}

void WindowPrinter::setBold(bool bold) {
    font_.setBold(bold);
    if (painter_.isActive()) painter_.setFont(font_);
}

double WindowPrinter::toDeviceX(double twips) const {
    // At 1200 dots per inch, 720 twips become 720 * 1200 / 1440 = 600 dots. X and Y convert apart
    // because a printer's two resolutions may differ.
    return twips * printer_.logicalDpiX() / kTwipsPerInch;
}

double WindowPrinter::toDeviceY(double twips) const {
    return twips * printer_.logicalDpiY() / kTwipsPerInch;
}

double WindowPrinter::textWidth(const QString& text) const {
    // Measured for the printer, not the screen, then turned back from dots to twips, so the width
    // agrees with what draw() puts on paper. Needs no active painter.
    const QFontMetricsF metrics(font_, &printer_);
    return metrics.horizontalAdvance(text) * kTwipsPerInch / printer_.logicalDpiX();
}

double WindowPrinter::textHeight(const QString&) const {
    // One line of the font, whatever the text: what the next line moves down.
    const QFontMetricsF metrics(font_, &printer_);
    return metrics.height() * kTwipsPerInch / printer_.logicalDpiY();
}

double WindowPrinter::printableWidth() const {
    return printer_.pageLayout().paintRect(QPageLayout::Inch).width() * kTwipsPerInch;
}

double WindowPrinter::printableHeight() const {
    return printer_.pageLayout().paintRect(QPageLayout::Inch).height() * kTwipsPerInch;
}

QString WindowPrinter::deviceName() const {
    return printer_.printerName();
}

void WindowPrinter::draw(const QString& text) {
    // Recorded before the test for an active painter, so the recorder sees the text even when
    // begin() was not called or failed.
    record({WindowPrintItem::Text, page_, text, currentX_, currentY_, 0, 0, font_.pointSizeF(),
            font_.bold()});
    if (!painter_.isActive()) return;
    const QFontMetricsF metrics(font_, &printer_);
    // drawText takes the baseline, while the current point is the top of the text; the ascent
    // makes up the difference.
    painter_.drawText(QPointF(toDeviceX(currentX_), toDeviceY(currentY_) + metrics.ascent()), text);
}

void WindowPrinter::print(const QString& text) {
    draw(text);
    currentX_ = 0;
    currentY_ += textHeight();
}

void WindowPrinter::printOnLine(const QString& text) {
    draw(text);
    currentX_ += textWidth(text);
}

void WindowPrinter::line(double x1, double y1, double x2, double y2) {
    record({WindowPrintItem::Rule, page_, QString(), x1, y1, x2, y2, font_.pointSizeF(),
            font_.bold()});
    if (painter_.isActive())
        painter_.drawLine(QPointF(toDeviceX(x1), toDeviceY(y1)),
                          QPointF(toDeviceX(x2), toDeviceY(y2)));
    currentX_ = x2;
    currentY_ = y2;
}

bool WindowPrinter::newPage() {
    // When the printer refuses the page, the count and the current point stay as they were and
    // nothing is recorded. Without an active painter the page is still counted.
    if (painter_.isActive() && !printer_.newPage()) return false;
    ++page_;
    currentX_ = 0;
    currentY_ = 0;
    record(
        {WindowPrintItem::NewPage, page_, QString(), 0, 0, 0, 0, font_.pointSizeF(), font_.bold()});
    return true;
}

bool WindowPrinter::endDoc() {
    if (!painter_.isActive()) return false;
    return painter_.end();
}

void WindowPrinter::record(const WindowPrintItem& item) const {
    if (Recorder()) Recorder()(item);
}

}  // namespace platform
