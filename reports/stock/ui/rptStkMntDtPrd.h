#pragma once
// "Stock Ledger" (date-wise stock movement): the ticked products' days of
// movement in a period, written into StkMntDtPrd and handed to
// "rptStkMntDtPrd.rpt". A window runs once: "&Ok" is disabled after the run;
// closing the window empties the table.

#include <QWidget>

#include "reports/stock/ui/option_frames.h"

class QCheckBox;
class QDateEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace reports::stock {

class rptStkMntDtPrd : public QWidget {
    Q_OBJECT

  public:
    explicit rptStkMntDtPrd(QWidget* parent = nullptr);
    ~rptStkMntDtPrd() override;

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QTreeWidget* lvwProducts = nullptr;
    QCheckBox* chkSelAll = nullptr;
    DestinationFrame destination;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();

  private:
    void buildControls();
    void fillProducts();
    void selectAll(bool ticked);
};

}  // namespace reports::stock
