// The road of a shop's first day on a fresh company: a purchase, a counter
// bill with goods handed back, a trade invoice moved to another party and a
// product clean-up. The readers compare empty texts with '', so no row the
// road writes may hold Null in a text column.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <utility>

#include "core/clock.h"
#include "core/context.h"
#include "masters/products/product_cleanup.h"
#include "platform/db.h"
#include "purchase_save_fixture.h"
#include "sales/bill_save.h"
#include "sales/counter/counter_bill_wise.h"
#include "sales/trade/trade_save.h"
#include "support/db_assert.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;
using namespace purchase_testing;
using testing_support::Succeeded;

// Columns these saves never name at all: their rows keep Null there until
// their own writers name them.
const QStringList kNeverNamed = {
    "cnMst PrtyWRate.WSMethod", "cnMst PrtyWRate.EDT",   "cnMst PrtyWRate.MDT",
    "cnYear SP.FreightType",    "cnYear SP.CardName",    "cnYear SP.CardNo",
    "cnYear SP.SPExt1",         "cnYear SP.EDT",         "cnYear SP.MDT",
    "cnYear SPDet.ExpDate",     "cnYear SPDet.TaxType",  "cnYear SPDet.DRemark",
    "cnYear SPDet.PackDate",    "cnYear SPDet.DRemark1", "cnYear SF1.EDT",
    "cnYear SF1.MDT",           "cnYear File1.EDT",      "cnYear File1.MDT",
    "cnYear AgA1.EDT",          "cnYear AgA1.MDT"};

// Each name is tried in turn by TextTables. A connection that is not open in this company is
// passed over, so the list may name more files than the fixture opens.
const char* const kConnections[] = {db::cnSys, db::cnDef,  db::cnMst, db::cnYear, db::cnSet,
                                    db::cnCnt, db::cnWork, db::cnCD,  db::cnChg};

// Every table of the open files with its text columns.
struct TextTable {
    QString cn;
    QString table;
    QStringList columns;
    qint64 lastRow = 0;  // the largest rowid before the road
};

// Takes the snapshot from SQLite's own catalogue, so a table added to the schema later is covered
// without a change here. It has to run before the road: the rowid it keeps for a table is what
// separates the rows already there from those the road adds.
QList<TextTable> TextTables() {
    QList<TextTable> tables;
    for (const char* cn : kConnections) {
        if (!db::isOpen(QLatin1String(cn))) continue;
        QSqlQuery names;
        EXPECT_TRUE(Succeeded(db::select(
            QLatin1String(cn), "Select name from sqlite_master where type = 'table'", {}, &names)));
        while (names.next()) {
            TextTable t{QLatin1String(cn), names.value(0).toString(), {}, 0};
            QSqlQuery info;
            EXPECT_TRUE(Succeeded(db::select(
                t.cn, QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.table), {}, &info)));
            while (info.next()) {
                const QString type = info.value(2).toString().toUpper();
                // The declared type is upper-cased first, so varchar(20) and Text both count,
                // while a column declared INTEGER or DATETIME does not.
                if (type.contains("CHAR") || type.contains("TEXT"))
                    t.columns << info.value(1).toString();
            }
            QSqlQuery last;
            // On an empty table max(rowid) is Null, which reads as 0, so the first row added
            // later, with rowid 1, already counts as new. A table without text columns is not
            // asked at all.
            if (!t.columns.isEmpty() &&
                db::select(t.cn, QStringLiteral("Select max(rowid) from \"%1\"").arg(t.table), {},
                           &last) &&
                last.next())
                t.lastRow = last.value(0).toLongLong();
            // Tables without a text column are dropped, so the size of the list counts the tables
            // that can hold a Null text.
            if (!t.columns.isEmpty()) tables << t;
        }
    }
    return tables;
}

