#pragma once
// The column switches of the standard VAT computation: the one row of
// TaxDetails in the year file, 1 shown and anything else hidden, with the
// chooser's check box and caption for each switch.

#include <QString>
#include <array>

#include "platform/db.h"

namespace reports::vat {

struct TaxSwitch {
    const char* column;   // the switch column (and the BillTaxValues field)
    const char* box;      // the chooser's check box
    const char* caption;  // its caption
};

inline constexpr int kTaxSwitchCount = 30;

// The switches in the order the chooser stores them.
const std::array<TaxSwitch, kTaxSwitchCount>& TaxSwitchList();
// The index of a switch by its column (any letter case); -1 when none.
int TaxSwitchIndex(const QString& column);

struct TaxSwitches {
    bool hasRow = false;                        // no row: no switch set
    std::array<int, kTaxSwitchCount> values{};  // Null and a missing column read 0
    bool on(const QString& column) const;
};

// The first row of the table on the year connection.
platform::db::Result ReadTaxSwitches(TaxSwitches* switches);

// Replaces the stored row by one holding these values, in one transaction:
// a failure leaves the stored row as it was.
platform::db::Result WriteTaxSwitches(const std::array<int, kTaxSwitchCount>& values);

}  // namespace reports::vat
