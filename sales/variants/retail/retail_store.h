#pragma once
// What the retail bill screens read and write outside their lines: the
// company's tax position of the return, the customer and salesman lists,
// the customer's account and full name, a customer added from the name
// list, the account made sure for a customer of the counter bill, and the
// sales return's party rate. Every typed value is bound.

#include <QDate>
#include <QList>
#include <QString>

#include "core/list_entry.h"
#include "platform/db.h"

namespace sales::retail {

using RetailListItem = core::ListEntry;

// The customers that have an account, each as first, middle and last name
// between single blanks, by first name (or by all three names).
platform::db::Result ReadRetailCustomers(bool byAllNames, QList<RetailListItem>* items);
// The salesmen (group 23) by name: of the company, or of every company.
platform::db::Result ReadRetailSalesmen(qint16 newId, bool everyCompany,
                                        QList<RetailListItem>* items);

// A customer's name as the list shows it, and the account it posts to.
QString CustomerFullName(qint32 cntId);
qint32 CustomerAccount(qint32 cntId);

// The customer added from the name list: an account of the name in group 4
// (id 31 or more), then a contact of the name (empty code) linked to it,
// each in one transaction of its file; when the contact cannot be written
// the account is taken out again, so that neither stays half-made.
struct AddedCustomer {
    qint32 actId = 0;
    qint32 cntId = 0;
};
AddedCustomer AddParty(const QString& name, qint16 newId, qint16 oldId,
                       platform::db::Result* result);

// The counter bill's customer has an account to post to (its own, one of
// its name, or a new one) and is linked to it; the account, 0 on failure.
qint32 EnsurePartyAccount(qint32 cntId, const QString& name, qint16 newId, qint16 oldId,
                          platform::db::Result* result = nullptr);

// The balance at the date of the lot (PrdEnt) of the product whose entry
// number is the code (trimmed, any letter case): its opening and receipts
// less its issues; 0 when the product has no such lot.
double LotStock(qint32 prdId, const QString& code, const QDate& date);

// The sales return's rate of a product: the party's rate dated on the day
// itself, else the latest general rate on or before it; 0 when none.
double GetPartyRate(qint32 prdId, qint32 actId, const QDate& date, qint16 newId);

}  // namespace sales::retail
