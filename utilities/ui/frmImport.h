#pragma once
// "Import": the opening stock of the open year from "Import.mdb" in the
// program folder (utilities/opening_stock_import.h), opened over the
// opening-stock window, whose code style it is handed as strStatus.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace utilities::ui {

class frmImport : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strStatus MEMBER strStatus)

  public:
    explicit frmImport(QWidget* parent = nullptr);

    QString strStatus;  // the company's code style

    QLabel* Label1 = nullptr;
    QRadioButton* optGen = nullptr;
    QRadioButton* optSame = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* OptAdd = nullptr;
    QRadioButton* OptRpl = nullptr;
    QRadioButton* OptSkip = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    void cmdImport_Click();
};

}  // namespace utilities::ui
