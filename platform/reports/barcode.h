#pragma once
// Bar codes on printed documents, drawn by zint. A report body asks for one
// with an image whose source is "code128:" followed by the text to encode
// (<img src="code128:{{RetlCode}}">); the document gets its symbol before it
// is laid out.

#include <QImage>
#include <QString>

class QTextDocument;

namespace platform::reports {

inline constexpr char kCode128Scheme[] = "code128:";

// The Code 128 symbol of text, black bars on white, each module
// moduleWidth pixels wide and the bars height pixels high, without quiet
// zones or text. A null image for empty text or text Code 128 cannot carry.
QImage Code128Image(const QString& text, int moduleWidth = 2, int height = 40);

// Gives every image of the document named "code128:TEXT" its symbol.
void AddBarcodeImages(QTextDocument* document);

}  // namespace platform::reports
