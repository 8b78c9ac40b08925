#pragma once
// The document a rendered report body becomes, and its fit to a page: a
// cell breaks only between words, never inside a number, a date or a word,
// so each column is at least as wide as its widest word; a report whose
// columns need more than the page's width is drawn smaller until it fits.

#include <QFont>
#include <QString>

class QPageLayout;
class QTextDocument;

namespace platform::reports {

// The document of a rendered body, with its bar-code images.
void BuildDocument(const QString& html, QTextDocument* document);

// The width the print of a document lays its text out in, in the
// document's units: the page's printable width less the two margins of
// 2 cm that QTextDocument::print keeps.
qreal PageTextWidth(const QPageLayout& page);

// Lays the document out at width with the base font, made smaller when
// its content needs more (never below a legible size).
void FitToWidth(QTextDocument* document, const QFont& base, qreal width);

}  // namespace platform::reports
