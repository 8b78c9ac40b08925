// Codes scanned or typed into the counter window's code column: a line
// filled from the code's batch, one more of an earlier line, the refusals,
// and keys arriving at scanner speed.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>

#include "masters/products/search/frmCodeSel.h"
#include "scan_fixture.h"

namespace {

using namespace counter_testing;
using namespace sales;
using products::search::frmCodeSel;
using sales::counter::FrmSalCounterTP;

// Types codes into a counter window over a small database and compares grid cells, labels and
// message boxes with what the code's batch should give. SetUp lays down one product: a batch at
// 100 with an MRP of 120 and a wholesale rate of 80 from 3 on, 10 in stock, tax at 12.5 % and a
// scheme of 10 %. Tests that need other batches add them before scanning. Options are written
// before the window that is to follow them is opened. Box answers and the chooser's responder are
// set before the typing, because both come up while the code is being taken.
class CounterScan : public ScanWindow {
  protected:
    void SetUp() override {
        ScanWindow::SetUp();
        soap = product("SOAP");
        batch("SOAP1", soap, "SOAP", {.salRate = 100, .mrp = 120, .wsRate = 80, .wsQty = 3});
        stock(soap, 10);
        rate(soap, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 12.5}});
        scheme(soap, 10);
    }
    void TearDown() override {
        // The responder is set through a static function, so one left in place would answer the
        // chooser in the tests that follow.
        frmCodeSel::setResponder({});
        ScanWindow::TearDown();
    }
    qint32 soap = 0;
};

TEST_F(CounterScan, ACodeFillsItsLineAndOpensTheNext) {
    setOptions({{25, '1'}}, {{36, '0'}});
    FrmSalCounterTP& w = open();
    w.Fg->setColWidth(colCommCode, 0);
    typeAt(w, 1, colRetlCode, "soap1");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Entry col - 1 belongs to column col. The money runs from the rate: 10 % of 100.00 is 10.00
    // off, 12.5 % of the remaining 90.00 is 11.25 tax, and 90.00 + 11.25 gives the 101.25 checked
    // as the amount.
    const QStringList expected = {"soap1",  "SOAP",   "10.00", "",      "1.00", "",      "PCS",
                                  "120.00", "100.00", "10.00", "10.00", "VAT",  "12.50", "11.25"};
    for (int col = 1; col <= colTaxVal; ++col) EXPECT_EQ(cell(w, 1, col), expected[col - 1]) << col;
    EXPECT_EQ(cell(w, 1, colAmount), "101.25");
    EXPECT_EQ(cell(w, 1, colPrdId), QString::number(soap));
    EXPECT_EQ(cell(w, 1, colWSRate), "80");
    EXPECT_EQ(cell(w, 1, colFirstRate), "100.00");
    EXPECT_EQ(cell(w, 1, colTaxType), "1");
    // Three rows are the heading, the filled line and the empty line waiting for the next code.
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(cell(w, 2, colSrNo), "2");
    EXPECT_EQ(w.Fg->Row(), 2);  // the next line's code
    EXPECT_EQ(w.Fg->Col(), colRetlCode);
    EXPECT_EQ(w.txtBarCode->text(), "soap1");
    EXPECT_EQ(w.lblRate->text(), "100.00");
    EXPECT_EQ(w.LblGross->text(), "101.25");
    EXPECT_TRUE(w.txtGrid->isHidden());
}

TEST_F(CounterScan, ARepeatedCodeAddsOneUnlessEveryScanMakesALine) {
    FrmSalCounterTP& w = open();
    for (int i = 0; i < 3; ++i)
        typeAt(w, w.Fg->Rows() - 1, colRetlCode, i == 1 ? " Soap1 " : "SOAP1");
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(cell(w, 1, colQty), "3");
    EXPECT_EQ(cell(w, 1, colRate), "80.00");  // the wholesale rate from 3 on
    EXPECT_EQ(cell(w, 2, colRetlCode), "");
    EXPECT_EQ(w.lblPrdQty->text(), "3");

    setOptions({}, {{35, '1'}});
    FrmSalCounterTP& again = open();
    typeAt(again, 1, colRetlCode, "SOAP1");
    typeAt(again, 2, colRetlCode, "SOAP1");
    // Two scans of one code now make two lines of 1.00, which with the heading and the empty line
    // come to four rows.
    EXPECT_EQ(again.Fg->Rows(), 4);
    EXPECT_EQ(cell(again, 2, colQty), "1.00");
}

