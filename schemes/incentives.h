#pragma once
// The salesman incentive codes of the company (ComMst on the masters
// connection): a short code and its amount. The counter finds a bill line's
// code back by its amount, so no two codes may share a code (trimmed, any
// case) or an amount.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace schemes {

struct IncentiveRow {
    qint32 commId = 0;  // 0: a new code
    QString commCode;
    double commAmt = 0;
};

// Every code in key order.
platform::db::Result ListIncentives(QList<IncentiveRow>* rows);

// The amount as the list shows it: the plain number, without trailing zeros.
QString IncentiveAmountText(double amount);

// Why the code cannot be saved: an empty code, a code or an amount that
// another row holds; None when it can.
enum class IncentiveFault { None, EmptyCode, CodeTaken, AmountTaken };
IncentiveFault CheckIncentive(const IncentiveRow& row);
// The message of a fault; the empty text for None.
QString IncentiveFaultText(IncentiveFault fault);
// The code, as it is kept (trimmed), refused when it holds a control
// character (core/name_checks.h); success otherwise.
platform::db::Result IncentiveCodeCheck(const QString& code);

// Inserts (commId 0: the maximum plus one, taken in the same transaction)
// or updates the row, the code trimmed. On success row.commId is the key; a
// code the check above refuses is not written.
platform::db::Result SaveIncentive(IncentiveRow& row);

platform::db::Result DeleteIncentive(qint32 commId);

}  // namespace schemes
