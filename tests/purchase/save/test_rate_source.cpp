/*
 * Checks what a purchase line leaves in the masters database: PrtyWRate rows of type 1 for sale
 * rates and type 2 for a party's purchase rates, and PrdSource rows that say who supplied a
 * product. UpLinePrtyWRate writes the first kind; UpPurRateSource writes the other two, and only
 * under a company option. A test calls open first, which sets that option and begins the save,
 * then calls the writers and counts or lists the rows through cnMst.
 */
#include <gtest/gtest.h>

#include "purchase/save/rate_source.h"
#include "purchase/save/save_fixture.h"
#include "support/box_recorder.h"

using namespace purchase;
using purchase_testing::SaveTest;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

const qint32 kProduct = 5;

class RateSource : public SaveTest {
  protected:
    // The option is the third character of NewRes1. There is no SetUp, so party is 0 until this
    // has run.
    void open(QChar option3) {
        QString newRes1(50, QLatin1Char('0'));
        newRes1[2] = option3;
        openCompany(newRes1);
        party = addParty("Mehta Agencies");
        // The save begins after the company and the party are in place, so rolling it back undoes
        // only what the test itself writes.
        beginSave();
    }
    // -1 stands for the fixture's party, because a default argument cannot name a non-static
    // member.
    RateDoc docOf(const QDate& date, qint16 docId = 134, qint32 partyId = -1) const {
        return {newId, docId, partyId < 0 ? party : partyId, date};
    }
    int rows(const QString& rateType, qint32 actId) const {
        return count("cnMst", "Select count(*) from PrtyWRate where RateType = ? and ActId = ?",
                     {rateType, actId});
    }
    int sources(qint32 actId) const {
        return count("cnMst", "Select count(*) from PrdSource where PrdId = ? and ActId = ?",
                     {kProduct, actId});
    }
    // A line with a mark-up sale rate and VAT.
    static PurLine lineOf(double rate) {
        PurLine line;
        line.set(kPrdId, QString::number(kProduct));
        line.setAmt(kRate, rate);
        line.setAmt(kMRP, 30);
        line.set(kSaleMethod, "MU");
        line.setAmt(kSalePct, 12.5);
        line.set(kTaxId, "1");
        line.setAmt(kTaxRate, 5);
        return line;
    }
    // The party's purchase-rate rows: date, rate, MRP.
    QStringList purchaseRates() const {
        QSqlQuery query;
        // The date is cut to its first ten characters, which keeps the day and drops any time.
        EXPECT_TRUE(db::select(db::cnMst,
                               "Select substr(RateDate, 1, 10), PurRate, MRP, SalRate from "
                               "PrtyWRate where RateType = '2' and ActId = ? and NewId = ? "
                               "order by RateDate",
                               {party, newId}, &query));
        QStringList out;
        while (query.next())
            out << query.value(0).toString() + " " + query.value(1).toString() + " " +
                       query.value(2).toString() + " " + query.value(3).toString();
        return out;
    }

    qint32 party = 0;
};

TEST_F(RateSource, WithoutTheOptionOnlyTheSaleRatesAreKept) {
    open('0');
    // Writing nothing because the option is off still counts as success.
    EXPECT_TRUE(UpPurRateSource(docOf({2024, 6, 1}), kProduct, 10, 30));
    UpLinePrtyWRate(docOf({2024, 6, 1}), lineOf(10));
    EXPECT_EQ(rows("2", party), 0);
    EXPECT_EQ(sources(party), 0);
    EXPECT_EQ(rows("1", party), 1);
    // The line's rate goes into both SalRate and PurRate. The mark-up of 12.5 is stored as a
    // percentage in MarkRate and is not added to the rate of 10.
    EXPECT_EQ(count("cnMst",
                    "Select count(*) from PrtyWRate where RateType = '1' and PrdId = ? and "
                    "SalRate = 10 and PurRate = 10 and MarkRate = 12.5 and TaxType = 1 and "
                    "TaxRate = 5 and MRP = 30",
                    {kProduct}),
              1);
    // Everything is written inside the save's masters transaction.
    masters->rollback();
    EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate"), 0);
}

TEST_F(RateSource, APartysPurchaseRateMovesOnlyWhenNoRowIsDatedBefore) {
    open('1');
    // First purchase: one row of its date and one source.
    EXPECT_TRUE(UpPurRateSource(docOf({2024, 6, 1}), kProduct, 10, 30));
    EXPECT_EQ(purchaseRates(), QStringList{"2024-06-01 10 30 0"});
    EXPECT_EQ(sources(party), 1);
    // A later purchase at another rate rewrites that row, keeping its date.
    EXPECT_TRUE(UpPurRateSource(docOf({2024, 7, 1}), kProduct, 11, 32));
    EXPECT_EQ(purchaseRates(), QStringList{"2024-06-01 11 32 0"});
    EXPECT_EQ(sources(party), 1);
    // One dated before the earliest adds its own row.
    EXPECT_TRUE(UpPurRateSource(docOf({2024, 5, 1}), kProduct, 9, 28));
    EXPECT_EQ(purchaseRates(), (QStringList{"2024-05-01 9 28 0", "2024-06-01 11 32 0"}));
    EXPECT_EQ(sources(party), 1);
    // A cash purchase keeps its rates and source under the cash account.
    EXPECT_TRUE(UpPurRateSource(docOf({2024, 6, 1}, 134, 1), kProduct, 10, 30));
    EXPECT_EQ(rows("2", 1), 1);
    EXPECT_EQ(sources(1), 1);
}

TEST_F(RateSource, TransfersAndJobWorkTouchNeither) {
    open('1');
    // The option is on, so it is the document kind alone that keeps both tables empty here.
    for (const qint16 docId : {197, 196, 258}) {
        EXPECT_TRUE(UpPurRateSource(docOf({2024, 6, 1}, docId), kProduct, 10, 30));
        UpLinePrtyWRate(docOf({2024, 6, 1}, docId), lineOf(10));
    }
    EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate"), 0);
    EXPECT_EQ(count("cnMst", "Select count(*) from PrdSource"), 0);
}

TEST_F(RateSource, AFailureIsShownAndToldAndTheSourceIsStillWritten) {
    open('1');
    // Renaming the table makes the rate's write fail while PrdSource stays usable, so the two
    // steps can be told apart.
    ASSERT_TRUE(db::exec(db::cnMst, "Alter table PrtyWRate rename to PrtyWRateGone"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    db::Result result;
    // The failure reaches the caller twice, as the return value and in result, and the user once,
    // in a box. The function still goes on to the source.
    EXPECT_FALSE(UpPurRateSource(docOf({2024, 6, 1}), kProduct, 10, 30, &result));
    EXPECT_FALSE(result.ok());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Updatein source: "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
    EXPECT_EQ(sources(party), 1);
}

}  // namespace
