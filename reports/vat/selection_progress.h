#pragma once
// The dialog's progress bar over a run through the selected bill lines: shown
// from 0 to the number of lines (1 when there is none or the count fails),
// moved one line on by each call of the stepper, the window painting as it
// goes.

#include <functional>

#include "reports/vat/bill_selection.h"

class QProgressBar;

namespace reports::vat {

std::function<void()> SelectionLineSteps(const BillSelection& selection, QProgressBar* bar);

}  // namespace reports::vat
