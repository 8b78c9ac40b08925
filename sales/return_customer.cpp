/*
 * Searches by name first and calls the add step only after a successful look-up found nobody, so a
 * failed read adds no customer.
 */
#include "sales/return_customer.h"

#include "sales/party_lookup.h"

namespace sales {

qint32 ChkReturnCust(const QString& name, const AddCustomerStep& add,
                     platform::db::Result* result) {
    platform::db::Result read;
    const qint32 found = FindCustomerByName(name, &read);
    platform::db::passOn(result, read);
    if (found > 0 || !read) return found;
    return add ? add(name) : 0;
}

}  // namespace sales
