#pragma once
// The column switches of the bar-code-wise stock movement: one row of the
// year's StkColOptions, a column per report column, "1" to show it. The
// name, code and balance are always shown; a value other than the number 1
// (an empty one included) counts as off for every reader.

#include <array>

#include "platform/db.h"

namespace reports::stock {

// The switches in the table's order.
enum StkColumn {
    ColParticulars,
    ColCode,
    ColOpening,
    ColPurchase,
    ColSalesRet,
    ColExcess,
    ColReceived,
    ColPurchaseRet,
    ColSales,
    ColShortage,
    ColIssued,
    ColBalance,
    ColRate,
    ColStkValue,
    StkColumnCount
};

// The column of the table of a switch.
const char* StkColumnName(StkColumn column);

struct StkColSwitches {
    bool exists = false;  // the table holds a row
    std::array<bool, StkColumnCount> on{};
    bool isOn(StkColumn column) const { return exists && on[column]; }
};

// The first row of StkColOptions (none: exists false, every switch off).
platform::db::Result ReadStkColSwitches(StkColSwitches* switches);

// Replaces the row by the switches (1 on, 0 off) in one transaction of the
// year connection: after a failure the old row stays.
platform::db::Result SaveStkColSwitches(const std::array<bool, StkColumnCount>& on);

}  // namespace reports::stock