TEST_F(CounterScan, TheRefusalsKeepTheCodeInTheEditor) {
    const qint32 shirt = product("SHIRT");
    // Two batches under one code make the window ask which is meant; closing that chooser is the
    // "not selected" refusal below.
    batch("TWO", shirt, "SHIRT", {.date = "2024-05-01"});
    batch("TWO", shirt, "SHIRT", {.salRate = 90, .date = "2024-06-01"});
    // The batch carries the name SHIRT OLD while its product is SHIRT, and this mismatch is what
    // brings the "not of this firm" refusal.
    batch("OLDNAME", shirt, "SHIRT OLD");
    struct Case {
        QString newRes1;  // code style in position 6
        QString code;
        QString prompt, title;
    } cases[] = {
        {"1", "1234567890123", "Enter 14 digit code.", "Validation Message"},
        {"4", "123456", "Enter 7 digit code.", "Validation Message"},
        {"0", "NOSUCH", "There is no product with bar code!", "Validation message"},
        {"0", "TWO", "You have not selected the code", "Information Message"},
        {"0", "OLDNAME", "This product is not of this firm.", "Product not found"},
    };
    frmCodeSel::setResponder([](frmCodeSel& d) { d.cmdClose->click(); });
    for (const Case& c : cases) {
        setOptions({{6, c.newRes1[0]}});
        FrmSalCounterTP& w = open();
        // Emptied for each case, so that last() can't return the box of the case before.
        boxes.clear();
        boxes.answer(platform::vbOK);
        typeAt(w, 1, colRetlCode, c.code);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_TRUE(w.txtGrid->isVisible()) << c.code.toStdString();
        EXPECT_EQ(w.txtGrid->text(), c.code);
        // A refused code leaves no product on the line, so it can't count as a filled one.
        EXPECT_EQ(cell(w, 1, colPrdId), "");
    }
}

TEST_F(CounterScan, SeveralBatchesAreChosenOrTheLatestTaken) {
    const qint32 shirt = product("SHIRT");
    batch("TWO", shirt, "SHIRT", {.salRate = 95, .date = "2024-05-01"});
    // Added later but dated earlier than the batch at 95, so the order of adding and the order of
    // dates give different answers when the latest is taken below.
    const qint32 chosen = batch("TWO", shirt, "SHIRT", {.salRate = 90, .date = "2024-04-15"});
    frmCodeSel::setResponder([](frmCodeSel& d) {
        // Index 1 is the second entry, so the test can't pass by the window simply taking the
        // first.
        d.lvwCode->setCurrentItem(d.lvwCode->topLevelItem(1));
        d.cmdSelect->click();
    });
    FrmSalCounterTP& w = open();
    typeAt(w, 1, colRetlCode, "TWO");
    EXPECT_EQ(w.tmpSPDetId, chosen);
    EXPECT_EQ(cell(w, 1, colRate), "90.00");

    setOptions({}, {{29, '1'}});
    // Fails the test if the chooser opens at all.
    frmCodeSel::setResponder([](frmCodeSel&) { ADD_FAILURE() << "no choice is asked"; });
    FrmSalCounterTP& hidden = open();
    typeAt(hidden, 1, colRetlCode, "TWO");
    EXPECT_EQ(cell(hidden, 1, colRate), "95.00");  // the latest batch
}

