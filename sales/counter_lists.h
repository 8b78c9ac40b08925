#pragma once
// The lists the counter window's combo boxes offer, read once at load: each
// item a text and the id it stands for. A failed read gives the items read
// so far and the error in *result.

#include <QList>
#include <QString>
#include <QtGlobal>

#include "platform/db.h"

namespace sales {

struct ListItem {
    QString text;
    qint64 id = 0;
};
using ItemList = QList<ListItem>;

// A customer's name: the trimmed first, middle and last name joined by
// single blanks, leaving out an empty one.
QString ContactName(const QString& first, const QString& middle, const QString& last);

// Every contact, by first, middle and last name (CmbParty).
ItemList ReadCustomers(platform::db::Result* result);
// The party list of the return window and the point-of-sale screen: every
// contact as its name followed by "(CUST)", then the party accounts (asset,
// liability, employee, party and cash groups) by name, each followed by
// "(ACT )".
ItemList ReadReturnParties(platform::db::Result* result);
// The salesmen (group 23) of the company, by name.
ItemList ReadSalesmen(qint16 newId, platform::db::Result* result);
// The products of the company, by name.
ItemList ReadProducts(qint16 newId, platform::db::Result* result);
// The incentive codes, each standing for its amount as a whole number.
ItemList ReadCommissionCodes(platform::db::Result* result);
// The amount of the incentive code, compared trimmed and in capitals; 0 when
// there is no such code.
double CommissionAmount(const QString& code, platform::db::Result* result = nullptr);
// The units by short name.
ItemList ReadUnits(platform::db::Result* result);
// The income and expense accounts of the discount and add-other lists, after
// a blank item (0) when there is any.
ItemList ReadChargeAccounts(platform::db::Result* result);
// The party accounts (asset, liability, party, employee and customer groups)
// after a blank item (0) when there is any.
ItemList ReadPartyAccounts(platform::db::Result* result);

}  // namespace sales
