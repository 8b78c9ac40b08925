#pragma once
// The lists and name look-ups of the sales report dialogs: parties,
// products, customers, sales accounts, customer types, salesmen and users
// for their combo boxes, and a typed name found trimmed and without regard
// to case, always bound. A failed read is returned, never thrown.
#include <QList>
#include <QString>

#include "core/list_entry.h"
#include "platform/db.h"

namespace reports::sales {

using EntryList = QList<core::ListEntry>;

// A row of a list with check boxes, as a run walks the list: its id and
// whether it is ticked.
struct CheckedEntry {
    qint32 id = 0;
    bool ticked = false;
};

// The accounts of the company whose group is an asset, employee, party,
// cash or liability group (the registers' party list).
platform::db::Result ReadRegisterParties(EntryList* out);
// The same accounts by name (the advanced registers' party list).
platform::db::Result ReadRegisterPartiesByName(EntryList* out);
// The company's products, by id.
platform::db::Result ReadRegisterProducts(EntryList* out);
// Every contact of the contacts database by first name.
platform::db::Result ReadCustomers(EntryList* out);
// The company's sales accounts by name.
platform::db::Result ReadSalesAccounts(EntryList* out);
// The customer types by name.
platform::db::Result ReadCustomerTypes(EntryList* out);
// The accounts of the salesmen's group (23).
platform::db::Result ReadSalesmen(EntryList* out);
platform::db::Result ReadSalesmenByName(EntryList* out);
// The users of the company by name.
platform::db::Result ReadUsers(EntryList* out);

// Ids of a typed name; 0 when none matches (or the read failed, told in
// *result). Any account of the company for a party or salesman.
qint32 AccountIdByName(const QString& name, platform::db::Result* result = nullptr);
qint32 ProductIdByName(const QString& name, platform::db::Result* result = nullptr);
qint32 CustomerIdByName(const QString& name, platform::db::Result* result = nullptr);

}  // namespace reports::sales
