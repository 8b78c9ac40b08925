#pragma once
// The keys of a bill screen's line grid, written once for every bill screen
// (the counter, the return window and the point-of-sale, retail and MRP
// screens): Delete removes the line under the code or name column after
// asking, F3 on the name column searches a product, Enter hands the cell on
// and a typed character opens the cell's editor; a locked bill takes no key.
// Leaving a line of no amount goes back to its rate, and entering a line shows
// it in the bar-code strip. The screen gives the steps through BillGridHost.

class QKeyEvent;
class QObject;

namespace sales {

class BillScreenParts;

// The grid columns the controller reads.
struct BillGridColumns {
    int code = 0;
    int name = 0;
    int prdId = 0;
    int qty = 0;
    int rate = 0;
    int mrp = 0;
    int amount = 0;
    int unit = 0;
};

// How a screen's grid tells its keys apart.
struct BillGridRules {
    BillGridColumns cols;
    // Every key with a text but Enter and Tab is typing (Esc too); otherwise
    // only printable characters and Backspace are.
    bool controlKeysType = false;
    // A command key (Delete, F3, the screen's own) counts as the user's work
    // on the window as a typed key does.
    bool commandsAreWork = false;
};

// What the grid asks of its screen.
class BillGridHost {
  public:
    // A shown bill not under edit: its lines take no key.
    virtual bool gridLocked() const = 0;
    // The line holds a product (Delete acts on it).
    virtual bool gridRowHasProduct(int row) const = 0;
    // Removes grid row `row`; the rows up to lastRow move up.
    virtual void DelGridRow(int row, int lastRow, int lastCol) = 0;
    virtual void gridSearchProduct() = 0;
    virtual void gridEnter() = 0;
    virtual void gridTyped(QKeyEvent* key) = 0;
    // The user worked on the window's lines.
    virtual void gridWorked() = 0;
    // A key of the screen's own (run false: only whether it is one).
    virtual bool gridOwnKey(QKeyEvent* /*key*/, bool /*run*/) { return false; }
    virtual void Fg_EnterCell(int row, int previousRow) = 0;

  protected:
    ~BillGridHost() = default;
};

class BillGridController {
  public:
    BillGridController(BillScreenParts& parts, BillGridHost& host, BillGridRules rules);

    // Entering a cell calls the host's Fg_EnterCell with grid rows.
    void connectGrid(QObject* context);
    // A key on the grid; true when the grid took it.
    bool keyPress(QKeyEvent* key);
    // After asking, removes the current line.
    void deleteLine();
    // A line with a product must have an amount above 0 (told when not).
    bool rowAmountOk(int row);
    // Hides the cell editor; false (the cursor back on the previous line's
    // rate) when the previous line has no amount. The entered line, when it
    // has a name, is shown in the bar-code strip.
    bool enterCell(int row, int previousRow);
    const BillGridColumns& columns() const { return rules_.cols; }

  private:
    bool isTyping(const QKeyEvent* key) const;
    void showInStrip(int row);

    BillScreenParts& parts_;
    BillGridHost& host_;
    BillGridRules rules_;
};

}  // namespace sales
