#pragma once
// The frame of the excess and shortage of stock screens: prefix, number and
// date with their numbering, walk and search, the line grid with its three
// editors, and the command buttons. Each screen is a thin subclass naming
// its kind; what differs stands in stock_adj_kinds.h.
//
// The screen keeps one adjustment document: the grid shows its lines and the
// line rules (stock_adj_lines.h) work on it; the save takes it whole.

#include <QWidget>
#include <memory>

#include "stock/adjustments/stock_adj_document.h"
#include "stock/adjustments/stock_adj_kinds.h"
#include "stock/adjustments/stock_adj_lines.h"
#include "stock/adjustments/stock_adj_store.h"

class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace stock::adjustments {

class StkAdjScreen : public QWidget {
    Q_OBJECT
  public:
    explicit StkAdjScreen(const StkAdjKind& kind, QWidget* parent = nullptr);
    ~StkAdjScreen() override;

    // The document shown or edited (the search dialog writes it), and the
    // one last shown or saved (the print dialog prints it).
    qint32 lngSF1Id = 0;
    qint32 lngTemp = 0;

    const StkAdjKind& kind() const { return kind_; }
    StkAdjDocument& document() { return doc_; }
    bool NewEntry() const { return blnNewEntry; }
    bool Saved() const { return blnSaved; }

    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void DTPDate_Validate();
    void CmdNew_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void CmdSearch_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void CmdPrint_Click();
    void CmdCancel_Click();
    void CmdClose_Click();

    // The document's lines shown in the grid.
    void ShowLines();

    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdPrint = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* CmbUnit = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building and load (StkAdjScreen.cpp).
    void buildControls();
    void placeControls();
    void connectControls();
    void Form_Load();
    void LoadPrdUnit();
    void ResetStkAdj();
    bool validationSkipped() const;
    bool leftByUser(const QWidget* box) const;
    bool prefixKey(QKeyEvent* key);

    // Series, display and buttons (StkAdjScreen_series.cpp).
    void startNewEntry(const QString& prefix, const QString& number);
    void putBackShownNumber();
    void clearToIdle();
    void walk(bool up);
    void closeBrowse();
    bool ShowStkAdj(qint32 sf1Id);
    void enableShown();
    bool SaveStkAdj();
    void DelStkAdj();
    void showPrint();
    core::DocSeries series() const;

    // Grid (StkAdjScreen_grid.cpp).
    void setUpGrid();
    void connectGrid();
    bool gridEvent(QObject* watched, QEvent* event);
    bool Fg_KeyPress(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void Fg_Leave();
    void moveTo(int row, int col);
    void moveAfterEnter();
    void txtGrid_Enter();
    void cmbPrd_Enter();
    void cmbPrd_Validate();
    void CmbUnit_Enter();
    void CmbUnit_Validate();
    bool isEditor(const QWidget* widget) const;

    const StkAdjKind& kind_;
    StkAdjDocument doc_;
    std::unique_ptr<StkAdjLines> lines_;
    bool blnNewEntry = false;
    bool blnSaved = false;
    bool blnBrowseOpen = false;
    QList<StkAdjRef> rsBrowse;
    int browseIndex_ = 0;
    bool blnKeyEnter = false;  // an editor is being committed by Enter
    bool restoring_ = false;   // the screen itself moves the cursor
    bool identityStep_ = false;
    int editRow_ = 0;
    int editCol_ = 0;
    int lngLeftRow = 0;
    int lngEnteredRow = 0;
};

}  // namespace stock::adjustments
