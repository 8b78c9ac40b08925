/*
 * Runs PrintHoltuBill with two fixed settings and returns its Result.
 */
#include "printing/templates/print_holtu.h"

#include "printing/templates/holtu_bill.h"

namespace printing {

platform::db::Result PrintBillHoltu() {
    return PrintHoltuBill({11, false});
}

}  // namespace printing
