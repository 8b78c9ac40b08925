#pragma once
// Accounts as the ledger screens find them: the list of the company's
// accounts by name, and one account by the code or the name a user typed or
// picked, compared trimmed and without regard to case. The typed text is
// bound as a value, so any character (an apostrophe too) is found as typed.
#include <QList>
#include <QString>

#include "platform/db.h"

namespace accounts::ledgers {

struct AccountEntry {
    qint32 actId = 0;
    QString name;
};

// The accounts of the company whose group exists, by name; with a group
// type ("CASH", "BANK") only the accounts of groups of that type.
QList<AccountEntry> AccountsByName(qint16 newId, const QString& cnMst = platform::db::cnMst,
                                   const QString& groupType = {});

// The account with the code or the name; 0 when none has it (none of the
// group type, when one is given).
qint32 FindAccountByCode(qint16 newId, const QString& code,
                         const QString& cnMst = platform::db::cnMst, const QString& groupType = {});
qint32 FindAccountByName(qint16 newId, const QString& name,
                         const QString& cnMst = platform::db::cnMst, const QString& groupType = {});

// The code and the name of an account; empty when there is none.
QString AccountCode(qint32 actId, const QString& cnMst = platform::db::cnMst);
QString AccountName(qint32 actId, const QString& cnMst = platform::db::cnMst);
// The group of an account; 0 when it has none or there is no such account.
qint32 AccountGroup(qint32 actId, const QString& cnMst = platform::db::cnMst);

// Account groups, found like the accounts: every group (by id), one group by
// its code or name (0 when none has it), a group's code and name, and the
// accounts whose own group it is, by name.
QList<AccountEntry> AccountGroups(const QString& cnMst = platform::db::cnMst);
qint32 FindGroupByCode(const QString& code, const QString& cnMst = platform::db::cnMst);
qint32 FindGroupByName(const QString& name, const QString& cnMst = platform::db::cnMst);
QString GroupCode(qint32 grpId, const QString& cnMst = platform::db::cnMst);
QString GroupName(qint32 grpId, const QString& cnMst = platform::db::cnMst);
QList<AccountEntry> AccountsOfGroup(qint32 grpId, const QString& cnMst = platform::db::cnMst);

}  // namespace accounts::ledgers
