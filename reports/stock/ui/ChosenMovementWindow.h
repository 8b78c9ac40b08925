#pragma once
// The frame of the stock movement windows that count every kind of receipt
// and issue (the movement by advanced selection and the bank stock
// statement): the period, the product tree panel, the closing-stock
// options, "Print with &Rate" with the five rate bases, the destination,
// the status line, the progress bar, "&Ok" and "C&lose". A member adds its
// own controls to the grid and runs its build from "&Ok".

#include <QString>
#include <QWidget>

#include "platform/reports/report_run.h"
#include "reports/stock/chosen_movement.h"
#include "reports/stock/stock_movement_output.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QCheckBox;

namespace reports::stock {

class ProductTreePanel;

// What differs between the members' frames.
struct ChosenMovementLook {
    const char* name;
    QString caption;
    int left, top, width, height;  // twips
    bool quantityFilter;           // "Filter Quantity" with CboComp and TxtQty
    QString secondDestination;     // the caption of OptDest(1)
};

class ChosenMovementWindow : public QWidget {
    Q_OBJECT

  public:
    ChosenMovementWindow(const ChosenMovementLook& look, QWidget* parent);

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    ProductTreePanel* panel = nullptr;
    QGroupBox* FrStk = nullptr;
    QRadioButton* optStk[4] = {};
    QComboBox* CboComp = nullptr;  // with the quantity filter only
    QLineEdit* TxtQty = nullptr;   // with the quantity filter only
    QCheckBox* chRate = nullptr;
    QGroupBox* FrVal = nullptr;
    QRadioButton* OptVal[5] = {};
    QGroupBox* FrDest = nullptr;
    QRadioButton* OptDest[3] = {};
    QLineEdit* txtFileName = nullptr;  // read by nothing: "&File" has a fixed name
    QLabel* Picture1 = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    // The period, the closing-stock filter and the rate of the window.
    ChosenMovementOptions MovementOptions() const;
    // A start date after the end date: "Start Date can not be greater than
    // End Date" and false.
    bool StartNotAfterEnd();
    // A failed build's box, "(Processing records) ..."; the bar hidden.
    void ShowBuildError(const platform::db::Result& result);
    // What the stock movement templates are handed of the run: the period,
    // the supplier and "&File" (to "StockMVRpt.txt").
    StkMntPrintRun PrintRun(qint32 runId, const StkMntPrintChoice& choice) const;
    // Runs the template of the run; a failure shows "Populating ...". Then the
    // bar is hidden and the status line cleared.
    void RunTemplate(const platform::reports::ReportRun& run);

    // Column 1 of rows 1 and 2 and the cell under chRate are the members'.
    QGridLayout* grid = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(const ChosenMovementLook& look);
    void loadDefaults();
    void stockFilterChosen();
};

}  // namespace reports::stock
