#pragma once
// What the merge steps need of the destination's accounts to post: each
// account's group and whether it keeps bill-wise items, and the open item a
// merged document or balance leaves on an account.

#include <QHash>
#include <QString>
#include <utility>

#include "masters/accounts/bill_wise.h"
#include "platform/db.h"

namespace utilities {

// The groups of the destination's accounts, read once per step.
class AccountGroups {
  public:
    platform::db::Result load(const QString& cnMst);
    qint64 group(qint64 actId) const { return groups_.value(actId).first; }
    // Cash, bank, income, expense, sales and purchase accounts keep no
    // bill-wise item.
    bool keepsItems(qint64 actId) const;

  private:
    QHash<qint64, std::pair<qint64, QString>> groups_;  // group and its type
};

// The document's item on its account for its whole amount, with nothing
// adjusted against it, inside the caller's transaction.
platform::db::Result SaveOpenItem(const account_masters::BillAdjDocument& doc);

}  // namespace utilities
