/*
 * Builds a fresh year before each test, then puts scheme rows straight into SchmMst, SchmDisc and
 * SchmSlab over the cnSet connection. A test calls addScheme first, because addItem and addSlab
 * store the id it returns to tie their rows to that scheme. The product and number helpers only
 * read, giving a test the group ids to aim a discount at and the figures to check. Failed inserts
 * are recorded without stopping the test, so an id comes back even when its row was not written.
 */
#pragma once
// Schemes written as the scheme explorer writes them, for the tests of the
// look-ups and the recalculation: a small year of the year fixture made the
// working company and year, with every connection open.

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

namespace scheme_tests {

namespace db = platform::db;

inline testing_support::YearSizes smallYear() {
    testing_support::YearSizes s;
    s.products = 12;
    s.subGroups = 4;
    s.mainGroups = 2;
    s.customers = 5;
    s.suppliers = 2;
    s.ledgers = 1;
    s.cashBills = 40;
    s.creditInvoices = 10;
    s.salesReturns = 3;
    s.purchases = 3;
    s.receipts = 2;
    s.payments = 1;
    s.maxLines = 4;
    return s;
}

// Left at its defaults, a spec gives a scheme of type 1 and sub type 1 running from 1 April 2024
// to 31 March 2025.
struct SchemeSpec {
    int type = 1;
    int subType = 1;
    QDate from = QDate(2024, 4, 1);
    QDate to = QDate(2025, 3, 31);
    QString stts = QStringLiteral("1");
    double schmAmt = 0;
    double redeemAmt = 0;
    qint16 newId = 0;  // 0: the working company
    qint16 oldId = 0;  // 0: the working year
    // Stored as it stands, without passing through StoredDate. An empty text counts as not given,
    // so an empty date cannot be stored this way.
    QString fromText;  // when given, stored in place of `from`
    QString toText;    // when given, stored in place of `to`
};

class SchemeTest : public ::testing::Test {
  protected:
    // A failed assertion leaves only this function, so a derived SetUp has to check
    // HasFatalFailure before it uses the year.
    void SetUp() override {
        year = testing_support::YearFixture::build(smallYear());
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(year.newId, year.oldId));
    }

    qint32 addScheme(const SchemeSpec& s) {
        const qint32 id = static_cast<qint32>(
            core::GetNextId(db::cnSet, QStringLiteral("Select Max(SchmId) from SchmMst")));
        const QString today = platform::vb::StoredDate(QDate::currentDate());
        // The insert names no columns, so the values must keep the table's order: thirteen are
        // bound and two empty texts fill the ninth and tenth places.
        EXPECT_TRUE(testing_support::Succeeded(db::exec(
            db::cnSet,
            QStringLiteral("INSERT INTO SchmMst VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, ?, "
                           "?, ?)"),
            {id, s.newId ? s.newId : year.newId, s.oldId ? s.oldId : year.oldId,
             QStringLiteral("SCHEME %1").arg(id), QString::number(s.type),
             QString::number(s.subType),
             s.fromText.isEmpty() ? platform::vb::StoredDate(s.from) : s.fromText,
             s.toText.isEmpty() ? platform::vb::StoredDate(s.to) : s.toText, s.schmAmt, s.redeemAmt,
             s.stts, today, today})));
        return id;
    }

    qint32 addItem(qint32 schmId, const char* level, qint32 typeId, double rate, double val,
                   double qty = 0) {
        const qint32 id = static_cast<qint32>(
            core::GetNextId(db::cnSet, QStringLiteral("Select Max(SchmDiscId) from SchmDisc")));
        EXPECT_TRUE(testing_support::Succeeded(db::exec(
            db::cnSet, QStringLiteral("INSERT INTO SchmDisc VALUES (?, ?, ?, ?, ?, ?, ?, '')"),
            {id, schmId, QString::fromLatin1(level), typeId, rate, val, qty})));
        return id;
    }

    // The bounds go in unchecked, so overlapping or reversed slabs are stored as given.
    qint32 addSlab(qint32 schmId, double frVal, double toVal, double rate, double val) {
        const qint32 id = static_cast<qint32>(
            core::GetNextId(db::cnSet, QStringLiteral("Select Max(SchmSlabId) from SchmSlab")));
        EXPECT_TRUE(testing_support::Succeeded(db::exec(
            db::cnSet, QStringLiteral("INSERT INTO SchmSlab VALUES (?, ?, ?, ?, ?, ?, '')"),
            {id, schmId, frVal, toVal, rate, val})));
        return id;
    }

    // A product of the fixture with its sub group and main group.
    struct ProductGroups {
        qint32 prdId, subGroupId, mainGroupId;
    };
    // Goes up in two steps, from the product to its sub group and from that to the main group.
    ProductGroups product(qint32 prdId) {
        const qint32 g =
            core::GetScalar(db::cnMst,
                            QStringLiteral("Select PrdGrpId from PrdMst where PrdId = ?"), {prdId})
                .toInt();
        const qint32 m =
            core::GetScalar(db::cnMst,
                            QStringLiteral("Select PrdGrpMnId from PrdGrpMst where PrdGrpId = ?"),
                            {g})
                .toInt();
        return {prdId, g, m};
    }

    // Reads the first column of the first row. No row gives -1, while a NULL reads as 0.
    double number(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(testing_support::Succeeded(db::select(cn, sql, values, &q)))
            << sql.toStdString();
        return q.next() ? q.value(0).toDouble() : -1;
    }

    // Constructed before SetUp builds the year, and destroyed after it.
    testing_support::ProgramFolder folder;
    testing_support::BuiltYear year;
};

}  // namespace scheme_tests
