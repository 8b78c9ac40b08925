#pragma once
// The frame of the VAT result windows: a heading, the list, the print and
// paper modes, Print and Ok. A window of the family sets its columns, adds
// its rows and moves the dialog's progress bar; printing is the frame's.

#include <QDate>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "core/row_progress.h"
#include "reports/vat/bill_selection.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports::vat {

struct ListColumn {
    QString header;
    int width = 0;  // twips; 0 keeps the column present but hidden
    bool right = false;
};

class VatListWindow : public QWidget {
    Q_OBJECT

  public:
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

    void cmdPrint_Click();

  protected:
    VatListWindow(const char* name, int widthTwips, int heightTwips, QWidget* parent);

    // The list's columns, the first one holding each row's own text.
    void SetColumns(const QVector<ListColumn>& columns);
    // A row: its own text and cells; bold cells by column number.
    QTreeWidgetItem* AddRow(const QStringList& texts, const QVector<int>& boldColumns = {});
    // The bills of the window's kind and period in the working year.
    BillSelection PeriodSelection() const;
    // The dialog's progress bar, shown from 0 to the number of the
    // selection's lines (1 when none); StepProgress after each line.
    void StartProgress(const BillSelection& selection);
    void StepProgress();

  private:
    void BuildControls();

    QVector<ListColumn> columns_;
    QProgressBar* pg_ = nullptr;
    core::RowProgress shown_;  // pg_ as the run moves it
    int linesTotal_ = 0;
    qint64 linesDone_ = 0;
};

}  // namespace reports::vat
