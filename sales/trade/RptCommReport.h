#pragma once
// "Commission Report": the commission entries between two dates of the
// financial year, to the screen, the printer or a file.

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sales::trade {

class RptCommReport : public QDialog {
    Q_OBJECT

  public:
    explicit RptCommReport(QWidget* parent = nullptr);

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Out Put"
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdOk_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    bool DatesAreRight();
};

}  // namespace sales::trade
