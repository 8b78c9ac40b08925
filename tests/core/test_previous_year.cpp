// Previous-year access and the maintenance routines over whole tables.

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <utility>
#include <vector>

#include "core/connections.h"
#include "core/previous_year.h"
#include "platform/db.h"
#include "platform/files.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using testing_support::CompanyFixture;
using testing_support::Succeeded;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// Company newId has two adjoining years, April 2023 to March 2024 and April 2024 to March 2025.
// The one year of otherCompany ends on 31 March 2023, the day before newId's first year begins, so
// a lookup by date that ignored the company would find a false neighbour.
class PreviousYear : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        firstYear = companies.addYear(newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
        secondYear = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        otherCompany = companies.addCompany("Beta Stores");
        companies.addYear(otherCompany, QDate(2022, 4, 1), QDate(2023, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, secondYear));
    }
    // Runs before the members are destroyed, so the shared lists are closed while the program
    // folder still exists.
    void TearDown() override { core::lists().closeAll(); }

    // Gives the first column of the first row, or an invalid QVariant when no row matches, which
    // toInt() turns into 0 and toString() into an empty text. A failed select is recorded without
    // stopping the test.
    QVariant Scalar(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        EXPECT_TRUE(Succeeded(db::select(cn, sql, values, &query))) << sql.toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, firstYear = 0, secondYear = 0, otherCompany = 0;
};

TEST_F(PreviousYear, OnlyTheFirstDayAfterAnExistingYearHasAPreviousYear) {
    const struct {
        QDate date;
        qint16 company;
        bool has;
    } cases[] = {
        {QDate(2024, 4, 1), 0, true},   // the second year's first day
        {QDate(2024, 4, 2), 0, false},  // any other day
        {QDate(2024, 3, 31), 0, false},
        {QDate(2023, 4, 1), 0, false},  // the first year has none before it
        {QDate(2023, 4, 1), 1, true},   // the other company's year ended the day before
    };
    // The last two cases share 1 April 2023 and differ in company alone: 31 March 2023 ends a year
    // of otherCompany but none of newId.
    for (const auto& c : cases) {
        const qint16 company = c.company ? otherCompany : newId;
        db::Result ok;
        EXPECT_EQ(core::HasPrevYear(c.date, company, db::cnSys, &ok), c.has)
            << c.date.toString(Qt::ISODate).toStdString();
        // Having no previous year is an ordinary answer, so ok must report success for the false
        // cases too.
        EXPECT_TRUE(Succeeded(ok));
    }
}

TEST_F(PreviousYear, OpensTheDatabaseOfThePreviousYear) {
    // The marker row goes into the first year's own file. Reading its OldId back through the
    // returned connection shows that this file was opened and not the working year's.
    ASSERT_TRUE(CompanyFixture::exec(
        CompanyFixture::yearFile(newId, firstYear),
        "Insert into SP (SPId, NewId, OldId, DocId) values (77, ?, ?, 135)", {newId, firstYear}));
    db::Result ok;
    const auto previous = core::OpenPrevYearDb(QDate(2024, 4, 1), newId, db::cnSys, &ok);
    ASSERT_TRUE(previous);
    EXPECT_TRUE(Succeeded(ok));
    EXPECT_EQ(Scalar(previous->name(), "Select OldId from SP where SPId = 77").toInt(), firstYear);
    EXPECT_TRUE(db::isOpen(db::cnYear));
}

TEST_F(PreviousYear, FirstYearOpensNothing) {
    db::Result ok;
    // An empty result with a successful ok means there is no earlier year; with a failed ok, as in
    // the next test, it means the year exists but could not be opened.
    EXPECT_FALSE(core::OpenPrevYearDb(QDate(2023, 4, 1), newId, db::cnSys, &ok));
    EXPECT_TRUE(Succeeded(ok));
}

TEST_F(PreviousYear, MissingYearFileIsReportedNotMade) {
    const QString file = CompanyFixture::yearFile(newId, firstYear);
    ASSERT_TRUE(QFile::remove(file));
    db::Result ok;
    EXPECT_FALSE(core::OpenPrevYearDb(QDate(2024, 4, 1), newId, db::cnSys, &ok));
    EXPECT_FALSE(ok);
    // SQLite by default creates a missing file when a database is opened, which would leave an
    // empty file in place of the lost year.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PreviousYear, RenumberingChangesOnlyTheRowsOfThatDocument) {
    // AgA1 and AgA2 rows: the document (type 141, prefix "O'K", number 5) and
    // rows that differ from it in one respect each.
    const struct {
        int id;
        int docId;
        const char* pref;
        int docNo;
        qint16 year;
        bool renumbered;
    } rows[] = {
        {1, 141, "O'K", 5, 0, true}, {2, 141, "O'K", 5, 0, true},  {3, 141, "O'K", 6, 0, false},
        {4, 141, "OK", 5, 0, false}, {5, 142, "O'K", 5, 0, false}, {6, 141, "O'K", 5, 1, false},
    };
    // Rows 1 and 2 are equal apart from the id, so every line of the document must change, not
    // just one. Row 6 lies in the same database as the others but carries the first year's OldId,
    // so the year has to be matched by column.
    for (const auto& r : rows) {
        const qint16 year = r.year ? firstYear : secondYear;
        for (const char* table : {"AgA1", "AgA2"}) {
            ASSERT_TRUE(Succeeded(db::exec(
                db::cnYear,
                QStringLiteral("Insert into %1 (%1Id, NewId, OldId, DocId, DocPref, DocNo) values "
                               "(?, ?, ?, ?, ?, ?)")
                    .arg(QLatin1String(table)),
                {r.id, newId, year, r.docId, r.pref, r.docNo})));
        }
    }
    // Both prefixes hold an apostrophe, which would end a quoted SQL text early if it were joined
    // in unescaped.
    ASSERT_TRUE(
        Succeeded(core::RenumAgDoc(db::cnYear, "O'K", 5, "N'W", 12, 141, newId, secondYear)));
    for (const auto& r : rows) {
        for (const char* table : {"AgA1", "AgA2"}) {
            const QString sql =
                QStringLiteral("Select DocPref || '/' || DocNo from %1 where %1Id = ?")
                    .arg(QLatin1String(table));
            const QString expected =
                r.renumbered ? "N'W/12"
                             : QString::fromLatin1(r.pref) + "/" + QString::number(r.docNo);
            EXPECT_EQ(Scalar(db::cnYear, sql, {r.id}).toString(), expected) << table << " " << r.id;
        }
    }
}