// "cn table.column" of each text column that a row added since the snapshot
// holds as Null.
QStringList NullTextsSince(const QList<TextTable>& before) {
    // Counts per column, not per row, so a column is named once however many rows hold Null there.
    // With a last rowid of 12, the rows from 13 on are looked at; Nulls in the fixture's own
    // earlier rows do not show.
    QStringList found;
    for (const TextTable& t : before) {
        for (const QString& column : t.columns) {
            QSqlQuery nulls;
            const QString sql = QStringLiteral(
                                    "Select count(*) from \"%1\" where rowid > ? and \"%2\" is "
                                    "null")
                                    .arg(t.table, column);
            // The rowid is bound as a parameter, but table and column are put into the text and
            // quoted, since SQL takes no parameter for a name.
            if (db::select(t.cn, sql, {t.lastRow}, &nulls) && nulls.next() &&
                nulls.value(0).toLongLong() > 0)
                found << t.cn + QLatin1Char(' ') + t.table + QLatin1Char('.') + column;
        }
    }
    return found;
}

class RoadEmptyTexts : public PurSaveTest {
  protected:
    // The two customers and the unsold product are inserted here, ahead of the snapshot the test
    // takes, so any Null in these rows stays out of the result.
    void SetUp() override {
        openStyled(u'3');
        core::SetTodayForTests(QDate(2024, 6, 15));
        core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        customer =
            insert(QStringLiteral("cnMst"), QStringLiteral("ActMst"), QStringLiteral("ActId"),
                   {{"NewId", newId}, {"ActName", "RAM DAS"}, {"ActGrpId", 4}});
        otherCustomer =
            insert(QStringLiteral("cnMst"), QStringLiteral("ActMst"), QStringLiteral("ActId"),
                   {{"NewId", newId}, {"ActName", "SITA RAM"}, {"ActGrpId", 4}});
        unused = addProduct(QStringLiteral("UNSOLD"), QStringLiteral("UN1"));
    }
    void TearDown() override {
        // The day fixed in SetUp is taken back with a null date, so that tests run later in the
        // same process do not go on with June 2024.
        core::SetTodayForTests(QDate());
        PurSaveTest::TearDown();
    }

    // Six soaps at 50, as the counter grid holds the line.
    sales::BillLine soapLine() const {
        sales::BillLine l;
        // The amount is written out, not computed: 6 x 50 = 300.00. It has to agree with the
        // gross, net and rounded net that counterBillWithReturn sets on the bill.
        const std::pair<int, QString> cells[] = {
            {sales::colSrNo, "1"},   {sales::colPrdId, QString::number(soap)},
            {sales::colQty, "6"},    {sales::colRate, "50"},
            {sales::colMRP, "50"},   {sales::colAmount, "300.00"},
            {sales::colUnitId, "1"}, {sales::colTaxType, "1"}};
        for (const auto& [col, text] : cells) l.set(col, text);
        return l;
    }

