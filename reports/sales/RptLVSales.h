#pragma once
// The sales and return window: the rows of one variant of the sales and
// return report under its title and a heading naming the user selection and
// the period, printed as text for a dot-matrix printer or drawn on the
// system printer. The dialog that opens it sets the members, calls Load()
// (which lays out the columns and computes the rows while it advances the
// dialog's progress bar), writes the title and shows it modal.
#include <QDate>
#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace reports::sales {

class RptLVSales : public QDialog {
    Q_OBJECT

  public:
    explicit RptLVSales(QWidget* parent = nullptr);

    int intDecide = 0;
    QDate FrDate;
    QDate ToDate;
    qint32 UserId = 0;
    QWidget* ParantForm = nullptr;  // its progress bar "Pg" shows the run

    QLabel* lblHed = nullptr;
    QLabel* lblHead2 = nullptr;
    QTreeWidget* lvwsales = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* OptText66 = nullptr;
    QRadioButton* optWinMode = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    // Lays out the variant's columns, computes its rows and writes the
    // second heading.
    void Load();
    void cmdOk_Click();
    void CmdClose_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetColumns();
    void PopulateList();
    QProgressBar* pg_ = nullptr;
};

}  // namespace reports::sales
