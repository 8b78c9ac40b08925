#include "platform/reports/report_document.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "platform/reports/barcode.h"

namespace platform::reports {

namespace {

// Smaller than this a print is no longer read.
constexpr qreal kSmallestPoints = 5;
constexpr int kFitRounds = 6;
// A table as wide as the page may round one unit over it.
constexpr qreal kRounding = 1;

// The resolution QTextDocument lays a document out in when no device is set.
int DocumentDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

void SetFontSize(QFont* font, const QFont& base, qreal factor) {
    if (base.pointSizeF() > 0)
        font->setPointSizeF(std::max(base.pointSizeF() * factor, kSmallestPoints));
    else
        font->setPixelSize(std::max(qRound(base.pixelSize() * factor), 1));
}

}  // namespace

void BuildDocument(const QString& html, QTextDocument* document) {
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setHtml(html);
    AddBarcodeImages(document);
}

qreal PageTextWidth(const QPageLayout& page) {
    const int dpi = DocumentDpi();
    QPageLayout printed = page;
    // QTextDocument::print gives a page without margins 2 mm on each side.
    if (printed.margins(QPageLayout::Millimeter).isNull()) {
        printed.setUnits(QPageLayout::Millimeter);
        printed.setMargins(QMarginsF(2, 2, 2, 2));
    }
    const int margin = int((2 / 2.54) * dpi);
    return printed.paintRectPixels(dpi).width() - 2 * margin;
}

void FitToWidth(QTextDocument* document, const QFont& base, qreal width) {
    document->setDefaultFont(base);
    document->setTextWidth(width);
    QFont font = base;
    qreal factor = 1;
    for (int round = 0; round < kFitRounds && document->size().width() > width + kRounding;
         ++round) {
        // Each round a step of at least 5 %: text sizes change in steps.
        const qreal smaller = factor * std::min(width / document->size().width(), 0.95);
        SetFontSize(&font, base, smaller);
        if (font == document->defaultFont()) break;  // at the smallest size
        factor = smaller;
        document->setDefaultFont(font);
    }
}

}  // namespace platform::reports
