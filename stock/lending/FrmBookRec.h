#pragma once
// "Book Receive": the books a member brings back. The member is chosen by
// code or name, every book still out is listed with its days overdue, each
// is marked received or not with a remark, and the received ones are saved
// (and the receipt note printed) on the date of receipt.

#include <QWidget>

#include "stock/lending/book_receipt.h"
#include "stock/lending/member_boxes.h"

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace stock::lending {

// The columns of the receipt grid.
enum RecCol : int {
    kRecSr = 0,
    kRecCode = 1,
    kRecTitle = 2,
    kRecDueDate = 3,
    kRecOverDays = 4,
    kRecReceive = 5,
    kRecRemark = 6,
    kRecPrdId = 7,
    kRecBook2Id = 8,
    kRecCols = 9,
};

class FrmBookRec : public QWidget {
    Q_OBJECT
  public:
    explicit FrmBookRec(QWidget* parent = nullptr);

    const BookReceipt& document() const { return doc_; }

    bool TxtParty_Validate();
    bool CmbParty_Validate();
    void DTPDate_Change();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void CmdCancel_Click();
    void CmdClose_Click();

    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QDateEdit* DTPDate = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QLabel* lblQty = nullptr;
    QLabel* lblRecQty = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildGrid();
    void placeControls();
    void connectControls();
    void ResetBookRec();
    void ListBooks();
    void ShowRecBooks();
    void ShowOverDays();
    void ShowCount();
    bool validationSkipped() const;
    bool Fg_KeyPress(QKeyEvent* key);
    void txtGrid_Enter();
    void SaveReceipt(bool print);

    BookReceipt doc_;
    MemberBoxes members_;
    bool blnListed = false;
    int editRow_ = 1;
};

}  // namespace stock::lending
