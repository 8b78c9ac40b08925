#pragma once
// "Report View": prints one saved purchase-type document (purchase,
// transfers, job-work receipts ...) to the viewer, the printer or a file,
// on the printer in the company's text format or through its template.

#include "reports/doc_print_dialog.h"

namespace reports {

class RptBill : public DocPrintDialog {
    Q_OBJECT

  public:
    explicit RptBill(QWidget* parent = nullptr);
    void cmdOk_Click() override;

  protected:
    void Form_Activate() override;
};

}  // namespace reports
