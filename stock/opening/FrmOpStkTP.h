#pragma once
// The opening stock window: what the shop holds at the start of the year,
// one grid line per batch. It keeps one opening stock document
// (stock/opening/opening_document.h): the grid Fg and the total labels show
// it, the entry rules work on it. Show loads the stored lines, of all
// products or of one group; two searches find a line by product or code.

#include <QWidget>

#include "stock/opening/opening_document.h"
#include "stock/opening/opening_entry.h"
#include "stock/opening/opening_settings.h"
#include "stock/opening/opening_show.h"

#include <optional>

class QComboBox;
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

namespace stock::opening {

class FrmOpStkTP : public QWidget {
    Q_OBJECT
  public:
    explicit FrmOpStkTP(QWidget* parent = nullptr);
    ~FrmOpStkTP() override;

    // The company's code style, read by the import window.
    QString strStatus;

    OpStkDocument& document() { return doc_; }
    const OpStkSettings& settings() const { return settings_; }

    // Back to the idle state: editors hidden, one blank entry row, totals
    // empty, no removed keys, Save disabled.
    void ResetOpStk();
    // The grid and totals as the document stands.
    void ShowLines();

    // Show and the searches.
    void cmdShow_Click();
    void cboMnGrp_Validate();
    bool CboSrchPrd_Validate();
    void CmdSearch_Click();
    bool cmbBarCode_Validate();
    void cmdSrch_Click();
    // Stores the lines; a saved screen is reset, a failed one kept.
    void CmdSave_Click();
    // The stock print dialog on the stored opening stock; the label window
    // on the stored lines of the last Show; closing after a question.
    void CmdPrint_Click();
    void CmdPrintLbl_Click();
    void CmdClose_Click();
    // The import window, which reads the code style (strStatus) of its
    // opener; disabled while no import window is registered.
    void cmdImport_Click();

    // Controls, by the names the shop's staff and the tests know.
    platform::FlexGrid* Fg = nullptr;
    QList<int> setColWidths_;  // the grid's widths as SetOpStkGrid left them
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* CmbUnit = nullptr;
    platform::GridComboEditor* cmbTaxType = nullptr;
    platform::GridComboEditor* CboRateType = nullptr;
    platform::GridDateEditor* DTPFgDate = nullptr;
    QLabel* lblTot = nullptr;
    QLabel* lblTotQty = nullptr;
    QLabel* LblTotAmt = nullptr;
    QComboBox* cboMnGrp = nullptr;
    QLineEdit* txtMnGrpCode = nullptr;
    QComboBox* cboSubGrp = nullptr;
    QLineEdit* txtSubGrpCode = nullptr;
    QComboBox* CboSrchPrd = nullptr;
    QPushButton* CmdSearch = nullptr;
    QLabel* lblBarCode = nullptr;
    QComboBox* cmbBarCode = nullptr;
    QPushButton* cmdSrch = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdPrintLbl = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* CmdClose = nullptr;
    QLabel* pic = nullptr;
    QProgressBar* pg = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildGrid();
    void connectControls();
    // The grid's columns, captions and widths, set once: they follow the
    // code style alone.
    void SetOpStkGrid();
    // The widths SetOpStkGrid set, put back by every reset: a column the
    // user dragged keeps its width only until the next Show or save.
    void RestoreColWidths();
    // ResetOpStk but for the grid, which keeps its lines until shown again.
    void ResetDocument();
    void FillUnitCbo();
    void FillMnGrpCbo();
    void LoadShowPrds();
    void ShowOpStk();
    void FillSrchPrd(const QList<NamedId>& products);
    void FillSrchCode(const QList<NamedId>& codes);
    void ShowTotals();
    void status(const QString& text);

    // The grid and its editors.
    bool Fg_KeyPress(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void gridFocusLeaving();
    void hideEditors();
    void openEditor(QKeyEvent* key);
    void openProductList(QKeyEvent* key);
    void openUnitList(QKeyEvent* key);
    void openTaxTypeList();
    void openRateMethodList(const QKeyEvent* key);
    void openMonthPicker();
    void txtGrid_Enter();
    void cmbPrd_Enter();
    void CmbUnit_Enter();
    void CmbUnit_Validate();
    void cmbTaxType_Enter();
    void CboRateType_Enter();
    void DTPFgDate_Enter();
    void moveRight();
    void moveHomeDown();
    void warnDuplicateCodes(int row);
    void afterEdit(int row, int col);

    OpStkDocument doc_;
    OpStkSettings settings_;
    OpStkEntry entry_{doc_, settings_};
    bool committing_ = false;
    bool checkingCodes_ = false;
    std::optional<GroupFilter> shownFilter_;  // the group of the last Show
};

}  // namespace stock::opening
