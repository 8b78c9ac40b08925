/*
 * Swaps a document's lines for another list while keeping what Reset would lose: header, footer
 * and the ids of saved lines to delete.
 */
#include "purchase/source_lines.h"

namespace purchase {

void ReplaceLines(PurDocument& doc, const QList<PurLine>& lines) {
    const PurHeader header = doc.header;
    const PurFooter footer = doc.footer;
    QList<qint32> givenUp = doc.arrDelDetIds;
    for (int row = 1; row <= doc.FilledRows(); ++row)
        if (const qint32 detId = doc.line(row).cell(kDetId).toInt(); detId > 0) givenUp << detId;
    doc.Reset();
    doc.header = header;
    doc.footer = footer;
    doc.arrDelDetIds = givenUp;
    for (const PurLine& line : lines) {
        // Fills the last line, then adds a fresh entry line below it.
        doc.line(doc.LineCount()) = line;
        doc.AddEntryLine();
    }
}

}  // namespace purchase
