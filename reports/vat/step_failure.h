#pragma once
// The information box of a failed step of the VAT screens: the step's tag,
// the error number, a blank and the description.

#include <QString>

#include "platform/db.h"

namespace reports::vat {

void StepFailureBox(const QString& tag, const platform::db::DbError& error);

}  // namespace reports::vat
