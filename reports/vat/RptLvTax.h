#pragma once
// The standard VAT report window: one row per bill of the period with the
// columns chosen in the column switches, a sub-heading row and a totals row,
// printed as text for a dot-matrix printer or drawn on the system printer.
// The dialog makes a new window per run, sets the members and calls Load(),
// which computes the list on the dialog's progress bar.

#include <QDate>
#include <QVector>
#include <QWidget>

#include "reports/vat/standard_list.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports::vat {

class RptLvTax : public QWidget {
    Q_OBJECT

  public:
    explicit RptLvTax(QWidget* parent = nullptr);

    QDate FrDate;
    QDate ToDate;
    int intOptType = 1;
    QWidget* ParantForm = nullptr;  // its progress bar "Pg" shows the run

    QLabel* lblHd = nullptr;
    QTreeWidget* lvwsales = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* OptText = nullptr;
    QRadioButton* optWinMode = nullptr;
    QGroupBox* frPaperMode = nullptr;
    QRadioButton* optLandscape = nullptr;
    QRadioButton* optPortate = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOk = nullptr;

    void Load();
    void cmdPrint_Click();

  private:
    void BuildControls();
    void DesignList();
    void Populate();
    void PageEnd(const RunTaxTotals& totals, int billCount);
    QTreeWidgetItem* AddRow(const QString& text, const QStringList& cells, bool bold,
                            bool boldAmounts);

    QProgressBar* pg_ = nullptr;
    QVector<StandardColumn> columns_;
};

}  // namespace reports::vat
