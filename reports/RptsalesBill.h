#pragma once
// "Report View" (captioned by kind): prints the trade document that its
// opener saved or showed last (invoice, purchase, received note, challan,
// sales or purchase return) through the fixed template of its kind.

#include "reports/doc_print_dialog.h"

namespace reports {

class RptsalesBill : public DocPrintDialog {
    Q_OBJECT

  public:
    explicit RptsalesBill(QWidget* parent = nullptr);
    void cmdOk_Click() override;

  protected:
    void Form_Activate() override;
};

}  // namespace reports
