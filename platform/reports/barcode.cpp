/*
 * Draws Code 128 symbols through zint and registers them as image resources of a text document.
 * The symbol is encoded at one pixel per module, then widened and stretched by hand. The document
 * must already hold its content when the images are added, since the texts to encode are found by
 * walking its fragments.
 */
#include "platform/reports/barcode.h"

#include <zint.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <memory>

namespace platform::reports {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

}  // namespace

QImage Code128Image(const QString& text, int moduleWidth, int height) {
    if (text.isEmpty() || moduleWidth < 1 || height < 1) return {};
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) return {};
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    symbol->height = 1;    // one row of modules; the image is stretched below
    symbol->scale = 0.5f;  // one pixel per module
    const QByteArray utf8 = text.toUtf8();
    // Zint's warnings rank below ZINT_ERROR, so a symbol made with a warning is still drawn; the
    // deleter frees it on every return.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                        static_cast<int>(utf8.size())) >= ZINT_ERROR ||
        ZBarcode_Buffer(symbol.get(), 0) >= ZINT_ERROR || !symbol->bitmap)
        return {};
    const int modules = symbol->bitmap_width;
    QImage image(modules * moduleWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The bitmap holds three bytes a pixel; its first row has every bar.
    const unsigned char* row = symbol->bitmap;
    for (int m = 0; m < modules; ++m) {
        // One colour byte is enough to tell a bar from a gap. With moduleWidth 2, a dark module 3
        // fills pixel columns 6 and 7.
        if (row[m * 3] >= 128) continue;
        for (int y = 0; y < height; ++y)
            for (int x = m * moduleWidth; x < (m + 1) * moduleWidth; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

void AddBarcodeImages(QTextDocument* document) {
    const QString scheme = QLatin1String(kCode128Scheme);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            if (!name.startsWith(scheme, Qt::CaseInsensitive)) continue;
            const QImage image = Code128Image(name.mid(scheme.size()));
            // The resource is stored under the full name, prefix included, because the layout
            // looks it up by that name: "code128:AB12" carries the symbol of AB12. Text that gives
            // no symbol adds no resource.
            if (!image.isNull())
                document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
    }
}

}  // namespace platform::reports
