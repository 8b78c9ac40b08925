#pragma once
// What the counter window shows of a saved bill beyond its lines: the header
// boxes, the payment boxes, the packed texts, the linked return and the ids
// of the bill's and the return's postings, stock movements and link rows
// (kept for a change or a deletion), and each line's tax value and amount
// by the company's tax-picking option. Every value is bound.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/bill_document.h"

namespace sales {

// The two link rows of a document and the posting and stock movement they
// name; all 0 for a document without them.
struct PostingIds {
    qint64 mdlDefM1Id = 0;  // accounts link (EngnId 1)
    qint32 file1Id = 0;
    qint64 mdlDefM2Id = 0;  // stock link (EngnId 2)
    qint32 sf1Id = 0;
};
PostingIds ReadPostingIds(qint32 spId);

// The header of a saved bill as the window shows it.
struct SavedBillHead {
    qint32 cntId = 0;
    qint32 act1Id = 0;
    qint32 sManId = 0;
    QDate remvDate;  // invalid when none
    QString destination;
    double discRate = 0, discVal = 0, sTaxRate = 0, sTaxVal = 0;
    double addOthRate = 0, addOthVal = 0, lessOthRate = 0, lessOthVal = 0;
    double amtRct = 0, roundUp = 0;
    QString tptName, termsDelevary, spExt1;
    double payCash = 0, payCard = 0, payCheque = 0, payGV = 0, payCredit = 0;
    QString cardName, cardNo;
    QString dcNo, poNo, dispThrough, dispDocNo;
    QDate dcDate, poDate, dispDocDate;
    qint32 linkId = 0;  // the return posted with the bill
    double returnAmt = 0;
    PostingIds own;
    PostingIds linked;  // of the return; 0 without one
    // The account of the posting's cheque line ("14"); a credit invoice whose
    // goods returned met its net has none and names its own party.
    qint32 chequeAct = 0;
};
// The name of an account (ActMst); empty when unknown.
QString AccountNameOf(qint32 actId);

bool ReadSavedBillHead(qint32 spId, SavedBillHead* head, platform::db::Result* result = nullptr);

// The cheque number, bank id, gift voucher reference and tax-invoice mark
// packed in TermsDelevary (1-12, 13-17, 18-27, 28).
struct PackedTerms {
    QString chequeNo, bankId, giftRef;
    bool taxInvoice = false;
};
PackedTerms UnpackTerms(const QString& termsDelevary);

// Tax value (column 14) and amount (column 16) of a line from its rate,
// quantity, discount value and tax rate: tax added on (1, 2), tax included
// (3); any other option leaves the tax value empty.
struct LineFigures {
    QString taxVal;
    QString amount;
};
LineFigures LineTaxAndAmount(double rate, double qty, double discVal, double taxRate, int taxSys);

// The shown cells a saved line gets beyond what the bill's load gives: tax
// value and amount, balance stock on the bill date, salesman and commission
// codes.
void CompleteSavedLines(QList<BillLine>& lines, const QDate& billDate, int taxSys);

}  // namespace sales