// Rows 1 to 3 belong to newId and hold both rates, a purchase rate alone and a sale rate alone.
// Row 4 repeats row 2 for otherCompany, so it shows whether the company is respected.
class PartyRates : public PreviousYear {
  protected:
    void SetUp() override {
        PreviousYear::SetUp();
        soap = companies.addProduct(newId, "Soap", "S1");
        rice = companies.addProduct(newId, "Rice", "R1");
        addRate(1, newId, soap, 10, 20);
        addRate(2, newId, soap, 10, 0);
        addRate(3, newId, rice, 0, 30);
        addRate(4, otherCompany, soap, 10, 0);
    }
    void addRate(int id, qint16 company, qint32 prdId, double pur, double sal) {
        ASSERT_TRUE(
            Succeeded(db::exec(db::cnMst,
                               "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                               "PurRate, SalRate) values (?, ?, ?, '2', ?, ?)",
                               {id, company, prdId, pur, sal})));
    }
    // Each row left, as "id:purchase/sale".
    QStringList Left() {
        QSqlQuery query;
        EXPECT_TRUE(Succeeded(db::select(
            db::cnMst, "Select PrtyWRateId, PurRate, SalRate from PrtyWRate order by PrtyWRateId",
            {}, &query)));
        QStringList left;
        while (query.next())
            left << QStringLiteral("%1:%2/%3")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toDouble())
                        .arg(query.value(2).toDouble());
        return left;
    }
    qint32 soap = 0, rice = 0;
};

// Clearing sets the chosen rate to 0 and deletes a row once both are 0. With ClearPurchaseRates
// row 1 goes from 10/20 to 0/20 and stays, while row 2 goes from 10/0 to 0/0 and is deleted.
TEST_F(PartyRates, ClearingKeepsOnlyRowsThatStillHaveARate) {
    const struct {
        int kind;
        QStringList left;
    } cases[] = {
        {core::ClearPurchaseRates, {"1:0/20", "3:0/30", "4:10/0"}},
        {core::ClearSaleRates, {"1:10/0", "2:10/0", "4:10/0"}},
        {core::ClearBothRates, {"4:10/0"}},
        {9, {"1:10/20", "2:10/0", "3:0/30", "4:10/0"}},  // clears nothing
    };
    for (const auto& c : cases) {
        // Each case needs the full set again, since the one before it may have changed or deleted
        // rows.
        ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "Delete from PrtyWRate")));
        addRate(1, newId, soap, 10, 20);
        addRate(2, newId, soap, 10, 0);
        addRate(3, newId, rice, 0, 30);
        addRate(4, otherCompany, soap, 10, 0);
        std::vector<std::pair<int, int>> progress;
        ASSERT_TRUE(
            Succeeded(core::ClearPrtyRates(db::cnMst, newId, c.kind, [&](int done, int total) {
                progress.emplace_back(done, total);
            })));
        EXPECT_EQ(Left(), c.left) << "kind " << c.kind;
        EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}}));
    }
}

TEST_F(PartyRates, FailedStepRollsTheClearingBackAndLeavesNoTransactionOpen) {
    // The trigger blocks deletes but not updates, so the clearing fails after rates have been set
    // to 0 and the rollback has something to restore.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst,
                                   "Create Trigger KeepRates Before Delete On PrtyWRate Begin "
                                   "Select Raise(Abort, 'rates are kept'); End")));
    const QStringList before = Left();
    const db::Result result = core::ClearPrtyRates(db::cnMst, newId, core::ClearBothRates, {});
    EXPECT_FALSE(result);
    EXPECT_TRUE(ToldInOwnWords(result.error().description,
                               "The data refused a value that does not fit.", "rates are kept"));
    EXPECT_TRUE(result.error().providerSays(QLatin1StringView("rates are kept")));
    EXPECT_EQ(Left(), before);  // the rates set to 0 came back
    // SQLite allows one open transaction per connection, so this one can begin only if the failed
    // clearing has ended its own.
    db::Transaction next(db::cnMst);
    EXPECT_TRUE(Succeeded(next.begun()));
}

}  // namespace
