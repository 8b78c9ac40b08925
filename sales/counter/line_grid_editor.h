#pragma once
// The line editing of the bill screens that share the return window's grid
// (the return window and the two point-of-sale screens), written once: a
// key typed on a cell opens the cell's editor after the line's checks (and
// the rate password), Enter hands the typed value to the cell's commit and
// moves on, a retail code fills its line from its batch or adds one to the
// line above that has it (EnterRetlCode), a product named in the list fills
// its line from its latest code or the masters (FillLineFromPrd), the tax
// type is picked from its list, F3 picks a product through the product
// search, and every bill ends with one empty entry row. The rules of the
// cells are the short grid's (sales/return_commits, sales/return_scan,
// sales/return_lines); each screen says through its column table which of
// its grid columns shows which short-grid column, and keeps its lines
// through LineGridHost.

#include <QString>
#include <functional>

#include "sales/bill_document.h"
#include "sales/product_fill.h"

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace sales {

class BillScreenParts;

// Which grid column shows which column of the short grid; -1 for none.
struct LineGridTable {
    std::function<int(int gridCol)> shortColumn;
    std::function<int(int shortCol)> gridColumn;
};

// The company's settings the editing reads.
struct LineEntrySettings {
    QString codeStyle;   // the length a retail code must have
    int taxSys = 0;      // tax picking
    int rateChgPwd = 0;  // 1: the rate cells open for the password only
    // The bill's rate type (1, 2 or 3): one more of a line takes its rate by
    // the type and the wholesale lot; 0 for a return's lines, which keep the
    // rate they were filled with.
    int rateType = 0;
    // Goods going out are checked against the stock by the option (1 refuse,
    // 2 ask).
    bool checksStock = false;
    int negStk = 0;
    // A code whose product was renamed is taken (the common window).
    bool anyFirm = false;
    // A rate below the purchase rate is refused, not asked about (the common
    // window).
    bool refusesBelowLanding = false;
    // A fresh line's tax is on its value after the scheme discount (a
    // bill's); a return's is on the value before it until a cell changes.
    bool taxOnDiscounted = false;
};

// What the editing asks of its screen.
class LineGridHost {
  public:
    // The line a grid row shows.
    virtual BillLine lineAt(int row) const = 0;
    // Keeps the line of a grid row and shows it in the row's cells.
    virtual void putLine(int row, const BillLine& line) = 0;
    // Removes a grid row; the rows below move up.
    virtual void removeLineRow(int row) = 0;
    // Appends the empty entry row.
    virtual void addEntryRow() = 0;
    // A line changed: the totals follow.
    virtual void lineTotals() = 0;
    virtual LineRequest lineRequest() const = 0;
    virtual LineEntrySettings lineSettings() const = 0;
    // The rate password is about to be asked (the window must not take its
    // activation for a new start).
    virtual void ratePasswordAsked() {}

  protected:
    ~LineGridHost() = default;
};

class LineGridEditor {
  public:
    LineGridEditor(BillScreenParts& parts, LineGridHost& host, LineGridTable table);

    // The editors' Enter keys.
    void connectEditors(QObject* context);

    // ---- The grid's steps (BillGridHost's) ----
    // Enter on a cell: past an empty description to the discount, else to
    // the next column or the next line's code.
    void gridEnter();
    // A typed key on a cell.
    void gridTyped(QKeyEvent* key);
    // F3 on a description: the product picked, one of it at its sale rate.
    void searchProduct(QWidget* parent);

    // ---- The commits ----
    // The typed value of the current cell; true when it is taken.
    bool commitCell(int gridCol);
    // The retail code typed on a row: refused, one more of the line above
    // that has it, or the row filled from the code's batch.
    bool EnterRetlCode(int row);
    // The current row filled from a product: its latest retail code, else
    // the masters.
    void FillLineFromPrd(qint32 prdId);
    // Leaving the product list: an empty name removes the line, a name not
    // confirmed with Enter fills it (a new one added without asking its
    // group). False keeps the focus in the list.
    bool productLeft();
    // The focus leaving the product list (seen by the screen's event
    // filter): the name is taken as on leaving it, and a refused name takes
    // the focus back. True when the event was that.
    bool productFocusLeft(QObject* watched, QEvent* event);

    // The grid column of a short-grid column, and the reverse.
    int gridCol(int shortCol) const { return table_.gridColumn(shortCol); }
    int shortCol(int gridCol) const { return table_.shortColumn(gridCol); }
    bool rowHasProduct(int row) const;
    // The line shown in the bar-code strip's labels.
    void showLineLabels(int row);

  private:
    void setCell(int row, int shortCol, const QString& text);
    bool rateCellOpens();
    void showCellText(const QKeyEvent* key, bool numeric);
    void showCellCombo(const QKeyEvent* key);
    void textEntered();
    void taxEntered();
    void productEntered();
    bool commitLineValue(int row, int col);
    bool lineFits(int row, const BillLine& line) const;
    bool commitSalesman(int row);
    bool rateAboveLandingTaken(const BillLine& line, double typed);
    bool addOneToEarlierLine(int row, int earlier);
    bool fillFromCode(int row, const BatchFill& fill, const QString& code, bool stockChecked);
    bool stockAllows(double qty, double stock);
    void fillFromMasters(int row, qint32 prdId);
    qint32 addNamedProduct(const QString& name, bool askGroup);
    void warnRateAboveMrp(int row);
    void closeProductEditor();
    void appendEntryRowAfterProduct();
    void moveRight();
    void moveHomeDown();

    BillScreenParts& parts_;
    LineGridHost& host_;
    LineGridTable table_;
    bool blnEnterDone_ = false;
    bool closingPrd_ = false;
};

}  // namespace sales
