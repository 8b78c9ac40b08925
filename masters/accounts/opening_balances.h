#pragma once
// The yearly opening balances of a company's accounts (OpBal): one row per
// listed account, signed (debit positive, credit negative), plus a row for
// the opening stock on the "Closing Stock Value" account and one for the
// difference on the "Opening Balance Difference" account, so that the year's
// opening balances always sum to zero. The save also records the opening
// stock at its entry rates for the balance sheet (StkSet).

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace account_masters {

inline constexpr qint32 kOpBalDiffActId = 13;     // "Opening Balance Difference"
inline constexpr qint32 kClosingStockActId = 14;  // "Closing Stock Value"

// Which company and year, and where the rows are stamped.
struct OpBalScope {
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate yearStart;
    QString sttsId;
    qint16 locId = 0;
};

// A company's account as the grid lists it.
struct OpBalAccount {
    qint32 actId = 0;
    QString name;
    QString code;  // ActUsrCode1
};

// One listed opening balance.
struct OpBalLine {
    qint32 actId = 0;
    QString code;  // empty when the account no longer exists
    QString name;
    double amount = 0;  // without sign
    bool credit = false;
    QString remark;
};

struct OpBalTotals {
    double debit = 0;
    double credit = 0;
    double difference = 0;  // credit - (debit + stock): what account 13 takes
};

// Creates accounts 14 and 13 in the masters when missing, each in a
// transaction of its own.
platform::db::Result AddOpBalActs(const OpBalScope& scope);

// The company's accounts in name order.
platform::db::Result LoadOpBalAccounts(qint16 newId, QList<OpBalAccount>* accounts);

// The account whose code (or name), trimmed and without regard to case,
// equals the text; *found tells whether there is one.
platform::db::Result FindAccountByCode(qint16 newId, const QString& code, OpBalAccount* account,
                                       bool* found);
platform::db::Result FindAccountByName(qint16 newId, const QString& name, OpBalAccount* account,
                                       bool* found);

// The year's balances other than accounts 13 and 14, in stored order.
platform::db::Result LoadOpBalLines(const OpBalScope& scope, QList<OpBalLine>* lines);

// The saved opening stock value (account 14); empty when there is none.
platform::db::Result LoadSavedStockValue(const OpBalScope& scope, QString* value);

// The sum of quantity times rate of the year's opening stock; empty when the
// year has no opening stock.
platform::db::Result OpeningStockValue(const OpBalScope& scope, QString* value);

// Lines without an account are never saved, so they count for nothing.
OpBalTotals CalcOpBalTotals(const QList<OpBalLine>& lines, double stockValue);

// How a failed save is reported.
enum class OpBalSaveFailure { None, Busy, NoTransaction, Other };
OpBalSaveFailure ClassifySaveFailure(const platform::db::DbError& error);

// Rewrites the year's opening balances in one transaction of the year
// connection, then, once committed, the opening stock at its entry rates in
// StkSet. Lines without an account are not written.
platform::db::Result SaveOpBal(const OpBalScope& scope, const QList<OpBalLine>& lines,
                               double stockValue);

}  // namespace account_masters
