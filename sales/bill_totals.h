#pragma once
// The totals of a counter bill from plain values: the lines, the eight
// bill-level boxes with the box being typed in, the amount received and the
// goods returned. Every billing screen that shows these totals computes them
// here and writes the texts into its labels.

#include <QList>
#include <QString>

#include "core/footer_boxes.h"
#include "sales/bill_document.h"

namespace sales {

struct TotalsInput {
    QList<BillLine> lines;  // every grid line, the empty entry line included
    core::FooterBoxes boxes;
    double amtRec = 0;    // txtAmtRec
    double returned = 0;  // labReturn: goods returned with the bill
    qint16 docId = 0;     // the window's mode
    qint16 newId = 0;     // the company, for its rounding rule
};

// The texts the screen shows, two decimals unless said otherwise.
struct BillTotalsText {
    QString qty;  // the plain number of the summed quantities
    QString gross, custSave;
    core::FooterBoxes boxes;  // the boxes as recomputed
    QString net, roundNet;
    QString balanceBox;  // txtBalance: the rounded net in the credit modes, else empty
    QString diff, diffName;
    QString amtRet, balance;
    double roundNetValue = 0;
};

// Totals, boxes, net, rounded net (by the company's rounding rule), the
// difference with goods returned and the change or balance.
BillTotalsText CalTotal(const TotalsInput& in);

struct ChangeDue {
    QString amtRet;   // change to give back
    QString balance;  // still due
};
// The change to give when more was received than the rounded net, else the
// balance still due.
ChangeDue ChangeFor(double roundNet, double amtRec);

// The caption of the difference with goods returned.
QString DiffCaption(double diff);

// The amount at the nearest multiple of 0.25: the quarter below when the
// paise above it are half a quarter or less, else the quarter above (every
// step on figures of two decimals). The point-of-sale screens carry it
// without a caller.
double Round25Paise(double amount);

}  // namespace sales
