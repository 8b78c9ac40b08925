// A counter line filled for a product chosen by name: from its latest batch
// or from the masters, the product editor's name look-up, a new name added on
// the spot, and the look-ups the fill rests on.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/product_creation.h"
#include "sales/product_fill.h"
#include "sales/scan_lookup.h"
#include "scan_fixture.h"

namespace {

using namespace counter_testing;
using namespace sales;
using sales::counter::FrmSalCounterTP;

// The tests drive a real counter window: a key on the grid opens the product combo over the name
// cell, Enter or a loss of focus checks the name, and the cells are read back as text. Masters,
// batches, stock and rates are put into the databases before the name is entered, because the fill
// reads them at that moment. Message boxes go to a recorder that needs its answer beforehand. One
// test calls the look-up functions directly, without a window.
class CounterFill : public ScanWindow {
  protected:
    void TearDown() override {
        // The picker is set through a free function and outlives the window, so a stub from one
        // test would answer in the next unless it is emptied here.
        core::SetProductGroupPicker({});
        ScanWindow::TearDown();
    }
    // Types a name into the name column of the line and presses Enter.
    static void name(FrmSalCounterTP& w, int row, const QString& text) {
        w.Fg->setRow(row);
        w.Fg->setCol(colPrdName);
        w.Fg->setFocus();
        // The combo opens only on a key typed in the grid. One character is enough, since
        // setEditText then replaces the whole text; an empty name still needs a key, hence the
        // "x".
        QTest::keyClicks(w.Fg, text.isEmpty() ? QStringLiteral("x") : text.left(1));
        w.cmbPrd->setEditText(text);
        QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    }
    // Writes a bill of one line straight into the year's tables and returns the id of its header.
    // The caller gives only the columns that matter to the test; the header id and the product are
    // added here. actId stays 0 when no party is involved.
    qint32 sale(int docId, const QString& date, qint32 prdId, const QVariantMap& line,
                qint32 actId = 0) {
        // The header goes in first because the line has to carry its id.
        const qint32 spId = RateFixture::insertRow(db::cnYear, "SP", "SPId",
                                                   {{"NewId", newId},
                                                    {"OldId", oldId},
                                                    {"DocId", docId},
                                                    {"DocDate", date},
                                                    {"Act1Id", actId}});
        QVariantMap row = line;
        row.insert("SPId", spId);
        row.insert("PrdId", prdId);
        RateFixture::insertRow(db::cnYear, "SPDet", "SPDetId", row);
        return spId;
    }
};

// Worked through: the later batch gives 100.00, the scheme takes off 10.00, and 12.5 % of the
// remaining 90.00 is 11.25, so the amount is 90.00 + 11.25 = 101.25. Tax is reckoned after the
// discount; on the full rate it would be 12.50.
TEST_F(CounterFill, AFoundNameFillsFromTheLatestBatch) {
    const qint32 shirt = product("SHIRT");
    batch("OLD", shirt, "SHIRT", {.salRate = 90, .date = "2024-04-10"});
    // The two batches differ in rate and date, so a rate of 90.00 in the cell would mean that the
    // older one was taken.
    batch("NEW", shirt, "SHIRT", {.salRate = 100, .mrp = 130, .date = "2024-05-10"});
    stock(shirt, 4);
    scheme(shirt, 10);
    rate(shirt, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 12.5}});
    setOptions({{25, '1'}});
    FrmSalCounterTP& w = open();
    // Spaces around the name and its case do not matter to the look-up, and the cell then shows
    // the name as SHIRT, not as typed.
    name(w, 1, "  shirt ");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cell(w, 1, colRetlCode), "NEW");
    EXPECT_EQ(cell(w, 1, colPrdName), "SHIRT");
    EXPECT_EQ(cell(w, 1, colBalStk), "4.00");
    EXPECT_EQ(cell(w, 1, colRate), "100.00");
    EXPECT_EQ(cell(w, 1, colMRP), "130.00");
    EXPECT_EQ(cell(w, 1, colDiscVal), "10.00");
    EXPECT_EQ(cell(w, 1, colTaxVal), "11.25");
    EXPECT_EQ(cell(w, 1, colAmount), "101.25");
    // Heading, filled line and a new entry line: a successful fill appends the next line itself.
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_TRUE(w.cmbPrd->isHidden());
    EXPECT_EQ(w.lblPrdName->text(), "SHIRT");
}

