#pragma once
// The lists of the tax register window: the sales and purchase accounts,
// the parties, and the account a typed name stands for.
#include <QList>
#include <QString>

#include "platform/db.h"

namespace reports::vat::reg {

struct AccountEntry {
    qint32 actId = 0;
    QString name;
};

// The company's accounts of one group type ("SALE", "PURC").
platform::db::Result AccountsOfType(const QString& groupType, qint16 newId,
                                    QList<AccountEntry>* out);

// The parties: accounts of the asset, liability, employee, party and cash
// groups, by name.
platform::db::Result PartyAccounts(qint16 newId, QList<AccountEntry>* out);

// The id of the company's account of that name (blanks and case aside); 0
// for none.
qint32 AccountIdByName(const QString& name, qint16 newId);

}  // namespace reports::vat::reg
