#pragma once
// The windows of the TempTbl1 runs, one frame: "Stock Valuation Report"
// (the stock on a date valued at a rate by one of five bases) and the "Fast
// Moving Items Report", "Slow Moving Items Report" and "Non Moving Items
// Report" (the movement of a period, by one of four bases), all products or
// one product group's, handed to the template "RptStkVal.rpt". "&Ok" writes
// one run and is then disabled; closing the window deletes its run.

#include <QWidget>

#include "reports/stock/valuation_runs.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class RptStkVal : public QWidget {
    Q_OBJECT

  public:
    // The valuation window.
    explicit RptStkVal(QWidget* parent = nullptr);
    // A moving items window.
    explicit RptStkVal(MovingKind kind, QWidget* parent = nullptr);
    ~RptStkVal() override;

    qint32 runId() const { return runId_; }

    QDateEdit* dtpDate = nullptr;  // the valuation's as-on date
    QDateEdit* dtpFrDt = nullptr;  // the moving items' period
    QDateEdit* dtpToDt = nullptr;
    QGroupBox* FrPrd = nullptr;
    QRadioButton* OptPrd[2] = {};
    QComboBox* cmbPrdGrp = nullptr;
    QGroupBox* FrVal = nullptr;
    QRadioButton* OptVal[5] = {};
    QGroupBox* FrDest = nullptr;
    QRadioButton* OptDest[3] = {};
    QLineEdit* txtFileName = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    // The chosen group (the combo's tag); 0 for none.
    qint32 ChosenGroup() const;
    // Leaving the group combo: false keeps the focus there.
    bool cmbPrdGrp_Validate();
    void cmdOk_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    RptStkVal(bool valuation, MovingKind kind, QWidget* parent);
    void buildControls();
    void FillGrpCombo();
    bool datesAreValid();
    bool build(platform::db::Result* result);
    QString heading() const;
    void sendToTemplate();

    bool valuation_;
    MovingKind kind_;
    qint32 runId_ = 0;
};

}  // namespace reports::stock
