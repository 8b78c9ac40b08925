#pragma once
// "Physical Stock Taking": the products of a group (or all) shown with the
// quantity counted on a date and the book stock of that date, counts typed,
// chosen by name or code, or scanned, then saved product by product. The
// screen keeps one taking (phys_stock_document.h); the line rules are
// phys_stock_entry.h's, Show and the save phys_stock_show.h's and
// phys_stock_save.h's.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "stock/adjustments/frmSearchPhStk.h"
#include "stock/adjustments/phys_stock_document.h"
#include "stock/adjustments/phys_stock_entry.h"
#include "stock/adjustments/phys_stock_show.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
class GridDateEditor;
}  // namespace platform

namespace stock::adjustments {

class FrmPhysStk : public QWidget {
    Q_OBJECT
  public:
    explicit FrmPhysStk(QWidget* parent = nullptr);
    ~FrmPhysStk() override;

    PhysStkDocument& document() { return doc_; }
    const QString& codeStyle() const { return strCodeStyle; }
    frmSearchPhStk* searchDialog() const { return search_; }

    void cmdShow_Click();
    void CmdSave_Click();
    void cmdReset_Click();
    void CmdPrint_Click();
    void CmdPrintLbl_Click();
    void cmdSearcPh_Click();
    void CmdSearch_Click();
    void CmdClose_Click();
    void cboMnGrp_Validate();
    bool CboSrchPrd_Validate();
    void txtBarCode_Validate();
    void TxtQty_Enter();

    // The taking shown in the grid and its totals.
    void ShowLines();

    QDateEdit* DTPDate = nullptr;
    QComboBox* cboMnGrp = nullptr;
    QComboBox* cboSubGrp = nullptr;
    QLineEdit* txtMnGrpCode = nullptr;
    QLineEdit* txtSubGrpCode = nullptr;
    QCheckBox* chkSelPrd = nullptr;
    QPushButton* cmdShow = nullptr;
    QLineEdit* txtBarCode = nullptr;
    QComboBox* cboPrdH = nullptr;
    QLineEdit* TxtQty = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* CmbUnit = nullptr;
    platform::GridDateEditor* DTPFgDate = nullptr;
    QComboBox* CboSrchPrd = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdSearcPh = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* CmdPrintLbl = nullptr;
    QLabel* lblTot = nullptr;
    QLabel* lblTotQty = nullptr;
    QLabel* LblTotAmt = nullptr;
    QLabel* pic = nullptr;
    QProgressBar* pg = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building and buttons (FrmPhysStk.cpp).
    void buildControls();
    void placeControls();
    void connectControls();
    void Form_Load();
    void ResetPhysStk();
    void SetPhysGrid();
    void status(const QString& text);
    void fillSearchList();
    qint32 chosenId(const QComboBox* combo) const;

    // Grid (FrmPhysStk_grid.cpp).
    bool gridEvent(QObject* watched, QEvent* event);
    bool Fg_KeyPress(QKeyEvent* key);
    void moveTo(int row, int col);
    void openList(platform::GridComboEditor* list, const QKeyEvent* key, int idCol);
    void txtGrid_Enter();
    void cmbPrd_Enter();
    void cmbPrd_Validate();
    void CmbUnit_Enter();
    void CmbUnit_Validate();
    void DTPFgDate_Enter();
    void afterCommit(int col);
    int lastEntryCol() const;

    QString strCodeStyle;
    PhysStkDocument doc_;
    std::unique_ptr<PhysStkLines> lines_;
    std::optional<PhysGroupProducts> shown_;  // the products of the last Show
    qint32 lngScanPrdId = 0;
    bool blnKeyEnter = false;  // an editor is being committed by Enter
    int editRow_ = 0;
    int editCol_ = 0;
    QPointer<frmSearchPhStk> search_;
};

}  // namespace stock::adjustments
