#pragma once
// Editing the selected company's register row (NewMst): its name, addresses,
// contacts and tax numbers; the option strings are neither read nor changed.

#include <optional>

#include "login/company_boxes.h"
#include "platform/db.h"

namespace login {

// The company's columns as texts (a Null column: the empty text); nothing
// when it has no row, or after the library's box when it cannot be read.
std::optional<CompanyTexts> ReadCompanyTexts(qint16 newId);

// Writes the columns in one transaction: the name cut to 50 characters,
// NewCoType and NewBType empty. A company without a row is a failure.
platform::db::Result SaveCompanyTexts(qint16 newId, const CompanyTexts& texts);

}  // namespace login
