#pragma once
// "Generate P.O.": the order proposed from the minimum stock levels of the
// explorer's choice. The buyer adjusts quantities, rates and remarks,
// splits a product's quantity over its sources, looks up past rates, and
// hands the products to the order screen ("&Ok") or writes the order
// ("&Finalise P.O."). Closing, however it happens, removes the split's work
// rows.

#include <QDialog>
#include <functional>

#include "purchase/documents/po_generation.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace purchase::documents {

class frmGenPOExpSrc : public QDialog {
    Q_OBJECT
  public:
    explicit frmGenPOExpSrc(QWidget* parent = nullptr);

    // Fills the screen from the explorer's choice.
    void DispInfo(const po::GenChoice& choice);
    // Told while the candidate products are examined, when there are any:
    // the count done of all, then -1 when done. The explorer shows its
    // progress bar by it.
    std::function<void(int done, int total)> progress;

    void cmdAddU_Click();
    void cmdRate_Click();
    void cmdOk_Click();
    // The products and quantities of the rows ordered, in grid order: what
    // "&Ok" hands to the order screen; one step of the progress per row.
    QList<QPair<qint32, double>> OrderedProducts(const core::RowProgress& progress = {}) const;
    void cmdFinal_Click();
    int exec() override;
    // Whoever answers the screen instead of the user (tests): it gets the
    // filled screen, which is then not shown. An empty function restores
    // the real screen.
    using Responder = std::function<void(frmGenPOExpSrc&)>;
    static void setResponder(Responder responder);

    // The order "&Finalise P.O." wrote; 0 when none.
    qint32 FinalisedOrder() const { return finalised_; }

    platform::FlexGrid* Fg = nullptr;
    platform::FlexGrid* fgSource = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridCellEditor* txtSGrid = nullptr;
    QLineEdit* TxtRate = nullptr;
    QLabel* LblDate = nullptr;
    QLabel* LblSrcName = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdAddU = nullptr;
    QPushButton* cmdRate = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdFinal = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Product grid columns.
    enum {
        colSr,
        colCode,
        colName,
        colStock,
        colMin,
        colDeficit,
        colReOrd,
        colQty,
        colRate,
        colRemark,
        colPrdId
    };
    // Source grid columns.
    enum { scolSr, scolName, scolRate, scolQty, scolActId };

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildGrids();
    void buildButtons();
    void fillSourceGrid(int row);
    void productKey(QKeyEvent* key);
    void productEnter();
    void productEditorEnter();
    void sourceEditorEnter();
    void markOrdered(int row);
    QList<po::GenRow> gridRows() const;
    void removeRun();

    po::GenChoice choice_;
    qint64 runId_ = 0;
    qint32 finalised_ = 0;
    bool cleaned_ = false;
};

}  // namespace purchase::documents
