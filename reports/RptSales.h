#pragma once
// "Sales Invoice Report": prints one saved sales invoice or counter bill to
// the viewer, the printer or a file; on the printer in the company's text
// format, on 6X6 stationery, or through the template chosen for the kind.

#include "reports/doc_print_dialog.h"

namespace reports {

class RptSales : public DocPrintDialog {
    Q_OBJECT

  public:
    explicit RptSales(QWidget* parent = nullptr);
    void cmdOk_Click() override;
};

// How the trade document dialogs report a failed run: a missing template by
// its name, any other failure by its description.
void ShowTradePrintFailure(const platform::reports::ReportRun& run,
                           const platform::reports::ReportError& error);

}  // namespace reports
