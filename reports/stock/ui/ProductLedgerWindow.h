#pragma once
// The frame of the stock ledgers of one chosen product: the product by code,
// by name or through "&Advance Search" (the id kept in the code box's tag),
// the period, the destination, "&Ok" that checks, builds one run and hands
// it on and is then disabled, and the progress bar. The windows add their
// own options, checks, build and output.

#include <QWidget>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/ledger_choices.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class ProductLedgerWindow : public QWidget {
    Q_OBJECT

  public:
    QLineEdit* txtPrdId = nullptr;
    QComboBox* cboProduct = nullptr;
    QPushButton* cmdAdvSrchPrd = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* PrgBar1 = nullptr;

    // The chosen product (the code box's tag), 0 for none.
    qint32 ChosenProduct() const;

    // Leaving the code box or the name list: false keeps the focus there.
    bool txtPrdId_Validate();
    bool cboProduct_Validate();
    void cmdAdvSrchPrd_Click();
    void cmdOk_Click();

  protected:
    struct Captions {
        const char* name;
        QString title, advanceSearch, printer;
    };
    ProductLedgerWindow(const Captions& captions, QWidget* parent);

    // Rows of the grid: 0 for the window's own choices, 1 the product, 2 the
    // period, 3 the window's options and the destination, 4 the buttons.
    QGridLayout* grid = nullptr;

    // "Please select a product for Ledger" when no product is chosen.
    bool IsValidProduct();
    // Both dates inside the year (the start picker, or the picker at fault,
    // taking the focus) and the start not after the end.
    bool IsValidPeriod(bool focusAtFault);

    // The destination of the option frame.
    platform::reports::Destination Destination() const;
    // Runs the template, a failure told as the step's; hides the progress bar.
    void ShowReport(const platform::reports::ReportRun& run, const QString& step);

    virtual bool IsValidInput() = 0;
    // Builds the run, stepping the progress bar through progress; false
    // after a failure, whose reason goes to *result.
    virtual bool Build(const core::RowProgress& progress, platform::db::Result* result) = 0;
    virtual void Output() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowProduct(qint32 prdId, const QString& code, const QString& name);
};

// A code box that drops the apostrophe.
void NoApostrophes(QLineEdit* box);

// A name list of a window: editable, apostrophes dropped, dropping down when
// it gets the focus.
void MakeNameList(QComboBox* list);

// Fills a name list with the choices in one step (each item's data its id),
// nothing selected: a list of twenty thousand products loads at once.
void FillNameList(QComboBox* list, const std::vector<ChoiceItem>& choices);

}  // namespace reports::stock
