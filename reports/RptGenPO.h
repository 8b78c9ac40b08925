#pragma once
// "Purchase Order": prints a saved purchase order in text mode (the text
// layout of the company's format for orders, on the printer) or through a
// report template, to the screen, the printer or a file. Each "&Ok" prints
// again with the options then chosen; the window stays open.

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reports {

class RptGenPO : public QWidget {
    Q_OBJECT

  public:
    explicit RptGenPO(QWidget* parent = nullptr);

    QGroupBox* frPrMode = nullptr;  // "Print Mode"
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QGroupBox* Frame2 = nullptr;  // "Out Put"
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdOk_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void printTextLayout();
    void runReport();
};

}  // namespace reports
