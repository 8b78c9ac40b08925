// Retail codes typed or scanned into the return grid: the length the code
// style asks, unknown and foreign codes, a code scanned again, and a line
// filled with its scheme discount and tax.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "core/product_creation.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "rfs_fixture.h"
#include "sales/return_lines.h"

namespace {

using namespace rfs_testing;
using namespace sales::returns;

// Codes and names go in through key presses, so a test runs the same path as a cashier: the grid
// opens an editor over the cell, Enter commits it, and the line is filled, merged with another or
// refused. The master rows a scan looks up are inserted beforehand. Results are read from the
// grid's cells and from the window's document, which counts the filled lines.
class ReturnScan : public RfsTest {
  protected:
    // The company's option string NewRes1: "0" everywhere but the positions given.
    void setOptions(const QMap<int, QChar>& newRes1) {
        // Positions count from 1, as the - 1 shows, and must lie within 1 to 60. The tests set the
        // options before they open the window.
        QString s(60, QLatin1Char('0'));
        for (auto it = newRes1.cbegin(); it != newRes1.cend(); ++it) s[it.key() - 1] = it.value();
        ASSERT_TRUE(
            db::exec(db::cnSys, "UPDATE NewMst SET NewRes1 = ? WHERE NewId = ?", {s, newId}));
    }
    qint32 product(const QString& name) {
        return RateFixture::insertRow(
            db::cnMst, "PrdMst", "PrdId",
            {{"NewID", newId}, {"PrdName", name}, {"PrdUnit1Id", 1}, {"LocId", 0}});
    }
    // The batch keeps its own copy of the product's name beside the id, so the two can be made to
    // disagree.
    void batch(const QString& code, qint32 prdId, const QString& name, double salRate = 100) {
        RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                               {{"NewId", newId},
                                {"DocId", 134},
                                {"DocDate", "2024-05-01"},
                                {"PrdId", prdId},
                                {"PrdName", name},
                                {"RetlCode", code},
                                {"UnitId", 1},
                                {"UnitName", "PCS"},
                                {"MRPRate", 120},
                                {"SalRate", salRate}});
    }
    // Types the text on the current cell and presses Enter, as a cashier does.
    static void type(FrmRFS& w, const QString& text) {
        w.Fg->setFocus();
        // The first character goes to the grid, which opens the editor with it; the rest must go
        // to the editor, which has the focus by then.
        QTest::keyClicks(w.Fg, text.left(1));
        if (text.size() > 1) QTest::keyClicks(w.txtGrid, text.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }
    static void at(FrmRFS& w, int row) {
        w.Fg->setRow(row);
        w.Fg->setCol(rcRetlCode);
    }
    // Names a product in the list over the description cell and presses Enter.
    static void name(FrmRFS& w, int row, const QString& text) {
        w.Fg->setRow(row);
        w.Fg->setCol(rcPrdName);
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, text.left(1));
        // The first key brings up the list; its text is then set whole, in place of typing the
        // remaining letters.
        w.cmbPrd->setEditText(text);
        QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    }
    int filledLines() const { return window->document().filledLines().size(); }
};

TEST_F(ReturnScan, CodeLengthByStyle) {
    // One code is a character too short (13 for 14) and the other a character too long (8 for 7),
    // so both sides of the length are tried.
    const struct {
        QChar style;
        QString code;
        const char* prompt;
    } cases[] = {{'1', QString(13, 'A'), "Enter 14 digit code."},
                 {'4', QString(8, 'A'), "Enter 7 digit code."}};
    for (const auto& c : cases) {
        // Position 6 of the options holds the code style.
        setOptions({{6, c.style}});
        FrmRFS& w = open(newBill());
        at(w, 1);
        boxes.answer(platform::vbOK);
        type(w, c.code);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(filledLines(), 0);
        // The window goes before the style changes, so the next case starts with one opened under
        // its own options.
        window.reset();
    }
}

TEST_F(ReturnScan, UnknownAndForeignCodesAreRefused) {
    // The batch says "Soap" while the product is called "Soap Renamed"; that mismatch is what gets
    // the code refused as not of this firm.
    batch("SOAP1", product("Soap Renamed"), "Soap");
    FrmRFS& w = open(newBill());
    at(w, 1);
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    // The apostrophe must reach the lookup as part of the code and not end a string in the
    // statement.
    type(w, "NONE'1");
    EXPECT_EQ(boxes.last().prompt, "There is no product with bar code!");
    // The editor stays open after a refusal, so the next code is typed straight into it instead of
    // through type().
    w.txtGrid->clear();
    QTest::keyClicks(w.txtGrid, "SOAP1");
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "This product is not of this firm.");
    EXPECT_EQ(filledLines(), 0);
}

