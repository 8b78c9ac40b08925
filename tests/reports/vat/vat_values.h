#pragma once
// Values the VAT tests build again and again: a switch row with the named
// columns on, and a bill line.

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

#include "reports/vat/bill_selection.h"
#include "reports/vat/tax_switches.h"

namespace vat_tests {

// The named switches 1, the others rest.
inline std::array<int, reports::vat::kTaxSwitchCount> Switches(
    std::initializer_list<const char*> on, int rest = 0) {
    std::array<int, reports::vat::kTaxSwitchCount> values{};
    values.fill(rest);
    for (const char* column : on)
        values[reports::vat::TaxSwitchIndex(QString::fromLatin1(column))] = 1;
    return values;
}

// A line of qty at unit less disc1, its type, rate and tax; the purchase
// tax columns 0.
inline reports::vat::BillLine TaxLine(const QString& taxType, std::optional<double> rate,
                                      double stVal, double qty, double unit, double disc1 = 0) {
    reports::vat::BillLine l;
    l.TaxType = taxType;
    l.STRate = rate;
    l.STVal = stVal;
    l.Qty = qty;
    l.Rate = unit;
    l.Disc1Val = disc1;
    l.Disc2Rate = 0;
    l.Disc2Val = 0;
    return l;
}

}  // namespace vat_tests
