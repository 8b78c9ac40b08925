/*
 * Gives the line grid its typing rules and heading text, and the bill document its basic handling
 * of lines. A line counts as filled by its product id alone; filledLines returns copies, so
 * changing them leaves the document as it was. Serial numbers are plain texts in column 0, so
 * renumber has to run after lines are added, removed or moved.
 */
#include "sales/bill_document.h"

#include <QStringList>

namespace sales {

namespace {

// The heading strings of columns 0 to 21; each column is as wide as its
// heading (trailing blanks included).
const char* const kHeadings[] = {
    "Sr.  ",
    "Prod. Retail Code        ",
    "Item Description                                                                          ",
    "Bal.Stk.",
    ">Pack          ",
    ">Qty          ",
    ">FreeQty          ",
    "Unit      ",
    "MRP         ",
    ">Rate              ",
    ">Disc %",
    ">Disc Val",
    "> Tax Type",
    ">  Tax Rate",
    ">  Tax Val",
    "    Sales man",
    ">Amount             ",
    "Commision    ",
    "Remarks                          ",
    "   ",
    "   ",
    "    ",
};

}  // namespace

// Columns not named here, such as MRP, unit and amount, fall to NotTyped. Of the hidden columns
// colFirstRate alone has a typed kind.
ColKind KindOfColumn(int col) {
    switch (col) {
        case colRetlCode:
        case colRemark:
            return ColKind::Text;
        case colPack:
        case colQty:
        case colFreeQty:
        case colRate:
        case colDiscRate:
        case colDiscVal:
        case colTaxRate:
        case colTaxVal:
        case colSManCode:
        case colFirstRate:
            return ColKind::Number;
        case colPrdName:
        case colTaxName:
        case colCommCode:
            return ColKind::List;
        default:
            return ColKind::NotTyped;
    }
}

QString GridFormatString() {
    QStringList headings;
    // The order of the array is the order of the columns.
    for (const char* heading : kHeadings) headings << QLatin1String(heading);
    return headings.join(QLatin1Char('|'));
}

QString TaxTypeName(int taxType) {
    static const char* const kNames[] = {"VAT", "CST", "LST", "RST"};
    // Ids count from 1 and the array from 0: 2 gives "CST", 0 or 5 an empty text.
    return taxType >= 1 && taxType <= 4 ? QLatin1String(kNames[taxType - 1]) : QString();
}

double BillLine::number(int col) const {
    return cells[col].trimmed().toDouble();
}

QList<BillLine> BillDocument::filledLines() const {
    QList<BillLine> filled;
    for (const BillLine& line : lines)
        if (line.filled()) filled << line;
    return filled;
}

void BillDocument::renumber() {
    for (qsizetype i = 0; i < lines.size(); ++i) lines[i].set(colSrNo, QString::number(i + 1));
}

BillDocument NewBillDocument(qint16 docId) {
    BillDocument doc;
    doc.header.docId = docId;
    doc.lines.append(BillLine{});
    doc.renumber();
    return doc;
}

}  // namespace sales
