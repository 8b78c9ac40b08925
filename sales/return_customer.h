#pragma once
// Who a sales return is for: the customer contact of the party named on the
// return, found by the full name the party list shows, or added through the
// customer master when the cashier agrees.

#include <QString>
#include <functional>

#include "platform/db.h"

namespace sales {

// Offers the customer master for a name; the contact it added, 0 for none.
using AddCustomerStep = std::function<qint32(const QString& name)>;

// The contact whose first, middle and last names run together equal the
// name (trimmed, any case); when there is none, the one the add step added.
// 0 when neither; a failed look-up gives 0 with the error.
qint32 ChkReturnCust(const QString& name, const AddCustomerStep& add,
                     platform::db::Result* result = nullptr);

}  // namespace sales
