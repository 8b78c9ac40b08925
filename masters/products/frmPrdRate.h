#pragma once
// "Product Rate": one product's rate history, one dated sheet at a time: the
// general rates in the fields and the parties' rates in the grid. A sheet
// is viewed, edited or added for a new date, saved whole or deleted.

#include <QDate>
#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace products {

class FrmProductMaster;
struct RateSheet;

class frmPrdRate : public QDialog {
    Q_OBJECT

  public:
    explicit frmPrdRate(qint32 prdId, QWidget* parent = nullptr);

    QLabel* lblPrdName = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* txtPurRate = nullptr;
    QLineEdit* TxtMRP = nullptr;
    QLineEdit* TxtmuRat = nullptr;
    QLineEdit* TxtmuVal = nullptr;
    QLineEdit* TxtDiscRat = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QLineEdit* txtSalRate = nullptr;
    QLineEdit* txtWSPer = nullptr;
    QLineEdit* txtWSQty = nullptr;
    QComboBox* cmbMethod = nullptr;
    QComboBox* cmbTaxType = nullptr;
    QLineEdit* txtTaxPer = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbAct = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The latest sheet of the product, or the empty state.
    void ShowLatestRates();
    // Enter in the date picker, or leaving it: the date's sheet, or the
    // question whether to add one.
    void DTPDate_Validate();

    // Shows the screen modally, or hands it to the responder (tests).
    void ShowModal();
    using Responder = std::function<void(frmPrdRate&)>;
    static void setResponder(Responder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildFields();
    void buildGrid();
    void fillLists();
    QList<QLineEdit*> numberBoxes() const;
    void enableFields(bool enabled);
    void setViewMode(bool hasSheet);
    void setEditMode();
    void clearGrid();
    void showSheet(const RateSheet& sheet);
    void ShowDateRates();
    void DTPDate_Change();
    void Edit_Click();
    void Save_Click();
    void Delete_Click();
    void Search_Click();

    bool Fg_KeyPress(QKeyEvent* key);
    void moveRight();
    void txtGrid_Enter();
    void cmbAct_Enter();
    void cmbAct_Leave();
    bool checkPartyCode(int row, const QString& typed);
    void clearParty(int row);
    void removeRowIfNotLast(int row);
    void addRowWhenLastHasParty();
    void clearPairPartner(int row, int col);

    qint32 prdId_ = 0;
    QDate shownDate_;
    bool settingDate_ = false;
    bool deciding_ = false;
};

// The explorer's "Pr&oduct Rate": the selected product's rates, or "Select
// Product First" when no product is selected.
void ShowProductRates(FrmProductMaster& explorer);

}  // namespace products
