#pragma once
// "Report View" of continuous document printing: prints the saved counter
// cash bills of a prefix and a range of numbers again, one after the other,
// through the company's print format for cash bills, with a progress bar
// over the run. The run's rules are in reports/continuous_print.

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace reports {

class RptConBillPrn : public QWidget {
    Q_OBJECT

  public:
    explicit RptConBillPrn(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;  // "Doc"
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNoFr = nullptr;
    QLineEdit* txtDocNoTo = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* Pg = nullptr;

    void cmdOk_Click();
    void cmdClose_Click();
    // A number box may be left only with a number above 0; false after the
    // box, with the focus kept in the box.
    bool NumberBox_Validate(QLineEdit* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    // The number box the focus was in when a button was pressed, checked
    // before the button acts; true when there is none or it holds a number.
    bool leaveNumberBox();
    bool leftForOtherBox(QLineEdit* box);

    QLineEdit* numberBox_ = nullptr;  // the number box that has or last had the focus
};

}  // namespace reports
