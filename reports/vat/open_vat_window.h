#pragma once
// Opens the result window of a run asked for on the VAT dialog: a new window
// per run, computed on the dialog's progress bar, then shown.

#include <QWidget>

#include "reports/vat/rptTaxReportNew.h"

namespace reports::vat {

// The window shown for the request; nullptr when the request has no window
// here (a spreadsheet, or a layout not shown on screen).
QWidget* OpenVatWindow(QWidget* dialog, const VatRunRequest& request);

}  // namespace reports::vat
