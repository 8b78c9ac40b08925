#pragma once
// "Book Issue": books lent to a member, one issue document at a time: its
// prefix and number with the series walked and searched, the member with
// the books still out, the lines typed in the grid, and save, edit, delete,
// print and close. The screen keeps one BookIssue; the grid shows it and
// the line rules change it.

#include <QList>
#include <QWidget>

#include "core/ui/typed_check.h"
#include "stock/lending/book_issue.h"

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
class GridDateEditor;
}  // namespace platform

namespace stock::lending {

class FrmBookIss : public QWidget {
    Q_OBJECT
  public:
    explicit FrmBookIss(QWidget* parent = nullptr);

    // The issue shown or being edited (Book1Id); the search list sets it.
    qint32 lngTrnId = 0;

    const BookIssue& document() const { return doc_; }
    bool NewIss() const { return blnNewIss; }

    // The handlers, as leaving a box or pressing a button runs them.
    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    bool TxtParty_Validate();
    bool CmbParty_Validate();
    void DTPDate_Validate();
    void CmdNew_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void CmdSearch_Click();
    void CmdEdit_Click();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void CmdDelete_Click();
    void CmdPrint_Click();
    void CmdCancel_Click();
    void CmdClose_Click();

    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* txtRmk = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridDateEditor* DTPDueDate = nullptr;
    QLabel* lblQty = nullptr;
    platform::FlexGrid* fgPend = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building and the document cycle (FrmBookIss.cpp).
    void buildControls();
    void placeControls();
    void connectControls();
    void FillMemPrdLists();
    void ResetBookIss();
    void clearToIdle();
    void numberLeft();
    bool numberTaken(qint64* number);
    QList<core::TypedBox> memberBoxes();
    void startNewIss(const QString& prefix, const QString& number);
    void putBackShownNumber();
    bool ShowBookIss(qint32 book1Id);
    void ShowPendBooks();
    void walk(bool up);
    void closeNav();
    void enableShown();
    bool validationSkipped() const;
    bool prefixKey(QKeyEvent* key);
    void SaveBookIss(bool print);
    void printShown();

    // The lines grid (FrmBookIss_grid.cpp).
    void buildGrid();
    void connectGrid();
    bool gridEvent(QObject* watched, QEvent* event);
    void ShowLines();
    void ShowIssCount();
    bool Fg_KeyPress(QKeyEvent* key);
    void openEditor(QKeyEvent* key, int row, int col);
    void Fg_EnterCell(int row, int previousRow);
    void Fg_Leave();
    void searchBook();
    void txtGrid_Enter();
    void cmbPrd_Enter();
    void cmbPrd_Validate();
    void DTPDueDate_Enter();
    void moveTo(int row, int col);
    void hideEditors();

    BookIssue doc_;
    bool blnNewIss = false;
    bool blnNavOpen = false;
    QList<qint32> rsIssNav;
    int navIndex_ = 0;
    bool identityStep_ = false;  // the screen itself runs a number step
    bool blnCellDone = false;
    bool restoring_ = false;  // the screen moves the cursor or rewrites the grid
    int lngLastRow = 0;
    int editRow_ = 1;
    int editCol_ = 1;
};

}  // namespace stock::lending
