// A product's values from its lines in documents of one type, on a built
// year whose other documents must not be mistaken for the product's.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>

#include "core/product_doc_values.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

using core::GetPrdDocField;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
using testing_support::YearFixture;
namespace db = platform::db;

namespace {

constexpr int kPurchase = 1;  // a purchase type the built year does not use

class ProductDocValues : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::YearSizes sizes;
        sizes.products = 8;
        sizes.cashBills = 10;
        sizes.creditInvoices = 3;
        sizes.salesReturns = 1;
        sizes.purchases = 3;
        year = YearFixture::build(sizes);
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(YearFixture::select(year));
        product = year.lastPrdId + 1;  // on no document of the built year
        // Purchases on 5 April and 9 May (the second saved with a time of
        // day), a sale after both, and a purchase of another year.
        addLine(addDocument(kPurchase, "2024-04-05", year.oldId), 10, 50, "7 kg");
        addLine(addDocument(kPurchase, "2024-05-09 10:30:00", year.oldId), 4, 55, "3");
        addLine(addDocument(2, "2024-06-01", year.oldId), 99, 99, "9");
        addLine(addDocument(kPurchase, "2024-07-01", year.oldId + 1), 77, 77, "8");
    }

    qint32 addDocument(int docId, const QString& date, qint16 oldId) {
        const qint32 spId = ++lastSpId;
        EXPECT_TRUE(Succeeded(
            db::exec(db::cnYear,
                     "Insert into SP (SPId, NewId, OldId, DocId, DocDate) values (?, ?, ?, ?, ?)",
                     {spId, year.newId, oldId, docId, date})));
        return spId;
    }
    void addLine(qint32 spId, double qty, double rate, const QString& prdExt5) {
        EXPECT_TRUE(
            Succeeded(db::exec(db::cnYear,
                               "Insert into SPDet (SPDetId, SPId, PrdId, Qty, Rate, "
                               "ExRate, PrdExt5) values (?, ?, ?, ?, ?, ?, ?)",
                               {++lastDetId, spId, product, qty, rate, rate / 10, prdExt5})));
    }
    double value(int mode, int field, const QDate& date = QDate()) {
        return GetPrdDocField(db::cnYear, product, kPurchase, year.newId, year.oldId, mode, field,
                              date);
    }

    testing_support::ProgramFolder folder;
    testing_support::BuiltYear year;
    qint32 product = 0;
    qint32 lastSpId = 900000;
    qint32 lastDetId = 900000;
};

TEST_F(ProductDocValues, LatestEarliestAndGivenDateDocuments) {
    const struct {
        int mode;
        int field;
        QDate date;
        double expected;
    } cases[] = {
        {1, 1, {}, 4},   // latest: 9 May
        {2, 1, {}, 10},  // earliest: 5 April
        {3, 1, QDate(2024, 4, 5), 10},
        {3, 1, QDate(2024, 4, 6), 0},   // no purchase that day
        {3, 2, QDate(2024, 5, 9), 55},  // the time of day does not matter
        {1, 18, {}, 5.5},               // ExRate, latest only
        {2, 18, {}, 0},
        {1, 11, {}, 3},  // first character of PrdExt5
        {3, 11, QDate(2024, 4, 5), 7},
        {2, 11, {}, 0},  // not in the earliest mode
        {1, 12, {}, 0},  // no such field
        {4, 1, {}, 0},   // no such mode
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(value(c.mode, c.field, c.date), c.expected)
            << "mode " << c.mode << " field " << c.field;
}

TEST_F(ProductDocValues, ProductOnNoDocumentGivesZeroInEveryMode) {
    product = year.firstPrdId;  // on the built year's sales and purchases, not on type 1
    for (int mode = 1; mode <= 3; ++mode) EXPECT_EQ(value(mode, 1, QDate(2024, 4, 5)), 0);
    product = year.lastPrdId + 2;
    EXPECT_EQ(GetPrdDocField(db::cnYear, product, 135, year.newId, year.oldId, 1, 1, {}), 0);
}

TEST_F(ProductDocValues, FailureShowsItsBoxAndGivesZero) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(
        GetPrdDocField("no-such-connection", product, kPurchase, year.newId, year.oldId, 1, 1, {}),
        0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Function 01/18) "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
}

}  // namespace