// Here the rate already holds the tax: of 112.00 at 12 %, 112 * 12 / 112 = 12.00 is tax, and the
// amount stays 112.00 instead of growing to 124.00 or more.
TEST_F(CounterFill, TaxIncludedInTheRate) {
    const qint32 tea = product("TEA");
    batch("TEA1", tea, "TEA", {.salRate = 112, .mrp = 112});
    rate(tea, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 12}});
    setOptions({{25, '3'}});
    FrmSalCounterTP& w = open();
    name(w, 1, "TEA");
    EXPECT_EQ(cell(w, 1, colTaxVal), "12.00");
    EXPECT_EQ(cell(w, 1, colAmount), "112.00");
}

// The batch offers 70, yet neither method uses it: '9' takes the rate master's 90.00 and 'A'
// leaves the rate at zero. The first rate column has to follow the rate in both cases.
TEST_F(CounterFill, ACreditInvoiceTakesTheRateMasterBySalesRateMethod) {
    const qint32 rice = product("RICE");
    batch("RICE1", rice, "RICE", {.salRate = 70});
    rate(rice, "2024-04-01", 0, {{"SalRate", 90}});
    rate(rice, "2024-05-01", 0, {{"SalRate", 95}});
    for (const auto& [method, expected] : {std::pair{'9', "90.00"}, std::pair{'A', "0.00"}}) {
        setOptions({{18, QChar(method)}});
        FrmSalCounterTP& w = open(10);
        // The bill's date lies between the two rate rows, so the one of 1 April counts and the 95
        // of 1 May does not yet. It is set before the name because the fill looks the rate up by
        // date.
        w.DTPDate->setDate(QDate(2024, 4, 15));
        name(w, 1, "RICE");
        EXPECT_EQ(cell(w, 1, colRate), expected) << method;
        EXPECT_EQ(cell(w, 1, colFirstRate), expected) << method;
    }
}

// With neither a batch nor a rate row there is nothing to price the line from. The product is
// still accepted: the name stays as typed, the unit comes from the product master, and the money
// columns show zero. The cursor waits on the line, where a line with a rate would move on.
TEST_F(CounterFill, AProductWithoutSourceKeepsTheCursorOnItsLine) {
    const qint32 glue = product("GLUE");
    RateFixture::insertRow(db::cnMst, "UnitMst", "UnitId",
                           {{"UnitName", "BOX"}, {"UnitSName", "BX"}});
    // The highest unit id is that of the unit inserted just before. The cell later shows its short
    // name, BX.
    db::exec(db::cnMst,
             "UPDATE PrdMst SET PrdUnit1Id = (SELECT max(UnitId) FROM UnitMst) WHERE PrdId = ?",
             {glue});
    FrmSalCounterTP& w = open();
    name(w, 1, "glue");
    EXPECT_EQ(cell(w, 1, colPrdName), "glue");
    EXPECT_EQ(cell(w, 1, colRetlCode), "");
    EXPECT_EQ(cell(w, 1, colUnit), "BX");
    EXPECT_EQ(cell(w, 1, colMRP), "0.00");
    EXPECT_EQ(cell(w, 1, colRate), "0.00");
    EXPECT_EQ(cell(w, 1, colAmount), "0.00");
    EXPECT_EQ(w.Fg->Row(), 1);
}

// The same product is filled twice, before and after a bill line with an MRP exists. The first
// fill can only use the rate master's 60; the second prefers the 99.5 of the bill line.
TEST_F(CounterFill, TheMasterPathTakesTheMRPOfTheLatestPurchase) {
    const qint32 oil = product("OIL");
    rate(oil, "2024-04-01", 0, {{"SalRate", 55}, {"MRP", 60}});
    FrmSalCounterTP& w = open();
    name(w, 1, "OIL");
    EXPECT_EQ(cell(w, 1, colMRP), "60.00");  // the rate master's
    EXPECT_EQ(cell(w, 1, colRate), "55.00");
    EXPECT_EQ(w.Fg->Row(), 2);  // a rate moves to the next line
    sale(134, "2024-05-01", oil, {{"Qty", 1}, {"Rate", 40}, {"MRPRate", 99.5}});
    name(w, 2, "OIL");
    // The MRP from a bill line reaches the cell as stored, "99.5", while the one from the rate
    // master is written with two decimals.
    EXPECT_EQ(cell(w, 2, colMRP), "99.5");
}

