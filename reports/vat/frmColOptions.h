#pragma once
// The column chooser of the standard VAT computation: one check box per
// column switch, "Select All" and "&Ok", which stores the boxes as the year's
// switch row.

#include <QDialog>
#include <QString>
#include <array>

#include "reports/vat/tax_switches.h"

class QCheckBox;
class QPushButton;

namespace reports::vat {

class frmColOptions : public QDialog {
    Q_OBJECT

  public:
    explicit frmColOptions(QWidget* parent = nullptr);

    // "Purchase" when opened for the purchase report kind.
    QString strReport;

    QCheckBox* ChkAll = nullptr;
    std::array<QCheckBox*, kTaxSwitchCount> chk{};  // in the order of TaxSwitchList()
    QPushButton* cmdOk = nullptr;

    // Fills the boxes from the stored switches; run once strReport is set.
    void Form_Load();
    void cmdOk_Click();

  private:
    void BuildControls();
    void ChkAll_Click(bool checked);
    QCheckBox* box(const char* column) const;
};

}  // namespace reports::vat
