/*
 * Maps between window modes and document kinds through one small table, and answers layout
 * questions from the document kind alone.
 */
#include "sales/counter_modes.h"

#include <array>

namespace sales {

namespace {

// The first row is the fallback of ModeOfDecide and must stay mode 1, which DecideOfDocId returns
// for an unknown kind.
constexpr std::array<CounterMode, 6> kModes{{
    {1, 135, "Sales Counter - New bill"},
    {2, 142, "Sales Return - New bill"},
    {3, 196, "Stock Transfer Out - New bill"},
    {8, 10, "Delivery Challan POS - New bill"},
    {9, 82, "Shortage of Stock POS - New bill"},
    {10, 141, "Sales invoice POS - New bill"},
}};

}  // namespace

const CounterMode& ModeOfDecide(int intDecide) {
    for (const CounterMode& mode : kModes)
        if (mode.intDecide == intDecide) return mode;
    return kModes[0];
}

// DocId 141 gives 10; a DocId not in the table gives 1.
int DecideOfDocId(int docId) {
    for (const CounterMode& mode : kModes)
        if (mode.docId == docId) return mode.intDecide;
    return 1;
}

bool ShowsAccount(int docId) {
    return docId == 141 || docId == 142 || docId == 10;
}

bool HasPreviousBill(int docId) {
    return docId == 10 || docId == 135 || docId == 141;
}

bool ShowsTradeFields(int docId) {
    return docId == 141;
}

bool IsSalesReturn(int docId) {
    return docId == 142;
}

}  // namespace sales
