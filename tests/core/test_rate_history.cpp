/*
 * Checks how sale and purchase rates are written to PrtyWRate: when a new row is added, when the
 * latest one is rewritten and when nothing changes. The first suite runs UpPrtyWRate and
 * UpPrtyWRateOS over a table of cases, comparing the rows before and after. The others call the
 * writers directly for column choice, rounding and rollback, and UpRatePrd with the values of a
 * grid line. RateFixture supplies the company and its products, and the tests read the table back
 * through cnMst.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <cmath>

#include "core/rate_history.h"
#include "core/ui/line_grid_rates.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "support/box_recorder.h"
#include "support/own_words.h"
#include "support/rate_fixture.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::RateFixture;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// One existing PrtyWRate row (RateType "1" unless given).
struct Row {
    const char* date;
    qint32 actId;
    double salRate;
    double mrp;
    int taxType;
    double taxRate;
    const char* rateType = "1";
};

// The rates a writer is called with.
struct Call {
    // The fields follow the order of Row, so an existing row and a call can be compared by eye in
    // the case table.
    const char* date;
    qint32 actId;
    double salRate;
    double mrp;
    int taxType;
    double taxRate;
};

// Rewritten means the row inserted last by the case takes the new values and the row count stays
// the same; Unchanged means the dumped columns of the table stay as they were.
enum class Outcome { Added, Rewritten, Unchanged };

// One line of the case table. The flag openingStock picks UpPrtyWRateOS instead of UpPrtyWRate,
// and existing is inserted in the order given, so its last entry gets the highest key.
struct WriterCase {
    const char* name;
    bool openingStock;
    std::vector<Row> existing;
    Call call;
    Outcome outcome;
};

// Gives the table as text, one line per row in key order, for a before and after comparison. It is
// not limited to a product, so a change to another product's row shows up too.
QString dumpRates() {
    QSqlQuery query;
    EXPECT_TRUE(db::select(db::cnMst,
                           "Select PrtyWRateId, RateDate, ActId, SalRate, MRP, TaxType, TaxRate "
                           "from PrtyWRate order by PrtyWRateId",
                           {}, &query));
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < 7; ++i) cells << query.value(i).toString();
        rows << cells.join(',');
    }
    return rows.join('\n');
}

// The column name is joined into the SQL because a placeholder can stand for a value but not for a
// name; the id is bound. An unknown id gives an invalid QVariant.
QVariant rateValue(qint32 id, const QString& column) {
    QSqlQuery query;
    EXPECT_TRUE(db::select(db::cnMst, "Select " + column + " from PrtyWRate where PrtyWRateId = ?",
                           {id}, &query));
    return query.next() ? query.value(0) : QVariant();
}

int rateCount() {
    QSqlQuery query;
    EXPECT_TRUE(db::select(db::cnMst, "Select count(*) from PrtyWRate", {}, &query));
    // A count query yields one row even for an empty table, so -1 stands apart from a real count.
    return query.next() ? query.value(0).toInt() : -1;
}

class RateHistory : public ::testing::TestWithParam<WriterCase> {
  protected:
    // Stores one Row for the fixture's company and returns its key. PurRate is left unset, which
    // lets the Rewritten check prove that the writer filled it.
    qint32 addRow(qint32 prdId, const Row& row) {
        return RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                                      {{"NewId", f.newId},
                                       {"PrdId", prdId},
                                       {"RateType", row.rateType},
                                       {"RateDate", row.date},
                                       {"ActId", row.actId},
                                       {"SalRate", row.salRate},
                                       {"MRP", row.mrp},
                                       {"TaxType", row.taxType},
                                       {"TaxRate", row.taxRate}});
    }
    RateFixture f;
    // Uses f in its initialiser, so it must stay declared after f.
    qint32 pen = f.addProduct("Pen");
};

// The extra row of another product is dated 2030, later than the dates of the cases. Should a
// writer forget to filter by product, it would take that row for the latest and the outcomes would
// shift.
TEST_P(RateHistory, WriterAddsRewritesOrLeavesAlone) {
    const WriterCase& c = GetParam();
    // Key of the last existing row, which is the one a rewriting case expects to change. It stays
    // 0 for a case without rows, and such a case must not expect Rewritten.
    qint32 lastId = 0;
    for (const Row& row : c.existing) lastId = addRow(pen, row);
    // A row of another product never takes part.
    RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                           {{"NewId", f.newId},
                            {"PrdId", pen + 100},
                            {"RateType", "1"},
                            {"RateDate", "2030-01-01"},
                            {"ActId", 0},
                            {"SalRate", 1}});
    // Taken after the other product's row is in, so that row is part of the count.
    const int before = rateCount();
    const QString dumpBefore = dumpRates();

    // Both writers share one signature, so the same call serves either.
    auto writer = c.openingStock ? UpPrtyWRateOS : UpPrtyWRate;
    // The fixed arguments are a mark-up of 5 and a purchase rate of 8; the rest comes from the
    // case. The tax rate is narrowed to float because the writer takes it so.
    writer(db::cnMst, pen, QDate::fromString(c.call.date, Qt::ISODate), c.call.actId,
           c.call.salRate, f.newId, rkMarkUp, 1, 5.0f, 0, 8.0, c.call.taxType,
           static_cast<float>(c.call.taxRate), c.call.mrp, 0);

    switch (c.outcome) {
        case Outcome::Unchanged:
            EXPECT_EQ(dumpRates(), dumpBefore);
            break;
        case Outcome::Added: {
            ASSERT_EQ(rateCount(), before + 1);
            // Keys run from 1 without gaps in this table, so the count gives the new key: in
            // FirstPurchaseAdds the other product's row is 1 and the added one 2.
            const qint32 newRow = before + 1;
            EXPECT_EQ(rateValue(newRow, "RateDate").toString(), c.call.date);
            EXPECT_EQ(rateValue(newRow, "ActId").toInt(), c.call.actId);
            EXPECT_DOUBLE_EQ(rateValue(newRow, "SalRate").toDouble(), c.call.salRate);
            EXPECT_DOUBLE_EQ(rateValue(newRow, "MRP").toDouble(), c.call.mrp);
            EXPECT_EQ(rateValue(newRow, "RateType").toString(), "1");
            EXPECT_EQ(rateValue(newRow, "NewId").toInt(), f.newId);
            break;
        }
        case Outcome::Rewritten:
            ASSERT_EQ(rateCount(), before);
            // The party is rewritten as well: a call without a party turns the row of party 44 on
            // the same date into one with ActId 0.
            EXPECT_EQ(rateValue(lastId, "ActId").toInt(), c.call.actId);
            EXPECT_DOUBLE_EQ(rateValue(lastId, "SalRate").toDouble(), c.call.salRate);
            EXPECT_DOUBLE_EQ(rateValue(lastId, "MRP").toDouble(), c.call.mrp);
            EXPECT_EQ(rateValue(lastId, "TaxType").toInt(), c.call.taxType);
            // The existing rows had no purchase rate, so 8 can only come from this call.
            EXPECT_DOUBLE_EQ(rateValue(lastId, "PurRate").toDouble(), 8.0);
            break;
    }
}

// Shared starting rows: date, party, sale rate, MRP, tax type, tax rate. The two differ in the
// party alone, which brings out where the rules for parties depart from the general ones.
const Row kMay{"2024-05-01", 0, 10, 12, 1, 5};
const Row kMayParty{"2024-05-01", 44, 10, 12, 1, 5};

// An equal date rewrites the latest row. On another date a row is added when a compared value
// differs: sale rate, MRP or tax rate without a party, but not tax type; with a party the tax type
// counts and MRP alone does not. Opening stock passes over MRP, tax type and tax rate. The latest
// row may be dated after the call: with 10 in May and 11 in July, a June call at 11 adds nothing,
// though against May it would have.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateHistory,
    ::testing::Values(
        WriterCase{"FirstPurchaseAdds", false, {}, {"2024-05-01", 0, 10, 12, 1, 5}, Outcome::Added},
        WriterCase{
            "SameDateRewrites", false, {kMay}, {"2024-05-01", 0, 11, 13, 2, 5}, Outcome::Rewritten},
        WriterCase{"LaterDateSameRatesAddsNothing",
                   false,
                   {kMay},
                   {"2024-06-01", 0, 10, 12, 2, 5},
                   Outcome::Unchanged},
        WriterCase{"LaterDateChangedMrpAdds",
                   false,
                   {kMay},
                   {"2024-06-01", 0, 10, 14, 1, 5},
                   Outcome::Added},
        WriterCase{"LaterDateChangedTaxRateAdds",
                   false,
                   {kMay},
                   {"2024-06-01", 0, 10, 12, 1, 4},
                   Outcome::Added},
        WriterCase{"PartyChangedMrpAloneAddsNothing",
                   false,
                   {kMayParty},
                   {"2024-06-01", 44, 10, 14, 1, 5},
                   Outcome::Unchanged},
        WriterCase{"PartyChangedTaxTypeAdds",
                   false,
                   {kMayParty},
                   {"2024-06-01", 44, 10, 12, 2, 5},
                   Outcome::Added},
        WriterCase{"PartyRowsOfAnotherPartyDoNotCount",
                   false,
                   {kMayParty},
                   {"2024-06-01", 45, 10, 12, 1, 5},
                   Outcome::Added},
        WriterCase{"WithoutPartyAPartyRowOfTheSameDateIsRewritten",
                   false,
                   {kMayParty},
                   {"2024-05-01", 0, 10, 12, 1, 5},
                   Outcome::Rewritten},
        WriterCase{"LaterDatedRowCountsAsLatest",
                   false,
                   {kMay, {"2024-07-01", 0, 11, 12, 1, 5}},
                   {"2024-06-01", 0, 11, 12, 1, 5},
                   Outcome::Unchanged},
        WriterCase{"TimeOfDayPlaysNoPart",
                   false,
                   {{"2024-05-01 10:30:00", 0, 10, 12, 1, 5}},
                   {"2024-05-01", 0, 11, 12, 1, 5},
                   Outcome::Rewritten},
        WriterCase{"SameDayHighestKeyIsLatest",
                   false,
                   {kMay, kMay},
                   {"2024-05-01", 0, 11, 12, 1, 5},
                   Outcome::Rewritten},
        WriterCase{"PartyRowsOfTypeTwoDoNotCount",
                   false,
                   {{"2024-05-01", 44, 10, 12, 1, 5, "2"}},
                   {"2024-05-01", 44, 10, 12, 1, 5},
                   Outcome::Added},
        WriterCase{"OpeningStockChangedMrpAddsNothing",
                   true,
                   {kMay},
                   {"2024-06-01", 0, 10, 14, 2, 4},
                   Outcome::Unchanged},
        WriterCase{"OpeningStockChangedSaleRateAdds",
                   true,
                   {kMay},
                   {"2024-06-01", 0, 11, 12, 1, 5},
                   Outcome::Added},
        WriterCase{"OpeningStockSameDateRewrites",
                   true,
                   {kMay},
                   {"2024-05-01", 0, 10, 15, 1, 5},
                   Outcome::Rewritten}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixture for the tests that call a writer directly, without the case table.
class RateRowWriter : public ::testing::Test {
  protected:
    RateFixture f;
    qint32 pen = f.addProduct("Pen");
};

// One rate argument serves two columns. Just rkMarkUp sends it to MarkRate; rkDiscOffMRP and
// rkNone both send it to DiscRate, and the other column reads as 0.
TEST_F(RateRowWriter, RateKindChoosesMarkUpOrDiscountColumn) {
    const struct {
        qint16 kind;
        double markRate;
        double discRate;
    } cases[] = {{rkMarkUp, 12.5, 0}, {rkDiscOffMRP, 0, 12.5}, {rkNone, 0, 12.5}};
    for (const auto& c : cases) {
        // A product of its own for each kind, as a second call for the same product and date would
        // rewrite the first row.
        const qint32 prdId = f.addProduct("Item" + QString::number(c.kind));
        UpPrtyWRate(db::cnMst, prdId, QDate(2024, 5, 1), 0, 10, f.newId, c.kind, 2, 12.5f, 9.5f, 8,
                    1, 5, 12, 6);
        QSqlQuery query;
        ASSERT_TRUE(db::select(db::cnMst,
                               "Select MarkRate, DiscRate, WSMethod, WSRate, WSQty, DefType from "
                               "PrtyWRate where PrdId = ?",
                               {prdId}, &query));
        ASSERT_TRUE(query.next());
        EXPECT_DOUBLE_EQ(query.value(0).toDouble(), c.markRate) << c.kind;
        EXPECT_DOUBLE_EQ(query.value(1).toDouble(), c.discRate) << c.kind;
        // The method number 2 is stored as text with a trailing blank, so a comparison with "2"
        // would not match.
        EXPECT_EQ(query.value(2).toString(), "2 ");
        EXPECT_DOUBLE_EQ(query.value(3).toDouble(), 9.5);
        EXPECT_DOUBLE_EQ(query.value(4).toDouble(), 6);
        EXPECT_EQ(query.value(5).toString(), "1");
    }
}

// A general rate is stored with its tax rate to two decimals; the next run
// for the same line finds that row and adds nothing.
TEST_F(RateRowWriter, GeneralRateRunTwiceAddsOneRow) {
    // The values cover a rate that two decimals hold exactly and two that they do not: 4.16667 is
    // stored as 4.17. The second run has to compare the rounded figure, since 4.16667 against 4.17
    // would look like a change.
    for (const double taxRate : {12.5, 12.345, 4.16667}) {
        const qint32 prdId = f.addProduct("Item" + QString::number(taxRate));
        GeneralRate g;
        g.newId = f.newId;
        g.prdId = prdId;
        g.rateDate = "2024-06-01";
        g.taxType = 2;
        g.taxRate = taxRate;
        g.rate = 100;
        for (int run = 0; run < 2; ++run) ASSERT_TRUE(AddGeneralRate(db::cnMst, g));
        QSqlQuery query;
        ASSERT_TRUE(db::select(db::cnMst, "Select TaxRate from PrtyWRate where PrdId = ?", {prdId},
                               &query));
        ASSERT_TRUE(query.next()) << taxRate;
        EXPECT_DOUBLE_EQ(query.value(0).toDouble(), std::round(taxRate * 100) / 100);
        // A second row here would mean that the second run did not recognise its own rate.
        EXPECT_FALSE(query.next()) << taxRate;
    }
}

// The trigger makes SQLite refuse inserts into PrtyWRate. Pen has no rate yet, so the writer has
// to insert and meets it; an existing row of the same date would be updated and pass by the
// trigger.
TEST_F(RateRowWriter, FailedStoreRollsBackAndShowsItsBox) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create trigger NoRates before insert on PrtyWRate begin "
                         "select raise(abort, 'rates are locked'); end"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    UpPrtyWRate(db::cnMst, pen, QDate(2024, 5, 1), 0, 10, f.newId, 1, 1, 0, 0, 8, 1, 5, 12, 0);
    // The prompt starts with the tag of the routine that failed, followed by the explanation.
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Util-01/16) "))
        << boxes.last().prompt.toStdString();
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, "The data refused a value that does not fit.",
                               "rates are locked"));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(rateCount(), 0);
    // The connection is usable again: no transaction was left open.
    EXPECT_TRUE(db::Transaction(db::cnMst).begun());
}

// UpRatePrd: grid lines carry MRP (12), tax rate (21) and tax type (30) of a
// sale, and sale rate (29), tax rate (23) and tax type (34) of a purchase.
class RateFromGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        grid.setCols(35);
        grid.setRows(2);
        grid.setTextMatrix(1, 12, "50");
        grid.setTextMatrix(1, 21, "5");
        grid.setTextMatrix(1, 30, "2");
        grid.setTextMatrix(1, 29, "45");
        grid.setTextMatrix(1, 23, "12.5");
        grid.setTextMatrix(1, 34, "3");
    }
    // Gives the rows of pen in key order, cells joined by commas and rows by a blank. A Null
    // becomes an empty cell: "1,0,2024-05-01,40,,,," has a sale rate of 40 and no purchase rate,
    // MRP, tax type or tax rate.
    QString rows() {
        QSqlQuery query;
        EXPECT_TRUE(db::select(db::cnMst,
                               "Select RateType, ActId, RateDate, SalRate, PurRate, MRP, TaxType, "
                               "TaxRate from PrtyWRate where PrdId = ? order by PrtyWRateId",
                               {pen}, &query));
        QStringList out;
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < 8; ++i) cells << query.value(i).toString();
            out << cells.join(',');
        }
        return out.join(' ');
    }
    RateFixture f;
    qint32 pen = f.addProduct("Pen");
    platform::FlexGrid grid;
};

// One sale to party 44 leaves two rows: first the party's own with RateType 2, then the general
// one with RateType 1 and ActId 0. The rate passed in, 40, becomes the sale rate; PurRate stays
// empty.
TEST_F(RateFromGrid, SaleWritesPartyAndGeneralRowsWithGridColumns) {
    UpRatePrd(RateLineOfGrid(&grid, 1), db::cnMst, pen, QDate(2024, 5, 1), 44, 1, 40, f.newId, 1,
              1);
    EXPECT_EQ(rows(), "2,44,2024-05-01,40,,50,2,5 1,0,2024-05-01,40,,50,2,5");
}

// For a purchase the rate passed in, 30, goes to PurRate, and the sale rate 45 comes from the
// grid. Tax type 3 and tax rate 12.5 show that the purchase columns were read and not those of a
// sale.
TEST_F(RateFromGrid, EveryPurchaseKindStoresThePurchaseRate) {
    for (qint16 kind : {2, 4, 5}) {
        const qint32 prdId = f.addProduct("Kind" + QString::number(kind));
        UpRatePrd(RateLineOfGrid(&grid, 1), db::cnMst, prdId, QDate(2024, 5, 1), 0, kind, 30,
                  f.newId, 1, 1);
        QSqlQuery query;
        ASSERT_TRUE(db::select(db::cnMst,
                               "Select PurRate, SalRate, TaxType, TaxRate from PrtyWRate where "
                               "PrdId = ?",
                               {prdId}, &query));
        ASSERT_TRUE(query.next()) << kind;
        EXPECT_DOUBLE_EQ(query.value(0).toDouble(), 30) << kind;
        EXPECT_DOUBLE_EQ(query.value(1).toDouble(), 45) << kind;
        EXPECT_EQ(query.value(2).toInt(), 3) << kind;
        EXPECT_DOUBLE_EQ(query.value(3).toDouble(), 12.5) << kind;
    }
}

// Unlike UpPrtyWRate, this path ignores rows dated after the call: with 40 stored for July, a June
// sale at 40 still adds a row. Only the rate decides on a new date, so the stored row's missing
// MRP and tax do not cause one. On the same date the row is rewritten even at an equal rate, which
// fills in 50, 2 and 5.
TEST_F(RateFromGrid, DecidesOnTheLatestRowUpToTheRateDate) {
    const struct {
        const char* name;
        const char* existingDate;
        double existingRate;
        const char* callDate;
        double callRate;
        const char* expected;
    } cases[] = {
        {"later row does not count", "2024-07-01", 40, "2024-06-01", 40,
         "1,0,2024-07-01,40,,,, 1,0,2024-06-01,40,,50,2,5"},
        {"same rate on a new date adds nothing", "2024-05-01", 40, "2024-06-01", 40,
         "1,0,2024-05-01,40,,,,"},
        {"changed rate on a new date adds", "2024-05-01", 40, "2024-06-01", 41,
         "1,0,2024-05-01,40,,,, 1,0,2024-06-01,41,,50,2,5"},
        {"same date rewrites", "2024-06-01", 40, "2024-06-01", 40, "1,0,2024-06-01,40,,50,2,5"},
    };
    for (const auto& c : cases) {
        // The cases share one product, so rows left from the case before would take part in the
        // decision.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrtyWRate"));
        f.addRate(pen, c.existingDate, 0, {{"SalRate", c.existingRate}});
        // Party 0 with the last two arguments 1 and 0 writes a general row and no party row.
        UpRatePrd(RateLineOfGrid(&grid, 1), db::cnMst, pen,
                  QDate::fromString(c.callDate, Qt::ISODate), 0, 1, c.callRate, f.newId, 1, 0);
        EXPECT_EQ(rows(), c.expected) << c.name;
    }
}

// Kind 3 writes nothing though both flags are set, and kind 1, a sale, writes nothing once both
// are 0. The table is checked after both calls, so either one would show.
TEST_F(RateFromGrid, OtherDocumentKindsAndClearedFlagsWriteNothing) {
    UpRatePrd(RateLineOfGrid(&grid, 1), db::cnMst, pen, QDate(2024, 5, 1), 44, 3, 40, f.newId, 1,
              1);
    UpRatePrd(RateLineOfGrid(&grid, 1), db::cnMst, pen, QDate(2024, 5, 1), 44, 1, 40, f.newId, 0,
              0);
    EXPECT_EQ(rows(), "");
}

}  // namespace
