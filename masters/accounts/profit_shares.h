#pragma once
// The partners' shares of the profit: each capital account (group 1) with
// its share in percent (ActExt.CapShare). The shares must total exactly 100
// before they are written.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace account_masters {

inline constexpr qint32 kCapitalGroupId = 1;

struct PartnerShare {
    qint32 actId = 0;
    QString name;
    double share = 0;  // percent
};

// The company's capital accounts with their shares (0 when none is kept).
platform::db::Result LoadPartnerShares(qint16 newId, QList<PartnerShare>* partners);

// The sum of the shares as shown, with two decimals.
double TotalShare(const QList<PartnerShare>& partners);
bool SharesMakeHundred(double total);

// Writes every partner's share, keeping the ActExt row an account already
// has, in a savepoint of the masters connection: nested in the caller's
// open save (the account master's), or a transaction of its own. A failure
// undoes every share written.
platform::db::Result SavePartnerShares(const QList<PartnerShare>& partners);

}  // namespace account_masters
