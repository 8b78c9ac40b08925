#pragma once
// "Report View" (captioned by kind): prints the opening stock, a shortage or
// excess of stock entry or the physical stock takings through the fixed
// template of the kind, to the viewer, the printer or a file.

#include "reports/doc_print_dialog.h"

namespace reports {

class RptStock : public DocPrintDialog {
    Q_OBJECT

  public:
    explicit RptStock(QWidget* parent = nullptr);
    void cmdOk_Click() override;

  protected:
    void Form_Activate() override;
};

}  // namespace reports
