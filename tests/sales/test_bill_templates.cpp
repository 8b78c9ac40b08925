// The layouts of the counter bill templates: a saved bill printed through
// each chosen template shows what the print hands that template (the goods
// returned, the amount tendered and the change, the customer's address, the
// tax of each line, the returned goods) and nothing it does not hand it.

#include <gtest/gtest.h>

#include <ostream>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "print_fixture.h"

namespace {

namespace db = platform::db;
using counter_testing::CounterPrintTest;
using sales::counter::FrmSalCounterTP;

// The company prints the kind's chosen template (separate formats) to the
// printer; the watcher keeps it from any printer.
QString templatePrintOptions() {
    QString text(50, '0');
    text[35 - 1] = '1';
    text[47 - 1] = '1';
    return text;
}

struct Layout {
    const char* name;
    QStringList shows;
    QStringList hides;
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.name;
}

class BillTemplateLayout : public CounterPrintTest, public testing::WithParamInterface<Layout> {
  protected:
    void SetUp() override {
        CounterPrintTest::SetUp();
        openCompany(templatePrintOptions(), QString());
        addProduct(501, "Soap");
        addProduct(502, "Comb");
        addTaxRate(501, QDate(2024, 4, 1), 1, 12);
        ASSERT_TRUE(
            db::exec(db::cnMst, "INSERT INTO CityMst (CityId, CityName) VALUES (4, 'Pune')"));
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "INSERT INTO CNTMst (CNTId, NewId, FName, LName) VALUES (21, ?, "
                             "'Asha', 'Kulkarni')",
                             {newId}));
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "INSERT INTO CNTAdd (CNTAddId, CNTId, Add1, Add2, CityId, PhoneO1, "
                             "PhoneO2, Mobile1) VALUES (1, 21, 'Lane 1', 'Camp', 4, '111', '222', "
                             "'98220')"));
        returned = addBill(142, "R", 3, QDate(2024, 6, 15));
        addLine(returned, 1, 502, 1, 30);
        spId = addBill(135, "A", 7, QDate(2024, 6, 15), 50);
        addLine(spId, 1, 501, 2, 25);
        ASSERT_TRUE(db::exec(db::cnSec,
                             "INSERT INTO UserMst (UserId, NewID, UserName) VALUES (3, ?, 'Meena')",
                             {newId}));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "UPDATE SP SET CNTId = 21, LinkId = ?, ReturnAmt = 30, UserId = 3 "
                             "WHERE SPId = ?",
                             {returned, spId}));
    }

    // Prints the saved bill through the template as the cashier left the
    // window: tendered 100, change 20, a return of 30 taken with the bill.
    QString printThrough(const char* name) {
        setPrnFrmt(135, 1, name);
        FrmSalCounterTP& w = open(1);
        w.DispDoc(spId);
        w.txtAmtRec->setText("100");
        w.txtChange->setText("20");
        w.labReturn->setText("30.00");
        w.CmdPrint->click();
        if (reports.size() != 1) return QStringLiteral("(%1 reports)").arg(reports.size());
        EXPECT_TRUE(reports[0].error.ok())
            << name << ": " << reports[0].error.description.toStdString();
        return reports[0].rendered.html;
    }

    qint32 spId = 0;
    qint32 returned = 0;
};

TEST_P(BillTemplateLayout, ShowsWhatItsPrintHandsIt) {
    const Layout& layout = GetParam();
    const QString html = printThrough(layout.name);
    EXPECT_TRUE(html.contains("Soap")) << html.toStdString();
    for (const QString& text : layout.shows)
        EXPECT_TRUE(html.contains(text)) << layout.name << " lacks " << text.toStdString();
    for (const QString& text : layout.hides)
        EXPECT_FALSE(html.contains(text)) << layout.name << " shows " << text.toStdString();
}

const QString kAddress = "Lane 1 Camp<br/>Pune<br/>Phone: 111 222 &nbsp; Mobile: 98220";

INSTANTIATE_TEST_SUITE_P(
    Counter, BillTemplateLayout,
    testing::Values(
        // The return amount saved with the bill, the amount tendered and the change.
        Layout{"RPTDCRETL.RPT",
               {"Goods returned: 30.00 &nbsp; Tendered: 100.00 &nbsp; Change: 20.00"},
               {"Lane 1", "Comb"}},
        Layout{"RptSlRtl3In-1.rpt",
               {"Goods returned: 30.00 &nbsp; Tendered: 100.00 &nbsp; Change: 20.00",
                "Billed by: Meena"},
               {"Lane 1"}},
        // The challan: its return formula, and no more.
        Layout{"RptDCBill.rpt", {"Goods returned: 0<"}, {"Tendered", "Billed by"}},
        // The customer's address.
        Layout{"RptSalRetl9.rpt", {kAddress, "Goods returned: 0<"}, {"Tendered", "Asha"}},
        Layout{"RptSalRetl3.rpt", {kAddress, "Asha Kulkarni"}, {"Tendered"}},
        // The return the window shows, and the goods returned in the subreport.
        Layout{"RptSalRetl5.rpt",
               {"Goods returned: 30.00<", "Return goods (No. R3)", "Comb"},
               {"Tendered", "Lane 1"}},
        // Each line's tax at its product's rate, and their total.
        Layout{"RptSalRetlWTax.rpt",
               {"Tax Invoice", "<th>Tax</th>", "<td align=\"right\">6.00</td>", "Tax: 6.00"},
               {"Tendered", "Lane 1"}},
        // No return formula: no return shown.
        Layout{"RptSalesQYT.rpt", {"Net Amount"}, {"Goods returned", "Tendered"}},
        // The bill: no return on it.
        Layout{"RptSalRetl.rpt", {"Goods returned: 0<"}, {"Tendered", "Lane 1", "Comb", "Tax:"}},
        // Printed by the counter, its returned goods are the bill's own return
        // only (a subreport row of the bill's Soap would follow its quantity
        // with the rate).
        Layout{"RptSalRetl2.rpt",
               {"Asha Kulkarni", "(No. R3)", "Comb"},
               {"Tendered", "<td>Soap</td><td align=\"right\">2.00</td><td align=\"right\">"}},
        Layout{"rptSalRetlCr.rpt", {"(Credit)", "Paid in cash: 50.00", "Asha Kulkarni"}, {}},
        Layout{"RptSalRetlSL.rpt", {"Asha Kulkarni"}, {"Tendered", "Lane 1"}}),
    [](const testing::TestParamInfo<Layout>& info) {
        QString name = QString::fromLatin1(info.param.name).section('.', 0, 0);
        return name.remove('-').toStdString();
    });

}  // namespace
