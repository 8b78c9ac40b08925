#pragma once
// "Quotation Report": prints one saved quotation in one of three text
// layouts or through the template chosen for quotations, to the viewer, the
// printer or a file.

#include <optional>

#include "reports/doc_print_dialog.h"

namespace reports {

class RptQuotBill : public DocPrintDialog {
    Q_OBJECT
    // Set by name by an opener that reaches the dialog through the screen
    // registry.
    Q_PROPERTY(double dblQtnNet READ qtnNet WRITE setQtnNet)

  public:
    explicit RptQuotBill(QWidget* parent = nullptr);
    void cmdOk_Click() override;

    // The quotation's net amount as its screen knows it; left unset, the
    // saved quotation's printed net amount is worded.
    std::optional<double> dblQtnNet;
    double qtnNet() const { return dblQtnNet.value_or(0); }
    void setQtnNet(double net) { dblQtnNet = net; }
};

}  // namespace reports
