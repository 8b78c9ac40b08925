/*
 * Runs the shared bill with its return parts on; 13 is nine head lines plus four foot lines.
 */
#include "printing/templates/holtu_snr.h"

#include "printing/templates/holtu_bill.h"

namespace printing {

platform::db::Result PrintBillHoltuSNR() {
    return PrintHoltuBill({13, true});
}

}  // namespace printing