TEST_F(ReturnScan, TheSameCodeTwiceAddsToTheLine) {
    batch("SOAP1", product("Soap"), "Soap");
    FrmRFS& w = open(newBill());
    at(w, 1);
    type(w, "SOAP1");
    at(w, 2);
    // Small letters find the same code. The quantity goes from 1 to 2 and the amount to 2 x 100 =
    // 200.00.
    type(w, "soap1");
    ASSERT_EQ(filledLines(), 1);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcQty), "2");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), "200.00");
    // The heading, the filled line and one empty row: the row of the second scan is left blank for
    // the next code.
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_TRUE(w.Fg->TextMatrix(2, rcRetlCode).isEmpty());
    EXPECT_EQ(w.LblGross->text(), "200.00");
}

TEST_F(ReturnScan, FirstLinesCodeOverTheThirdRemovesIt) {
    for (const char* name : {"Aa", "Bb", "Cc", "Dd"}) batch(name, product(name), name);
    FrmRFS& w = open(newBill());
    for (int row = 1; row <= 4; ++row) {
        at(w, row);
        type(w, QStringList{"Aa", "Bb", "Cc", "Dd"}[row - 1]);
    }
    ASSERT_EQ(filledLines(), 4);
    at(w, 3);
    type(w, "Aa");
    ASSERT_EQ(filledLines(), 3);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcQty), "2");
    EXPECT_EQ(w.Fg->TextMatrix(3, rcRetlCode), "Dd");
    EXPECT_EQ(w.Fg->TextMatrix(3, rcSrNo), "3");
}

TEST_F(ReturnScan, SchemeDiscountAndTaxOfAFreshLine) {
    setOptions({{25, '1'}});
    const qint32 prdId = product("Soap");
    batch("SOAP1", prdId, "Soap");
    RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                           {{"NewId", newId},
                            {"PrdId", prdId},
                            {"RateDate", "2024-04-01"},
                            {"ActId", 0},
                            {"RateType", "1"},
                            {"TaxType", 1},
                            {"TaxRate", 5}});
    const qint32 schmId = RateFixture::insertRow(db::cnSet, "SchmMst", "SchmId",
                                                 {{"NewId", newId},
                                                  {"OldId", oldId},
                                                  {"SchmType", "1"},
                                                  {"SchmSubType", "1"},
                                                  {"SchmStts", "1"},
                                                  {"SchmFrDt", "2024-04-01"},
                                                  {"SchmToDt", "2025-03-31"}});
    RateFixture::insertRow(
        db::cnSet, "SchmDisc", "SchmDiscId",
        {{"SchmId", schmId}, {"PrdType", "3"}, {"TypeId", prdId}, {"DiscRate", 10}});
    FrmRFS& w = open(newBill());
    at(w, 1);
    type(w, "SOAP1");
    // The rate is 100, so 10% gives a discount of 10.00. On a fresh scan the 5% tax is taken on
    // the full 100, which gives 5.00 and an amount of 100 - 10 + 5 = 95.00.
    EXPECT_EQ(w.Fg->TextMatrix(1, rcDiscVal), "10.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxVal), "5.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), "95.00");
    w.Fg->setRow(1);
    w.Fg->setCol(rcQty);
    // The quantity is entered again unchanged, so what differs afterwards comes from the
    // recalculation: the tax is now 5% of the 90 left after the discount, 4.50, and the amount
    // 94.50.
    w.txtGrid->setText("1");
    ASSERT_TRUE(w.CommitGridCell(rcQty));
    EXPECT_EQ(w.Fg->TextMatrix(1, rcTaxVal), "4.50");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), "94.50");
}

TEST_F(ReturnScan, AMissingNameIsAddedOnYes) {
    FrmRFS& w = open(newBill());
    int groupAsked = 0;
    // The picker stands in for the group question and returns 0; counting its calls shows when the
    // question is asked.
    core::SetProductGroupPicker([&groupAsked](qint16, const QString&) {
        ++groupAsked;
        return 0;
    });
    boxes.answer(platform::vbNo);
    name(w, 1, "Kite");
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nKite\n\nDo you want to add in master?");
    // After No the list stays open with the name in it, so the Enter below asks again without
    // retyping.
    EXPECT_TRUE(w.cmbPrd->isVisible());
    EXPECT_EQ(filledLines(), 0);
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    // The picker outlives the window and refers to a local variable of this test, so it must be
    // cleared before the test ends.
    core::SetProductGroupPicker({});
    EXPECT_EQ(groupAsked, 1);
    ASSERT_EQ(filledLines(), 1);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcPrdName), "Kite");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcQty), "1.00");
    // Rate 0: the cursor stays on the row for the rate to be typed.
    EXPECT_EQ(w.Fg->Row(), 1);
}

TEST_F(ReturnScan, AKnownNameFillsFromItsLatestCode) {
    batch("SOAP1", product("Soap"), "Soap", 40);
    FrmRFS& w = open(newBill());
    // The name is matched without regard to capitals, and the line takes its code and its rate of
    // 40 from the batch.
    name(w, 1, "soap");
    ASSERT_EQ(filledLines(), 1);
    EXPECT_EQ(w.Fg->TextMatrix(1, rcRetlCode), "SOAP1");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcRate), "40.00");
    EXPECT_EQ(w.LblGross->text(), "40.00");
    EXPECT_EQ(w.Fg->Rows(), 3);
}

}  // namespace