TEST_F(CounterFill, ANewNameIsAddedOnceToEveryListAndFilled) {
    FrmSalCounterTP& w = open();
    // Counted before the name is added, this number is also the index an appended entry gets,
    // which the last check relies on.
    const int listed = w.cmbPrd->count();
    // Adding a product asks for its group; the stub answers 0 at once so that no dialog waits for
    // a user.
    core::SetProductGroupPicker([](qint16, const QString&) { return 0; });
    // No leaves the editor open with the name in it and the line without a product, so a second
    // Enter is enough to be asked again.
    boxes.answer(platform::vbNo);
    name(w, 1, "Kite");
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nKite\n\nDo you want to add in master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_TRUE(w.cmbPrd->isVisible());
    EXPECT_EQ(cell(w, 1, colPrdId), "");
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    const QVariant added =
        scalar(db::cnMst, "SELECT PrdId FROM PrdMst WHERE upper(PrdName) = 'KITE'");
    ASSERT_TRUE(added.isValid());
    EXPECT_EQ(cell(w, 1, colPrdId), added.toString());
    EXPECT_EQ(cell(w, 1, colQty), "1.00");
    EXPECT_EQ(w.cmbPrd->count(), listed + 1);
    EXPECT_EQ(w.cmbPrd->findText("Kite"), listed);
}

// A line starts with a quantity of 1, which a balance of 0.5 cannot cover. The name is refused
// before anything is written to the line, and the editor stays open for another one.
TEST_F(CounterFill, StockBelowOneRefusesTheNameInACashBill) {
    const qint32 ghee = product("GHEE");
    stock(ghee, 0.5);
    setOptions({{8, '1'}});
    FrmSalCounterTP& w = open();
    boxes.answer(platform::vbOK);
    name(w, 1, "GHEE");
    EXPECT_EQ(boxes.last().prompt,
              "The quantity you are saling is more than the balance quantity 0.5");
    EXPECT_EQ(cell(w, 1, colPrdId), "");
    EXPECT_TRUE(w.cmbPrd->isVisible());
}

TEST_F(CounterFill, ANameWithAnApostropheIsFoundFromTheList) {
    const qint32 toy = product("KID'S TOY");
    FrmSalCounterTP& w = open();
    w.Fg->setRow(1);
    w.Fg->setCol(colPrdName);
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, "K");
    // The entry is chosen by index instead of typed, so the name reaches the look-up exactly as
    // the list holds it, apostrophe included. No question may follow, since the product exists.
    w.cmbPrd->setCurrentIndex(w.cmbPrd->findText("KID'S TOY"));
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    EXPECT_EQ(cell(w, 1, colPrdId), QString::number(toy));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Emptying the name takes away the product id, name and code, but the amount of 20.00 from the
// first fill remains on the line.
TEST_F(CounterFill, EnterOnAnEmptyNameClearsOnlyTheProduct) {
    const qint32 tea = product("TEA");
    batch("TEA1", tea, "TEA", {.salRate = 20});
    FrmSalCounterTP& w = open();
    name(w, 1, "TEA");
    name(w, 1, "");
    EXPECT_EQ(cell(w, 1, colPrdId), "");
    EXPECT_EQ(cell(w, 1, colPrdName), "");
    EXPECT_EQ(cell(w, 1, colRetlCode), "");
    EXPECT_EQ(cell(w, 1, colAmount), "20.00");
}

// The order of precedence, seen on the look-ups themselves: rows after the asked date are left
// out, then the latest date wins, and among rows of one date the one inserted last.
TEST_F(CounterFill, TheLatestRowsCountWhereSeveralQualify) {
    const qint32 jam = product("JAM");
    rate(jam, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 4}, {"MRP", 50}});
    rate(jam, "2024-04-01", 0, {{"TaxType", 2}, {"TaxRate", 5}, {"MRP", 52}});
    rate(jam, "2024-07-01", 0, {{"TaxType", 3}, {"TaxRate", 6}, {"MRP", 70}});
    const QDate june(2024, 6, 15);
    // On 15 June the July row does not count yet. Two rows of 1 April remain, and the second gives
    // tax type 2 and MRP 52.
    const std::optional<LineTax> tax = FindLineTax(1, jam, june, newId, oldId);
    ASSERT_TRUE(tax);
    EXPECT_EQ(tax->taxType, 2);
    EXPECT_DOUBLE_EQ(GetMRP(june, jam, 0), 52);
    const qint32 party = companies.addAccount(newId, "RAJ", 4);
    // A rate row of the party itself goes before the general one: 48 instead of 52.
    rate(jam, "2024-05-01", party, {{"MRP", 48}});
    EXPECT_DOUBLE_EQ(GetMRP(june, jam, party), 48);

    sale(134, "2024-05-01", jam, {{"TaxType", 1}, {"STRate", 4}});
    sale(134, "2024-05-01", jam, {{"TaxType", 4}, {"STRate", 13}});
    // Inserted last but dated earlier, this line must lose: date comes before order of entry. Of
    // the two lines of 1 May the second, type 4, is the answer.
    sale(134, "2024-04-01", jam, {{"TaxType", 2}, {"STRate", 5}});
    const std::optional<LineTax> bought = FindLineTax(2, jam, june, newId, oldId);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->taxType, 4);

    batch("J1", jam, "JAM", {.salRate = 1, .date = "2024-05-01"});
    // Both batches have the same date, so only the higher id can decide between them.
    const qint32 later = batch("J2", jam, "JAM", {.salRate = 2, .date = "2024-05-01"});
    EXPECT_EQ(LatestBatchOfProduct(jam, newId)->cdId, later);
    batch("J'1", jam, "JAM");
    // A code is found regardless of case and surrounding spaces, and an apostrophe in it does no
    // harm.
    EXPECT_TRUE(FindCodeBatches(" j'1 ", newId).latest);
}

