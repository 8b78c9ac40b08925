// Codes and names entered on the point-of-sale screens through the line
// editing they share with the return window: a code of the wrong length or
// of no product refused, a code scanned again adding one to its line, and a
// product named in the list filling its line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>

#include "platform/ui/grid_cell_editor.h"
#include "pos_fixture.h"
#include "sales/scan_fixture.h"

namespace {

using namespace pos_testing;

class PosEntry : public counter_testing::ScanData<PosScreens> {
  protected:
    void SetUp() override {
        ScanData::SetUp();
        soap = product("Soap");
        batch("SOAP1", soap, "Soap", {50, 60});
    }
    void codeStyle(QChar style) { setOptions({{6, style}}); }
    static int col(const PosScreen& w, int lineCol) {
        return sales::variants::PosGridColumn(w.window(), lineCol);
    }
    // A code typed on the row's code cell and Enter, as a scanner does.
    static void scan(PosScreen& w, int row, const QString& code) {
        w.Fg->setRow(row);
        w.Fg->setCol(col(w, sales::colRetlCode));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, code.left(1));
        QTest::keyClicks(w.txtGrid, code.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }
    QString cell(const PosScreen& w, int row, int lineCol) const {
        return w.Fg->TextMatrix(row, col(w, lineCol));
    }

    qint32 soap = 0;
};

// Three scans of one code make one line of quantity 3; the last row stays
// empty for the next code.
TEST_F(PosEntry, ACodeScannedAgainAddsOneToItsLine) {
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        for (int i = 0; i < 3; ++i) scan(w, w.Fg->Rows() - 1, "SOAP1");
        EXPECT_TRUE(boxes.boxes().isEmpty());
        ASSERT_EQ(w.Fg->Rows(), 3);
        EXPECT_EQ(cell(w, 1, sales::colPrdId), QString::number(soap));
        EXPECT_EQ(cell(w, 1, sales::colQty), "3");
        EXPECT_EQ(cell(w, 1, sales::colRate), "50.00");
        EXPECT_EQ(cell(w, 1, sales::colAmount), "150.00");
        EXPECT_EQ(cell(w, 2, sales::colPrdId), "");
        EXPECT_EQ(w.LblGross->text(), "150.00");
    }
}

TEST_F(PosEntry, CodesOfTheWrongLengthOrOfNoProductAreRefused) {
    codeStyle('1');
    FrmVXPOS& w = pos();
    boxes.answer(platform::vbOK);
    scan(w, 1, QString(13, QLatin1Char('7')));
    EXPECT_EQ(boxes.last().prompt, "Enter 14 digit code.");
    EXPECT_EQ(cell(w, 1, sales::colPrdId), "");
    codeStyle('0');
    FrmSalCW& c = cw();
    boxes.answer(platform::vbOK);
    scan(c, 1, "NOSUCH");
    EXPECT_EQ(boxes.last().prompt, "There is no product with bar code!");
    EXPECT_EQ(cell(c, 1, sales::colPrdId), "");
}

// A product named in the list fills its line from its latest code.
TEST_F(PosEntry, AProductNamedFillsItsLine) {
    FrmVXPOS& w = pos();
    w.Fg->setRow(1);
    w.FillLineFromPrd(soap);
    EXPECT_EQ(cell(w, 1, sales::colRetlCode), "SOAP1");
    EXPECT_EQ(cell(w, 1, sales::colAmount), "50.00");
    EXPECT_EQ(w.Fg->Rows(), 3);
}

// Goods going out are checked against the stock by the company's option;
// a return takes goods in and checks nothing.
TEST_F(PosEntry, ACodeGoingOutIsCheckedAgainstTheStock) {
    const QString shortText = "The quantity you are saling is more than the balance quantity 0.5";
    setOptions({{8, '1'}});
    stock(soap, 0.5);
    FrmVXPOS& w = pos(1);
    boxes.answer(platform::vbOK);
    scan(w, 1, "SOAP1");
    EXPECT_EQ(boxes.last().prompt, shortText);
    EXPECT_EQ(boxes.last().title, "Saling quantity is more than stock");
    EXPECT_EQ(cell(w, 1, sales::colPrdId), "");
    boxes.clear();
    FrmVXPOS& returns = pos(2);
    scan(returns, 1, "SOAP1");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cell(returns, 1, sales::colPrdId), QString::number(soap));
    stock(soap, 0.5);
    FrmVXPOS& more = pos(1);
    scan(more, 1, "SOAP1");
    EXPECT_EQ(cell(more, 1, sales::colPrdId), QString::number(soap));
    setOptions({{8, '2'}});
    FrmVXPOS& asks = pos(1);
    boxes.answer(platform::vbNo);
    scan(asks, 1, "SOAP1");
    scan(asks, 2, "SOAP1");
    EXPECT_EQ(boxes.last().prompt,
              "The quantity you are saling is more than the balance quantity 1\r\rDo you want "
              "to issue.");
    EXPECT_EQ(cell(asks, 1, sales::colQty), "1.00");  // the second not issued
}

