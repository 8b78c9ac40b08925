#pragma once
// The bill a counter window holds: its header, its lines and its totals, as
// plain values. The line grid shows the lines and edits them, the totals are
// computed from them and the save takes the document whole.
//
// A line keeps the texts of the grid's 28 columns, as the grid shows them;
// the typed readers give their numbers. A line is filled when it holds a
// product id (column PrdId).

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace sales {

// The columns of the line grid; 19 to 27 are hidden and hold ids and
// reference values.
enum GridCol : int {
    colSrNo = 0,
    colRetlCode = 1,
    colPrdName = 2,
    colBalStk = 3,
    colPack = 4,
    colQty = 5,
    colFreeQty = 6,
    colUnit = 7,
    colMRP = 8,
    colRate = 9,
    colDiscRate = 10,
    colDiscVal = 11,
    colTaxName = 12,
    colTaxRate = 13,
    colTaxVal = 14,
    colSManCode = 15,
    colAmount = 16,
    colCommCode = 17,
    colRemark = 18,
    colUnitId = 19,
    colPrdId = 20,
    colWSQty = 21,
    colWSRate = 22,
    colLandRate = 23,
    colFirstRate = 24,
    colTaxType = 25,
    colSManId = 26,
    colCommAmt = 27,
    kGridCols = 28
};

// What a column takes when typed into.
enum class ColKind { Text = 0, Number = 1, List = 2, NotTyped = 3 };
// The kind of each column (column 0, the serial, is never typed into).
ColKind KindOfColumn(int col);

// The heading row of the grid as one format text: the headings of columns 0
// to 21, each as wide as its heading string, "|" between them, ">" before a
// right-aligned one.
QString GridFormatString();

// The tax types of a line, by id (1 to 4): "VAT", "CST", "LST", "RST".
QString TaxTypeName(int taxType);

struct BillLine {
    std::array<QString, kGridCols> cells;

    const QString& text(int col) const { return cells[col]; }
    void set(int col, const QString& text) { cells[col] = text; }
    // The numeric value of a cell; 0 for an empty or non-numeric one.
    double number(int col) const;
    bool filled() const { return !cells[colPrdId].trimmed().isEmpty(); }
};

struct BillHeader {
    qint16 docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    QDate dueDate;
    QDate delivaryDate;
    QString dueDays;
    QString partyText;   // the customer or account as shown
    QString partyCode;   // the customer's code (TxtParty)
    qint32 cntId = 0;    // lngCNTId
    qint32 actId = 0;    // lngActId
    qint32 partyId = 0;  // lngPartyId
    qint32 sManId = 0;   // lngSManId
    int rateType = 1;
    bool taxInvoice = false;
    QString docRmk;
    qint32 linkId = 0;  // intLinkId: the return posted with the bill
    double returnAmt = 0;
};

struct BillTotals {
    double gross = 0, qty = 0;
    double discRate = 0, discVal = 0;
    double sTaxRate = 0, sTaxVal = 0;
    double addOthRate = 0, addOthVal = 0;
    double lessOthRate = 0, lessOthVal = 0;
    double net = 0, roundNet = 0;
    double amtRec = 0, balance = 0;
};

struct BillDocument {
    qint32 spId = 0;  // lngTrnId: 0 for a bill not saved
    BillHeader header;
    QList<BillLine> lines;  // the grid's lines, the empty entry line last
    BillTotals totals;

    // The lines that hold a product.
    QList<BillLine> filledLines() const;
    // Lines numbered 1, 2, ... in column 0.
    void renumber();
};

// A new bill's one empty line, numbered 1.
BillDocument NewBillDocument(qint16 docId);

}  // namespace sales
