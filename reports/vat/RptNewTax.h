#pragma once
// The custom VAT report window: one tax type (and rate) per bill, in the tax
// or the excise layout, with its totals row. The dialog makes a new window
// per run, sets the members and calls Load(), which computes the list on the
// dialog's progress bar.

#include <QString>

#include "reports/vat/vat_list_window.h"

namespace reports::vat {

class RptNewTax : public VatListWindow {
    Q_OBJECT

  public:
    explicit RptNewTax(QWidget* parent = nullptr);

    int intDecideSrc = 1;
    int intDecideCol = 1;  // 0 for the excise layout
    QString strTaxType;
    double dblTaxPer = -1;  // -1: every rate
    // The dialog's tax type and percentage boxes as typed, for the heading.
    QString strTaxTypeText;
    QString strTaxPerText;

    void Load();

  private:
    void Populate();
};

}  // namespace reports::vat
