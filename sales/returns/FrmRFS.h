#pragma once
// The return-from-sale window: a modal child of a counter bill in which the
// goods a customer brings back are entered. It is made anew at each opening,
// numbered in the returns series (DocId 142), and shows the bill's scratch
// return or the return posted with a saved bill. Its lines are a bill
// document that the 24-column grid shows; its SQL lives in return_load.

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "sales/bill_document.h"
#include "sales/bill_store.h"
#include "sales/counter/bill_screen_parts.h"
#include "sales/counter/line_grid_editor.h"
#include "sales/product_fill.h"
#include "sales/return_opener.h"
#include "sales/returns/return_load.h"
#include "sales/returns/return_scratch.h"

class QKeyEvent;
class QLabel;

namespace sales::returns {

class FrmRFS : public QDialog, public BillScreenParts, public LineGridHost {
    Q_OBJECT
  public:
    explicit FrmRFS(QWidget* parent = nullptr);

    // Made, given the opening and loaded (caption "Sales Retrun from Sales"),
    // not yet shown.
    static std::unique_ptr<FrmRFS> Open(const ReturnOpening& opening, QWidget* owner = nullptr);
    // Opens the window and shows it modally; a responder installed by the
    // tests acts on the loaded window instead of the user.
    static void ShowModal(const ReturnOpening& opening);
    using Responder = std::function<void(FrmRFS&)>;
    static void setResponder(Responder responder);

    // ---- The opening contract and the members other windows read ----
    int intDecide = 0;
    qint32 lngRFSId = 0;
    qint32 lngTrnId = 0;
    QString party;
    QString salesmen;
    QString salescode;
    QDate date1;
    bool blnNew = false;
    bool blnEdit = false;
    bool blnDisplayed = false;
    bool blnNoActivate = false;
    ReturnOpener* frmParant = nullptr;
    bool flgSave = false;
    qint32 lngTemp = 0;
    bool bPayOk = false;
    qint32 tempTRNId = 0;
    qint16 intNewCust = 0;
    QString strNewCust;
    qint32 lngCNTId = 0;
    bool BlnIsFromMenu = false;

    const BillDocument& document() const { return doc_; }
    const RfsSettings& settings() const { return settings_; }
    int intFooterField() const { return footer_.editBox; }
    qint16 intRFSDocId() const { return intRFSDocId_; }

    // ---- Customer, amount received and date ----
    // Adds the customer of that name through the bill's customer master; a
    // customer saved there becomes a party item "<name>(CUST)" and the
    // code box's tag.
    void AddCNT(const QString& name);
    // Holds the date inside the financial year.
    void DTPDate_Validate();
    void connectCustomer();

    // ---- Export ----
    // Writes the window's lines into a fresh stock-transfer file chosen in
    // the export dialog.
    void cmdExport_Click();
    // The lines into the exchange file at the path; false after a failure,
    // which leaves the file without rows.
    bool ExportRFsToFile(const QString& path);
    void connectExport();

    // ---- Handlers and steps ----
    void Form_Load();
    void Form_Activate();
    void CmdClose_Click();
    void CmdNew_Click();
    void CmdEdit_Click();
    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void SetDefault();
    // Shows a saved return by its id, or the scratch return lngRFSId.
    void DispDoc(qint32 spId);
    void DispDocRFs();
    // The footer from the lines and the box typed in last.
    void CalcTotalRFs();
    // Removes grid row `row`; the rows up to lastRow move up.
    void DelGridRow(int row, int lastRow, int lastCol) override;
    // A typed cell handed over by Enter; true when it is taken.
    bool CommitGridCell(int col) { return lines_.commitCell(col); }
    // OK (F7): keeps the return with the bill and hands it back.
    void CmdCancel_Click();
    // Deletes the saved return shown, after asking.
    void CmdDelete_Click();
    // The customer code: false when no customer with an account has it.
    bool TxtParty_Validate();
    // The party's account, made when its own is gone.
    void EnsurePartyAct(qint32 cntId, const QString& name);
    // True when the scratch return was written and handed back.
    bool SaveReturnScratch();

    // ---- Controls of its own (the shared ones are BillScreenParts') ----
    QLabel* lblDocNo = nullptr;
    QLabel* lblCustSaveCaption = nullptr;
    QLabel* lblRoundNetCaption = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building (FrmRFS.cpp)
    void buildControls();
    void buildHeader();
    void buildLines();
    void buildFooter();
    void buildPayment();
    void buildButtons();
    void layOut();
    void connectHandlers();
    bool handleFunctionKey(QKeyEvent* key);
    // Load steps
    void DesignGrid();
    void PopCombos();
    void ShowLastBill();
    void SetScreen();
    void showOpening();
    void takeBillTexts();

