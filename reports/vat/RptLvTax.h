#pragma once
// The standard VAT report window: one row per bill of the period with the
// columns chosen in the column switches, a sub-heading row and a totals row.
// The dialog makes a new window per run, sets the members and calls Load(),
// which computes the list on the dialog's progress bar.

#include <QVector>

#include "reports/vat/standard_list.h"
#include "reports/vat/vat_list_window.h"

namespace reports::vat {

class RptLvTax : public VatListWindow {
    Q_OBJECT

  public:
    explicit RptLvTax(QWidget* parent = nullptr);

    void Load();

  private:
    void DesignList();
    void Populate();
    void PageEnd(const RunTaxTotals& totals, int billCount);
    // The row's own text and its cells; its amount cells and its own text
    // bold or not.
    void AddListRow(const QString& text, const QStringList& cells, bool boldAmounts, bool boldText);

    QVector<StandardColumn> columns_;
};

}  // namespace reports::vat
