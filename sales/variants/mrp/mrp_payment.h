#pragma once
// The MRP bill's payment panel without a window: the cash part that the
// card, cheque, gift voucher, points and other payments leave of the amount
// payable, the change or balance from the tender, the tender check, the
// change handed back, the balance carried to the customer's next bill and
// the balance carried in from the last one.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/variants/mrp/mrp_bill.h"

namespace sales::mrp {

// The payments other than cash.
double NonCashPaid(const MrpPayment& p);

// The cash part of the amount payable: what the other payments leave, 0
// when they cover it.
double MrpCashPart(const MrpPayment& p, double netPayable);

// The panel's figures from the tender and the other payments: the balance
// still due or the change, and the tender box open only while there is cash
// to take (else locked at "0").
struct MrpPayFigures {
    QString totPaid, balance, change;
    double balanceValue = 0, changeValue = 0;
    bool tenderOpen = false;
};
MrpPayFigures CalcPayment(const MrpPayment& p, double netPayable);

// Leaving the tender box: an empty tender takes the cash; in the mode that
// pays in full a tender below the cash is refused and the cash put back.
struct MrpTenderLeave {
    QString tender;  // the tender box's text
    bool refused = false;
};
inline const QString kTenderBelowCash =
    QStringLiteral("Tender Amount should not be less than Cash payable.");
MrpTenderLeave LeaveTender(const MrpPayment& p, int carryMode);

// The change handed back may not pass the change due.
inline const QString kReturnedTooMuch =
    QStringLiteral("Returned amount can not be greater than returnable amount.");
bool ReturnedFits(double returned, double change);

// What the bill carries on to the customer's next bill (carry mode 1): the
// balance still due, else the change kept back as a negative amount, else 0.
double CarryOn(double balance, double change, double returned);

// The balance the customer's latest counter bill up to the date carried on;
// 0 when there is none.
double ReadCarried(qint32 cntId, const QDate& date, qint16 newId, qint16 oldId,
                   platform::db::Result* result = nullptr);

}  // namespace sales::mrp
