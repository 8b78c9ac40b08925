#pragma once
// The print dialog of every accounts voucher: the voucher of the working
// print target (intDocId, lngCurTrnId) through its report template to the
// screen, the printer or a file, or as text on the dot-matrix printer. The
// payment screen also prints its cheque here.

#include <QDialog>

#include "platform/reports/report_run.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace accounts {

class RptVoucherWP : public QDialog {
    Q_OBJECT
  public:
    explicit RptVoucherWP(QWidget* parent = nullptr);

    // Set by the payment screen's cheque print for that one opening.
    bool blnChqPrn = false;

    QRadioButton *optScreen, *optPrinter, *optFile;
    QGroupBox* frPrMode;
    QRadioButton *optTextMode, *optTextMode2, *optWinMode;
    QLineEdit* txtFileName;
    QPushButton *cmdOk, *cmdClose;

    void cmdOk_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void setCaptionOfKind();
    void enableForOutput();
    // True when the printer output was made as text (nothing left to run).
    bool printedAsText();
    // Sets the destination of the template run; false when the file name is
    // missing.
    bool chooseDestination(platform::reports::ReportRun* run);
};

}  // namespace accounts
