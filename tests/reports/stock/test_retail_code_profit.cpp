/*
 * Drives the profit window against a small shop in which one purchase line and two cash sales
 * share a 14 digit retail code. The fixture writes the customer, the purchase and the bills before
 * a test body runs; a test then passes codes through Enter and reads back the labels, the grid and
 * the profit. Purchase and GridRows flatten what is displayed into strings, so that one comparison
 * covers a whole row of fields. Messages go to a BoxRecorder, whose answer has to be queued before
 * the entry that raises the box.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/files.h"
#include "platform/ui/flexgrid.h"
#include "reports/stock/ui/frmProfit.h"
#include "stock_fixture.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

constexpr const char* kCode = "10001011000057";

// SILK SAREE (code 1000101) bought by "PB 2" from KAVERI MILLS on line 57
// and sold by the cash bills "CB 5" and "CB 9" to ASHA M RAO.
class RetailCodeProfitWindow : public ::testing::Test {
  protected:
    RetailCodeProfitWindow() {
        EXPECT_TRUE(db::open(db::cnCnt, platform::files::inProgramFolder("CNTDat1.mdb")));
        const qint32 asha = testing_support::RateFixture::insertRow(
            db::cnCnt, "CNTMst", "CNTId",
            {{"NewId", shop.f.newId}, {"FName", "ASHA"}, {"MName", "M"}, {"LName", "RAO"}});
        saree = shop.product("SILK SAREE", "1000101", shop.shirts);
        purchase = shop.f.addDocument(134, "2024-04-12",
                                      {{"DocPref", "PB"}, {"DocNo", 2}, {"Act1Id", shop.kaveri}});
        const qint32 line =
            shop.f.addLine(purchase, saree, 1, 1500, {{"MRPRate", 2400}, {"RetlCode", kCode}});
        // kCode ends in 000057 and the window finds the purchase line by those last six digits, so
        // the line gets the id 57 whatever number the insert gave it.
        EXPECT_TRUE(
            db::exec(db::cnYear, "Update SPDet set SPDetId = 57 where SPDetId = ?", {line}));
        // Against the purchase rate of 1500 the two sales earn 2200 - 1500 = 700 and 2100 - 1500 =
        // 600, which makes the expected total of 1300.
        for (const auto& [no, date, rate] :
             {std::tuple{5, "2024-05-02", 2200.0}, std::tuple{9, "2024-05-20", 2100.0}}) {
            const qint32 bill =
                shop.f.addDocument(135, date, {{"DocPref", "CB"}, {"DocNo", no}, {"CNTId", asha}});
            shop.f.addLine(bill, saree, 1, rate, {{"RetlCode", kCode}});
        }
    }

    // Setting the text from code does not leave the field, so the validation handler is called by
    // hand.
    void Enter(const QString& code) {
        window.txtRetlCode->setText(code);
        window.txtRetlCode_Validate();
    }
    QStringList GridRows() {
        QStringList rows;
        // Row 0 holds the headings and is skipped. A blank row reads as "||||||", seven empty
        // cells with six bars between them.
        for (int r = 1; r < window.fgSales->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < window.fgSales->Cols(); ++c)
                cells << window.fgSales->TextMatrix(r, c);
            rows << cells.join('|');
        }
        return rows;
    }
    QString Purchase() {
        return QStringList{window.lblPDocNo->text(), window.lblPDocDate->text(),
                           window.lblPParty->text(), window.lblPRate->text(),
                           window.lblPMRP->text(),   window.lblPRRate->text()}
            .join('|');
    }

    testing_support::StockShop shop;
    qint32 saree = 0, purchase = 0;
    // Members are built before the constructor body runs, so the window already exists when the
    // customer database is opened and the documents are written.
    frmProfit window;
};

TEST_F(RetailCodeProfitWindow, TheCodeShowsItsPurchaseAndEverySale) {
    BoxRecorder boxes;
    Enter(kCode);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(window.lblPrdName->text(), "SILK SAREE");
    EXPECT_EQ(Purchase(), "PB 2|12/04/2024|KAVERI MILLS|1500.00|2400.00|1500.00");
    EXPECT_EQ(GridRows(),
              (QStringList{"1|CB5|02/05/2024|ASHA M RAO|2200.00|2200.00|700.00",
                           "2|CB9|20/05/2024|ASHA M RAO|2100.00|2100.00|600.00", "||||||"}));
    EXPECT_EQ(window.lblProfit->text(), "1300.00");
    EXPECT_EQ(window.fgSales->TextMatrix(0, 5).trimmed(), "Revised Rate");
    EXPECT_EQ(window.fgSales->font().family(), "Verdana");
}

TEST_F(RetailCodeProfitWindow, WrongCodesSayWhyAndClearTheFigures) {
    const qint32 linenLine =
        shop.f.addLine(purchase, shop.linen, 2, 300, {{"RetlCode", "LS0100100000099"}});
    struct Case {
        QString code, text;
    };
    for (const Case& c :
         {Case{"1000101100005", "Enter a 14 digit retail code."},
          Case{"10001011999999", "Product Retail Code not found."},
          Case{QStringLiteral("00000000%1").arg(linenLine, 6, 10, QChar('0')),
               "Sales Voucher of this product not found, may be deleted by somebody."}}) {
        // A good code goes in first so that there are figures to clear. The recorder starts after
        // it, so the count of one box belongs to the bad code alone.
        Enter(kCode);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        Enter(c.code);
        ASSERT_EQ(boxes.boxes().size(), 1u) << c.code.toStdString();
        EXPECT_EQ(boxes.boxes()[0].prompt.toStdString(), c.text.toStdString());
        EXPECT_EQ(boxes.boxes()[0].title, "Validation Message");
        EXPECT_EQ(Purchase().toStdString(), "|||||");
        EXPECT_EQ(GridRows(), QStringList{"||||||"});
        EXPECT_TRUE(window.lblProfit->text().isEmpty());
    }
}

TEST_F(RetailCodeProfitWindow, ADeletedPurchaseKeepsWhatWasShown) {
    Enter(kCode);
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {purchase}));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    Enter(kCode);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].prompt, "Purchase Voucher of this product is deleted by somebody.");
    EXPECT_EQ(Purchase(), "PB 2|12/04/2024|KAVERI MILLS|1500.00|2400.00|1500.00");
    EXPECT_EQ(window.lblProfit->text(), "1300.00");
}

TEST_F(RetailCodeProfitWindow, OnlyDigitsCanBeTypedAndNothingTypedDoesNothing) {
    // Real key presses are sent because the filter works on typing: the letters a and b are
    // dropped and 10010 remains.
    QTest::keyClicks(window.txtRetlCode, "10a01b0");
    EXPECT_EQ(window.txtRetlCode->text(), "10010");
    BoxRecorder boxes;
    Enter("");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
