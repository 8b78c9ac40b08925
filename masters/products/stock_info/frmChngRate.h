#pragma once
// "Change Rate": replaces an MRP, a sale rate and a tax per cent from an
// effective date on, for every product that carried the old value
// (bulk_rate_change.h).

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace stock_info {

struct RateChange;

class frmChngRate : public QWidget {
    Q_OBJECT

  public:
    explicit frmChngRate(QWidget* parent = nullptr);

    QDateEdit* DTPEffDt = nullptr;
    QLineEdit* txtMRPORat = nullptr;
    QLineEdit* txtMRPNRat = nullptr;
    QLineEdit* txtSalesORat = nullptr;
    QLineEdit* txtSalesNRat = nullptr;
    QComboBox* cmbTaxType = nullptr;
    QLineEdit* txtTaxOPer = nullptr;
    QLineEdit* txtTaxNPer = nullptr;
    QProgressBar* PgbPro = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    QLineEdit* valueBox(const char* name);
    RateChange typedChange() const;
    void cmdReplace_Click();
    void closeScreen();
};

}  // namespace stock_info
