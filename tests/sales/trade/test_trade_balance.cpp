// A trade posting whose two sides differ is refused before the commit: the
// invoice, the return and each journal voucher of a return, with nothing of
// the document left and the refusal's box on the screen's failure path.

#include <gtest/gtest.h>

#include "core/posting_balance.h"
#include "trade_save_fixture.h"

namespace {

using namespace trade_testing;

class TradeBalance : public TradeSaveTest {
  protected:
    void TearDown() override {
        core::SetBeforePostingCheck({});
        TradeSaveTest::TearDown();
    }
    // The next posting of the document kind (DocId) gets one paisa more on
    // its first line.
    void unbalance(const QString& docId) {
        core::SetBeforePostingCheck([docId](qint32 file1Id) {
            db::exec(db::cnYear,
                     "Update File2 set Amt = Amt + 0.01 where File2Id = (Select min(File2Id) from "
                     "File2 where File1Id = ?) and (Select DocId from File1 where File1Id = ?) = ?",
                     {file1Id, file1Id, docId});
        });
    }
    void expectNothingWritten() {
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            EXPECT_EQ(yearCount(QStringLiteral("Select count(*) from %1").arg(table)), 0) << table;
    }
};

TEST_F(TradeBalance, AnInvoiceOutOfBalanceIsRefusedWithItsSums) {
    defineAccounts(7);
    TradeDocument doc = twoLines(TradeKind::Invoice);
    setFooter(doc, 10.30, 14.50, 6.00, 2.00, 0.50);
    unbalance(QStringLiteral("7"));
    const TradeSaveOutcome out = sales::trade::SaveTradeDoc(requestOf(doc));
    ASSERT_FALSE(out.result);
    EXPECT_TRUE(core::IsPostingRefused(out.result.error()));
    EXPECT_EQ(out.result.error().description,
              "The bill's accounts do not balance; it is not saved.\r\rDebit: 321.30\rCredit: "
              "321.31");
    expectNothingWritten();
}

TEST_F(TradeBalance, AReturnAndEachOfItsVouchersAreChecked) {
    defineAccounts(11);
    for (const char* docId : {"11", "69"}) {
        TradeDocument doc = twoLines(TradeKind::Return);
        setFooter(doc, 10.30, 14.50, 0, 0);
        TradeSaveRequest request = requestOf(doc, 3, QStringLiteral("SR"));
        request.header.salesActId = 2;
        unbalance(QLatin1String(docId));
        const TradeSaveOutcome out = sales::trade::SaveTradeDoc(request);
        ASSERT_FALSE(out.result) << docId;
        EXPECT_TRUE(core::IsPostingRefused(out.result.error())) << docId;
        expectNothingWritten();
    }
    core::SetBeforePostingCheck({});
    TradeDocument doc = twoLines(TradeKind::Return);
    setFooter(doc, 10.30, 14.50, 0, 0);
    TradeSaveRequest request = requestOf(doc, 3, QStringLiteral("SR"));
    request.header.salesActId = 2;
    save(request);
    EXPECT_EQ(yearCount("Select count(*) from File1 where DocId = '69'"), 2);
    EXPECT_EQ(unbalancedPostings(), 0);
}

}  // namespace