    // A cash bill of 6 soaps at 50 with one soap handed back, recorded by
    // the return window as a scratch return.
    void counterBillWithReturn() {
        // One id ties three things together: the scratch header in SPT, its line in SPDetT and the
        // bill's rfsId. The work file is among the connections checked, so both inserts give their
        // text columns '' and not Null.
        constexpr qint32 kScratch = 40000;
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnWork,
            "Insert into SPT (SPId, DocPref, DocNo, DocDate, Grp1Id, Act1Id, ReturnAmt, TPTName) "
            "values (?, 'r', 1, '2024-06-15', 2, 1, 50, '')",
            {kScratch})));
        ASSERT_TRUE(Succeeded(db::exec(db::cnWork,
                                       "Insert into SPDetT (SPDetId, SPId, SrNo, PrdId, Qty, "
                                       "UnitId, Rate, RetlCode) values (1, ?, 1, ?, 1, 1, 50, '')",
                                       {kScratch, soap})));
        sales::BillToSave bill;
        bill.docId = 135;
        bill.docPref = QStringLiteral("A");
        bill.docNo = 1;
        bill.docDate = QDate(2024, 6, 15);
        bill.lines = {soapLine()};
        // The money has to add up: 300 for the goods less 50 for the soap handed back leaves the
        // 250 paid in cash.
        bill.gross = bill.net = bill.roundNet = 300;
        bill.rfsId = kScratch;
        bill.returnVisited = true;
        bill.returnAmt = 50;
        bill.pay.cash = 250;
        sales::counter::CounterBillWise billWise;
        ASSERT_TRUE(sales::SaveBill(bill, {}, billWise).saved);
    }

    // A trade invoice on one customer, then moved to the other one.
    void tradeInvoiceMoved() {
        using namespace sales::trade;
        // No window stands behind this document, so the line and the totals are filled in by hand:
        // 2 x 100.00 with no discount gives 200.00. The totals are set both as texts and as
        // numbers.
        TradeDocument doc(TradeKind::Invoice);
        doc.setCell(1, fQty, QStringLiteral("2.00"));
        doc.setCell(1, fUnitId, QStringLiteral("1"));
        doc.setCell(1, fRate, QStringLiteral("100.00"));
        doc.setCell(1, fAmount, QStringLiteral("200.00"));
        doc.setCell(1, fDiscVal, QStringLiteral("0.00"));
        doc.setCell(1, fTotal, QStringLiteral("200.00"));
        doc.setCell(1, fPrdId, QString::number(shirt));
        doc.appendRow();
        doc.totals.gross = doc.totals.net = QStringLiteral("200.00");
        doc.totals.grossValue = doc.totals.netValue = 200;
        doc.totals.round = QStringLiteral("0.00");
        TradeSaveRequest request;
        request.doc = &doc;
        request.header.docPrefix = QStringLiteral("T");
        request.header.docNo = 1;
        request.header.docDate = QDate(2024, 6, 15);
        request.header.dueDate = QDate(2024, 6, 15);
        request.header.partyId = customer;
        const TradeSaveOutcome first = SaveTradeDoc(request);
        ASSERT_TRUE(Succeeded(first.result));
        // The same request is sent again as a change of the saved invoice, so it needs the id and
        // the links the first save returned. The shown account stays the first customer while the
        // header names the second; that difference is the move.
        request.newDoc = false;
        request.spId = first.spId;
        request.links = first.links;
        request.shownActId = customer;
        request.header.partyId = otherCustomer;
        ASSERT_TRUE(Succeeded(SaveTradeDoc(request).result));
    }

    // Ids of the rows inserted in SetUp, 0 until then.
    qint32 customer = 0, otherCustomer = 0, unused = 0;
};

TEST_F(RoadEmptyTexts, NoRowOfTheRoadHoldsANullText) {
    const QList<TextTable> before = TextTables();
    // Guards the last check: with an empty or very short snapshot there would be nothing to look
    // through and the test would pass without having tested anything.
    ASSERT_GT(before.size(), 50);

    const purchase::PurSaveResult bought = save(purchaseOf(), creditHeader());
    ASSERT_TRUE(bought.saved);
    // Makes sure the purchase wrote rows to the code file too, so that file is not passed merely
    // for being empty.
    ASSERT_GT(count(QStringLiteral("cnCD"), "Select count(*) from CDMst"), 0);
    counterBillWithReturn();
    tradeInvoiceMoved();
    products::CleanupOutcome outcome{};
    // No step of the road buys or sells this product, so the clean-up must really delete it; any
    // rows the deletion writes fall under the check as well.
    ASSERT_TRUE(Succeeded(products::DeleteUnusedProduct(
        unused, newId, QDateTime(QDate(2024, 6, 15), QTime(18, 5)), &outcome)));
    ASSERT_EQ(outcome, products::CleanupOutcome::Deleted);

    QStringList written = NullTextsSince(before);
    written.removeIf([](const QString& column) { return kNeverNamed.contains(column); });
    // Comparing the joined text instead of a count makes a failure print the offending columns,
    // one to a line.
    EXPECT_EQ(written.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