    // The document (FrmRFS_document.cpp)
    void showNextNumber(const QString& prefix);
    void numberNotOnFile(qint64 number);
    void showHeader(const ReturnHeader& head);
    void showParty(qint32 cntId);
    void showSalesman(qint32 sManId);
    void showFooterBoxes(const ReturnHeader& head);
    void showPayment(const ReturnHeader& head);
    void showChargeAccounts(const QString& tptName);
    // The lines with the entry row after them; a saved return's (saved) with
    // the bar following them.
    void showLoadedLines(const QList<BillLine>& lines, bool saved);
    void showLines(bool saved = false);
    void closeNav();

    // The line editing's steps (FrmRFS_grid.cpp)
    BillLine lineAt(int row) const override;
    void putLine(int row, const BillLine& line) override;
    void removeLineRow(int row) override;
    void addEntryRow() override;
    void lineTotals() override { CalcTotalRFs(); }
    LineEntrySettings lineSettings() const override;
    void ratePasswordAsked() override { blnNoActivate = true; }

    LineRequest lineRequest() const override;

    // OK and the scratch return (FrmRFS_ok.cpp)
    ScratchReturn scratchOfWindow() const;

    // The footer's totals (FrmRFS_totals.cpp)
    void recalcTotals() override { CalcTotalRFs(); }

    // The grid and its editors (FrmRFS_grid.cpp)
    void connectGrid();
    bool rowHasProduct(int row) const { return lines_.rowHasProduct(row); }
    static const BillGridRules kGridRules;
    static LineGridTable gridTable();
    bool gridLocked() const override;
    bool gridRowHasProduct(int row) const override { return rowHasProduct(row); }
    void gridEnter() override;
    void gridSearchProduct() override;
    void gridTyped(QKeyEvent* key) override;
    void gridWorked() override;
    void Fg_EnterCell(int row, int previousRow) override;

    RfsSettings settings_;
    BillDocument doc_;
    qint16 intRFSDocId_ = 0;
    bool loaded_ = false;
    bool blnNavOpen_ = false;
    int intKeepOpen_ = 0;
    double dblTotal_ = 0;
    double dblRoundUp_ = 0;
    QString strDocPrefix_;
    qint64 lngDocNo_ = 0;
    qint32 lngPartyId_ = 0;
    qint32 lngActId_ = 0;
    qint32 lngSManId_ = 0;
    ReturnLinks links_;
    int lngLastRow_ = 0;
    int lngEnterRow_ = 0;
    LineGridEditor lines_;

    // ---- Own save, search and print ----
  public:
    // F11: the return saved as a document of its own, then the window closes.
    void CmdSaveNext_Click();
    // F12: saved as F11 does, printed in the company's format, then closed.
    void CmdsavePrint_Click();
    // A saved return is on the screen and not under Edit: no key saves it.
    bool shownNotEdited() const;
    // The checks before the own save; the date is first kept in the year.
    bool ValidateReturn();
    // The own save; blnSaved tells whether the return stands.
    void SaveReturnDoc();
    // True when a customer contact of that name exists or was just added.
    bool ChkReturnCust(const QString& name);
    // F9: a saved return chosen in the document search.
    void CmdSearch_Click();
    // Page Up and Page Down in the prefix: the next or previous saved return.
    void cmdUp_Click();
    void cmdDown_Click();
    void CmdPrint_Click();
    // Format "4": the window's own 80-column bill; false when not printed.
    bool PrintSalesBill99();
    // The customer master offered for a name not among the contacts (the
    // window's AddCNT); gives the contact added, 0 for none.
    std::function<qint32(const QString&)> AddCNTStep;
    qint32 lngActIdPub = 0;
    bool blnSaved = false;

  private:
    void connectOwnSave();
    bool ownKeys(QWidget* watched, QKeyEvent* key);
    bool saveOwnReturn();
    bool askPayMode();
    void closeAfterOwnSave();
    void showSavedReturn();
    void walkSeries(bool up);
    void showNavReturn(qint32 spId);
    void printSavedReturn();
    void printTemplate(const QString& name);
    QString partyName() const;
    qint32 chosenCustomer() const;
    bool takeReturnCustomer(QString* name);
    QList<BillRef> rsNav_;
    int navIndex_ = 0;
};

}  // namespace sales::returns