// The party's quotation replaces the batch rate of 10: 8 less 5 % is 8 - 0.40 = 7.60. Rate and
// discount rate appear as stored, without added decimals, while the computed values have two.
TEST_F(CounterFill, AQuotationRateOfThePartyOnACreditInvoice) {
    const qint32 pen = product("PEN");
    batch("PEN1", pen, "PEN", {.salRate = 10});
    const qint32 party = companies.addAccount(newId, "RAJ", 4);
    sale(77, "2024-05-01", pen, {{"Rate", 8}, {"Disc1Rate", 5}}, party);
    setOptions({{18, '6'}});
    FrmSalCounterTP& w = open(10);
    w.cmbAct->setCurrentIndex(w.cmbAct->findData(party));
    // The party must be taken over before the name is entered, since the quotation is looked up
    // for that party.
    w.cmbAct_Validate();
    name(w, 1, "PEN");
    EXPECT_EQ(cell(w, 1, colRate), "8");
    EXPECT_EQ(cell(w, 1, colDiscRate), "5");
    EXPECT_EQ(cell(w, 1, colDiscVal), "0.40");
    EXPECT_EQ(cell(w, 1, colAmount), "7.60");
}

TEST_F(CounterFill, LeavingTheEditorChecksTheName) {
    const qint32 tea = product("TEA");
    batch("TEA1", tea, "TEA", {.salRate = 20});
    FrmSalCounterTP& w = open();
    // Qt delivers focus changes only within the active window, and this test depends on the editor
    // losing focus.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Fg->setRow(1);
    w.Fg->setCol(colPrdName);
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, "t");
    w.cmbPrd->setEditText("tea");
    w.txtRmk->setFocus();  // not confirmed with Enter: leaving fills the line
    EXPECT_EQ(cell(w, 1, colPrdId), QString::number(tea));
    EXPECT_TRUE(w.cmbPrd->isHidden());

    // Second part: an unknown name on the entry line. Answering No must bring the focus back to
    // the editor with the text intact.
    boxes.answer(platform::vbNo);
    w.Fg->setRow(2);
    w.Fg->setCol(colPrdName);
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, "x");
    w.cmbPrd->setEditText("NOSUCH");
    w.txtRmk->setFocus();
    // Pending events are run first, so that a return of focus that was only posted has taken
    // effect when it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_TRUE(w.cmbPrd->hasFocus());
    EXPECT_EQ(w.cmbPrd->currentText(), "NOSUCH");

    // An empty name left on a line that is not the last removes the line.
    w.cmbPrd->setEditText("");
    // The cursor is put on the filled line while the editor is still open, so leaving it empty
    // applies to row 1. That row goes, and of three rows the heading and the entry line remain.
    w.Fg->setRow(1);
    w.txtRmk->setFocus();
    EXPECT_EQ(w.Fg->Rows(), 2);
    EXPECT_EQ(cell(w, 1, colPrdId), "");
}

TEST_F(CounterFill, CancelOverAnUnknownNameAsksNothing) {
    FrmSalCounterTP& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Fg->setRow(1);
    w.Fg->setCol(colPrdName);
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, "n");
    w.cmbPrd->setEditText("NOSUCH");
    // Without the focus in the editor, moving to Cancel would not leave it and the test would
    // prove nothing.
    ASSERT_TRUE(w.cmbPrd->hasFocus());
    // Only the focus moves, no click: leaving towards Cancel closes the editor without a question,
    // whereas leaving the same name for another field asks.
    w.CmdCancel->setFocus();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(w.cmbPrd->isHidden());
}

}  // namespace