TEST_F(CounterScan, StockIsCheckedInACashBillButNotInAReturn) {
    const qint32 empty = product("EMPTY");
    // No stock is entered for this product, so its balance is 0 and a sale of 1 is already too
    // many.
    batch("EMPTY1", empty, "EMPTY");
    setOptions({{8, '1'}});
    FrmSalCounterTP& w = open();
    boxes.answer(platform::vbOK);
    typeAt(w, 1, colRetlCode, "EMPTY1");
    EXPECT_EQ(boxes.last().prompt,
              "The quantity you are saling is more than the balance quantity 0");
    EXPECT_EQ(boxes.last().title, "Saling quantity is more than stock");
    EXPECT_EQ(cell(w, 1, colRetlCode), "EMPTY1");
    // Name, unit and balance are filled in before the stock check refuses the line; the quantity
    // stays empty and the editor stays open on the code.
    EXPECT_EQ(cell(w, 1, colPrdName), "EMPTY");
    EXPECT_EQ(cell(w, 1, colUnit), "PCS");
    EXPECT_EQ(cell(w, 1, colBalStk), "0.00");
    EXPECT_EQ(cell(w, 1, colQty), "");
    EXPECT_TRUE(w.txtGrid->isVisible());

    FrmSalCounterTP& sellBack = open(2);
    typeAt(sellBack, 1, colRetlCode, "EMPTY1");
    EXPECT_EQ(cell(sellBack, 1, colQty), "1.00");
    // The one box is still that of the cash bill; the return added none under the same option.
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(CounterScan, ARateAboveTheMRPWarnsAndTheEmptyCodeRemovesAMiddleLine) {
    const qint32 cheap = product("CHEAP");
    batch("CHEAP1", cheap, "CHEAP", {.salRate = 50, .mrp = 0});
    FrmSalCounterTP& w = open();
    boxes.answer(platform::vbOK);
    typeAt(w, 1, colRetlCode, "CHEAP1");
    EXPECT_EQ(boxes.last().prompt, "Selling rate is more than MRP...!");
    EXPECT_EQ(boxes.last().title, "Selling rate is more than MRP");
    typeAt(w, 2, colRetlCode, "SOAP1");
    EXPECT_EQ(w.Fg->Rows(), 4);
    typeAt(w, 1, colRetlCode, "");
    EXPECT_EQ(w.Fg->Rows(), 3);
    // The line below moves up into the gap, and the serial numbers are set again, so the empty
    // line is now number 2.
    EXPECT_EQ(cell(w, 1, colPrdName), "SOAP");
    EXPECT_EQ(cell(w, 2, colSrNo), "2");

    // With the MRP column at zero width the same code brings no warning.
    w.Fg->setColWidth(colMRP, 0);
    boxes.clear();
    typeAt(w, 2, colRetlCode, "CHEAP1");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A scanner sends each code and its Enter within a few milliseconds: all the
// keys wait in the queue at once and each reaches the control that has the
// focus when it is handled.
TEST_F(CounterScan, KeysAtScannerSpeedFillOneLineEachInOrder) {
    const qint32 tea = product("TEA");
    batch("TEA22", tea, "TEA", {.salRate = 40, .mrp = 45});
    setOptions({}, {{35, '1'}, {36, '0'}});
    FrmSalCounterTP& w = open();
    w.Fg->setColWidth(colCommCode, 0);
    w.activateWindow();
    // Keys posted to the window reach a focused control only while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Fg->setRow(1);
    w.Fg->setCol(colRetlCode);
    w.Fg->setFocus();
    const QStringList codes = {"SOAP1", "TEA22", "SOAP1", "TEA22"};
    QWindow* window = w.windowHandle();
    for (const QString& code : codes) {
        for (QChar c : code) {
            // Works for digits and capital letters only: '2' gives Key_0 + 2 and 'T' gives Key_A +
            // 19.
            const int key =
                c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.unicode() - 'A');
            // Posted to the window and not to a widget, so that Qt picks the receiver when the key
            // is handled. The queue owns the event and deletes it.
            QCoreApplication::postEvent(
                window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(
                window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
        }
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Heading, four lines and the empty one; an assertion, because the loop below reads those
    // rows.
    ASSERT_EQ(w.Fg->Rows(), 6);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(cell(w, row, colRetlCode), codes[row - 1]) << row;
        EXPECT_EQ(cell(w, row, colQty), "1.00") << row;
    }
    EXPECT_EQ(w.Fg->Row(), 5);
}

}  // namespace
