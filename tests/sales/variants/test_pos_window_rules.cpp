// What a scanned line takes on each point-of-sale screen and mode: the stock
// checked only for goods going out (fewer kinds on the common window), and
// the common window's lines without rate type or tax.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "pos_fixture.h"
#include "sales/counter/frmPayMode.h"
#include "sales/scan_fixture.h"
#include "support/year_fixture.h"

namespace {

using namespace pos_testing;

class PosWindowRules : public counter_testing::ScanData<PosScreens> {
  protected:
    void TearDown() override {
        sales::counter::frmPayMode::setResponder({});
        ScanData::TearDown();
    }
    QString cell(const PosScreen& w, int lineCol) const {
        return w.Fg->TextMatrix(1, col(w, lineCol));
    }
};

// With negative stock refused and half a unit in stock, a code is refused
// exactly where the screen's kind issues goods.
TEST_F(PosWindowRules, TheStockIsCheckedOnlyWhereTheScreensKindIssuesGoods) {
    setOptions({{8, '1'}});
    const qint32 soap = product("Soap");
    batch("SOAP1", soap, "Soap", {50, 60});
    stock(soap, 0.5);
    const struct {
        bool commonWindow;
        int intDecide;
        bool checked;
    } cases[] = {
        {false, 1, true}, {false, 2, false}, {false, 3, true}, {false, 4, false},
        {false, 6, true}, {false, 8, true},  {false, 9, true}, {true, 1, true},
        {true, 2, false}, {true, 3, true},   {true, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 mode %2").arg(c.commonWindow).arg(c.intDecide).toStdString());
        PosScreen& w = c.commonWindow ? static_cast<PosScreen&>(cw(c.intDecide)) : pos(c.intDecide);
        boxes.clear();
        boxes.answer(platform::vbOK);
        scan(w, "SOAP1");
        EXPECT_EQ(boxes.boxes().size(), c.checked ? 1 : 0);
        EXPECT_EQ(cell(w, sales::colPrdId), c.checked ? "" : QString::number(soap));
        boxes.clear();
    }
}

// The common window has no rate type: a lot of wholesale quantity 5 at 8.00
// beside the rate of 10.00 keeps 10.00 for four scans and takes 8.00 at the
// fifth.
TEST_F(PosWindowRules, TheCommonWindowTakesTheWholesaleRateAtItsQuantity) {
    const qint32 oil = product("Oil");
    batch("OIL1", oil, "Oil", {10, 12, 8, 5});
    FrmSalCW& w = cw();
    QStringList rates;
    for (int i = 0; i < 5; ++i) {
        scan(w, "OIL1");
        rates << cell(w, sales::colRate);
    }
    EXPECT_EQ(rates, (QStringList{"10.00", "10.00", "10.00", "10.00", "8.00"}));
    EXPECT_EQ(cell(w, sales::colAmount), "40.00");
}

// A product taxed at 5 % by its general rate: the POS line adds the tax, the
// common window's line has none.
TEST_F(PosWindowRules, OnlyThePosScreenTaxesALine) {
    setOptions({{25, '1'}});
    const qint32 oil = product("Oil");
    batch("OIL1", oil, "Oil", {100, 120});
    rate(oil, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 5}});
    FrmVXPOS& p = pos();
    scan(p, "OIL1");
    EXPECT_EQ(cell(p, sales::colTaxVal), "5.00");
    EXPECT_EQ(cell(p, sales::colAmount), "105.00");
    FrmSalCW& c = cw();
    scan(c, "OIL1");
    EXPECT_EQ(col(c, sales::colTaxVal), -1);
    EXPECT_EQ(cell(c, sales::colAmount), "100.00");
    EXPECT_EQ(c.LblGross->text(), "100.00");
}

// A taxed line saved from each screen: the common window writes no tax.
TEST_F(PosWindowRules, EachScreenSavesTheLineOfItsColumns) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    setOptions({{25, '1'}});
    const qint32 oil = product("Oil");
    batch("OIL1", oil, "Oil", {100, 120});
    rate(oil, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 5}});
    sales::counter::frmPayMode::setResponder(
        [](sales::counter::frmPayMode& d) { d.cmdSave->click(); });
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        scan(w, "OIL1");
        w.CmdSave->click();
        EXPECT_EQ(scalar(db::cnYear,
                         "SELECT PrdId || '/' || Qty || '/' || Rate || '/' || MRPRate || '/' || "
                         "RetlCode || '/' || TaxType || '/' || STRate || '/' || STVal FROM SPDet "
                         "WHERE SPId = (SELECT max(SPId) FROM SP)")
                      .toString(),
                  QStringLiteral("%1/1.0/100.0/120.0/OIL1/%2")
                      .arg(oil)
                      .arg(commonWindow ? "0/0.0/0.0" : "1/5.0/5.0"));
        EXPECT_EQ(
            scalar(db::cnYear, "SELECT PayCash FROM SP WHERE SPId = (SELECT max(SPId) FROM SP)")
                .toDouble(),
            commonWindow ? 100 : 105);
    }
}

}  // namespace