// A lot of wholesale quantity 5 at 8.00 beside the rate of 10.00: one more
// of a line takes its rate by the bill's rate type.
TEST_F(PosEntry, TheRateTypeDecidesTheRateOfTheWholesaleLot) {
    const qint32 oil = product("Oil");
    batch("OIL1", oil, "Oil", {10, 12, 8, 5});
    const struct {
        const char* type;
        QStringList rates;  // after each of five scans
    } cases[] = {
        {"1", {"10.00", "10.00", "10.00", "10.00", "8.00"}},
        {"3", {"10.00", "10.00", "10.00", "10.00", "10.00"}},
        {"2", {"8.00", "8.00", "8.00", "8.00", "8.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FrmVXPOS& w = pos();
        w.cmbRateType->setCurrentIndex(w.cmbRateType->findText(c.type));
        QStringList rates;
        for (int i = 0; i < 5; ++i) {
            scan(w, w.Fg->Rows() - 1, "OIL1");
            rates << cell(w, 1, sales::colRate);
        }
        EXPECT_EQ(rates, c.rates);
        EXPECT_EQ(cell(w, 1, sales::colQty), "5");
    }
}

// A lot without a wholesale quantity takes its wholesale rate (the lower of
// its two rates) from the second scan on, on both screens; a lot without a
// wholesale rate keeps its rate.
TEST_F(PosEntry, ALotWithoutAWholesaleQuantityTakesItsWholesaleRateAtTheSecondScan) {
    const qint32 oil = product("Oil");
    batch("OIL8", oil, "Oil", {10, 12, 8, 0});
    batch("OIL0", oil, "Oil", {10, 12, 0, 0});
    const struct {
        bool commonWindow;
        const char* code;
        QStringList rates;  // after each of three scans
    } cases[] = {
        {false, "OIL8", {"10.00", "8.00", "8.00"}},
        {true, "OIL8", {"10.00", "8.00", "8.00"}},
        {false, "OIL0", {"10.00", "10.00", "10.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.commonWindow ? " common window" : " POS"));
        PosScreen& w = c.commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        QStringList rates;
        for (int i = 0; i < 3; ++i) {
            scan(w, w.Fg->Rows() - 1, c.code);
            rates << cell(w, 1, sales::colRate);
        }
        EXPECT_EQ(rates, c.rates);
        EXPECT_EQ(cell(w, 1, sales::colQty), "3");
    }
}

// A code whose product was renamed since is refused on the POS screen and
// taken on the common window.
TEST_F(PosEntry, ARenamedProductsCodeIsTakenOnlyOnTheCommonWindow) {
    batch("OLD1", soap, "Old Soap");
    FrmVXPOS& w = pos();
    boxes.answer(platform::vbOK);
    scan(w, 1, "OLD1");
    EXPECT_EQ(boxes.last().prompt, "This product is not of this firm.");
    EXPECT_EQ(cell(w, 1, sales::colPrdId), "");
    FrmSalCW& c = cw();
    scan(c, 1, "OLD1");
    EXPECT_EQ(cell(c, 1, sales::colPrdId), QString::number(soap));
}

// A value typed into a cell of a line and Enter: the line recomputed by its
// column's rule.
TEST_F(PosEntry, ATypedValueRecomputesItsLine) {
    const struct {
        int taxSys;
        QString qty, rate, taxRate;  // the line before
        int lineCol;
        QString typed;
        QList<QPair<int, QString>> after;
    } cases[] = {
        {0,
         "4",
         "50.00",
         "",
         sales::colAmount,
         "250",
         {{sales::colRate, "62.50"},
          {sales::colDiscRate, "0"},
          {sales::colDiscVal, "0"},
          {sales::colAmount, "250.00"}}},
        {0,
         "4",
         "50.00",
         "",
         sales::colDiscVal,
         "10",
         {{sales::colDiscRate, "5.00"}, {sales::colAmount, "190.00"}}},
        {3,
         "2",
         "50.00",
         "18",
         sales::colRate,
         "59",
         {{sales::colTaxVal, "18.00"}, {sales::colAmount, "118.00"}}},
        {1,
         "2",
         "50.00",
         "18",
         sales::colRate,
         "59",
         {{sales::colTaxVal, "21.24"}, {sales::colAmount, "139.24"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::number(c.taxSys) + " " + c.typed).toStdString());
        setOptions({{25, QChar('0' + c.taxSys)}});
        FrmVXPOS& w = pos();
        scan(w, 1, "SOAP1");
        for (const auto& [lineCol, text] :
             QList<QPair<int, QString>>{{sales::colQty, c.qty},
                                        {sales::colRate, c.rate},
                                        {sales::colTaxRate, c.taxRate},
                                        {sales::colTaxType, c.taxRate.isEmpty() ? "" : "1"},
                                        {sales::colLandRate, "0"}})
            w.Fg->setTextMatrix(1, col(w, lineCol), text);
        w.Fg->setRow(1);
        w.Fg->setCol(col(w, c.lineCol));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, c.typed.left(1));
        QTest::keyClicks(w.txtGrid, c.typed.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
        for (const auto& [lineCol, text] : c.after) EXPECT_EQ(cell(w, 1, lineCol), text) << lineCol;
    }
}

// Below the purchase rate the POS screen asks; the common window refuses.
TEST_F(PosEntry, ARateBelowThePurchaseRateIsAskedOrRefused) {
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        scan(w, 1, "SOAP1");
        w.Fg->setTextMatrix(1, col(w, sales::colLandRate), "45");
        boxes.clear();
        boxes.answer(commonWindow ? platform::vbOK : platform::vbYes);
        w.Fg->setRow(1);
        w.Fg->setCol(col(w, sales::colRate));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, "4");
        QTest::keyClicks(w.txtGrid, "0");
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(
            boxes.last().prompt.startsWith("Your purchase rate is 45.00 and you are selling "
                                           "less than it!"));
        EXPECT_EQ(boxes.last().title, "Control message");
        EXPECT_EQ(cell(w, 1, sales::colRate), commonWindow ? "50.00" : "40.00");
    }
}

// A bill's line takes its tax on the value after the scheme discount, also
// when a scan adds one to it.
TEST_F(PosEntry, TheTaxIsOnTheValueAfterTheDiscount) {
    setOptions({{25, '1'}});
    const qint32 oil = product("Oil");
    batch("OIL1", oil, "Oil", {100, 120});
    rate(oil, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 5}});
    scheme(oil, 5);
    FrmVXPOS& w = pos();
    scan(w, 1, "OIL1");
    EXPECT_EQ(cell(w, 1, sales::colDiscVal), "5.00");
    EXPECT_EQ(cell(w, 1, sales::colTaxVal), "4.75");
    EXPECT_EQ(cell(w, 1, sales::colAmount), "99.75");
    scan(w, 2, "OIL1");
    EXPECT_EQ(cell(w, 1, sales::colTaxVal), "9.50");
    EXPECT_EQ(cell(w, 1, sales::colAmount), "199.50");
}

// A name confirmed with Enter is checked against the stock; one left with
// Tab is taken as it is.
TEST_F(PosEntry, ANameConfirmedWithEnterIsStockChecked) {
    setOptions({{8, '1'}});
    FrmVXPOS& w = pos();
    const auto name = [&w](int row) {
        w.Fg->setRow(row);
        w.Fg->setCol(col(w, sales::colPrdName));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, "S");
        w.cmbPrd->setEditText("Soap");
    };
    name(1);
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    EXPECT_EQ(boxes.last().title, "Saling quantity is more than stock");
    EXPECT_EQ(cell(w, 1, sales::colPrdId), "");
    boxes.clear();
    name(1);
    w.cmbPrd->hidePopup();
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.cmbPrd, &tab);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(cell(w, 1, sales::colPrdId), QString::number(soap));
}

// Delete on a line's code asks first; the lines below move up and the
// totals follow.
TEST_F(PosEntry, DeleteRemovesALineAfterAsking) {
    const qint32 oil = product("Oil");
    batch("OIL1", oil, "Oil", {30, 40});
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        scan(w, 1, "SOAP1");
        scan(w, 2, "OIL1");
        w.Fg->setRow(1);
        w.Fg->setCol(col(w, sales::colRetlCode));
        w.Fg->setFocus();
        boxes.clear();
        boxes.answer(platform::vbYes);
        QTest::keyClick(w.Fg, Qt::Key_Delete);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
        EXPECT_EQ(w.Fg->Rows(), 3);
        EXPECT_EQ(cell(w, 1, sales::colPrdId), QString::number(oil));
        EXPECT_EQ(w.LblGross->text(), "30.00");
    }
}

}  // namespace
