// The opening stock saved by another program killed at random points or
// between its commit and its writes to the codes and masters files: the
// year's opening stock is always one save whole (or none), and after the
// next open every stored code is in CDMst and RtlCd, the products' general
// rates are the last save's and nothing waits in PendWrite.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSqlQuery>
#include <memory>

#include "opening_fixture.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/statement_cache.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/killed_runs.h"

namespace {

using opening_testing::OpeningFixture;
using testing_support::SaveReport;
using testing_support::Succeeded;
using namespace std::chrono_literals;
namespace db = platform::db;

// "saved <mark> <lines>"
constexpr int kMark = 0, kLines = 1, kKeys = 2;

class OpeningKill : public ::testing::Test {
  protected:
    OpeningKill() : f(opening_testing::CodeStyleOptions('5')) {}

    void SetUp() override {
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f.year.newId, f.year.oldId));
        soap = f.addProduct("Soap", "SP");
        tea = f.addProduct("Tea", "TE");
    }

    // killAt: ORVANE_KILL_AT_WRITE of the program, empty for none.
    std::unique_ptr<QProcess> start(int saves, const QString& killAt = {}) {
        return testing_support::StartSavingProgram(
            QStringLiteral(OPENING_SAVE_LOOP),
            {platform::files::programFolder(), QString::number(f.year.newId),
             QString::number(f.year.oldId), QString::number(saves), QStringLiteral("K"),
             QString::number(soap), QString::number(tea)},
            {{QStringLiteral("ORVANE_KILL_AT_WRITE"), killAt}});
    }
    // The program started again: it opens the year, finishing what was left.
    void restart() {
        std::unique_ptr<QProcess> opened = start(0);
        ASSERT_TRUE(opened->waitForFinished(10000));
        ASSERT_EQ(opened->exitCode(), 0);
    }
    int count(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QVariantList row;
        EXPECT_TRUE(Succeeded(db::selectFirstRow(cn, sql, values, &row)));
        return row.value(0).toInt();
    }
    // The mark of the one save the opening stock holds, 0 when it is empty;
    // the rows all of that save and as many as it wrote.
    int wholeMark() {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(
            db::cnYear,
            "Select count(*), count(distinct Qty), min(Qty), min(Rmk), max(Rmk) from OpStk", {},
            &q)));
        if (!q.next() || q.value(0).toInt() == 0) return 0;
        EXPECT_EQ(q.value(1).toInt(), 1) << "rows of more than one save";
        EXPECT_EQ(q.value(3), q.value(4));
        EXPECT_EQ(q.value(0).toInt(), q.value(3).toInt()) << "a save's lines in part";
        return q.value(2).toInt();
    }
    // Every stored code once in CDMst and in RtlCd with its product and the
    // save's sale rate, no other opening code, the general rates of the
    // products the save's, and no write left waiting.
    void expectOtherFilesWritten(int mark) {
        EXPECT_EQ(count(db::cnYear, "Select count(*) from PendWrite"), 0);
        QSqlQuery q;
        ASSERT_TRUE(Succeeded(db::select(
            db::cnYear, "Select trim(substr(PrdExt1, 1, 20)), PrdId from OpStk", {}, &q)));
        int codes = 0;
        while (q.next()) {
            ++codes;
            const QString code = q.value(0).toString();
            SCOPED_TRACE(code.toStdString());
            EXPECT_EQ(
                count(db::cnCD,
                      "Select count(*) from CDMst where DocId = 85 and trim(RetlCode) = ?", {code}),
                1);
            EXPECT_EQ(count(db::cnMst,
                            "Select count(*) from RtlCd where trim(RtlCode) = ? and PrdId = ? and "
                            "SalRate = ?",
                            {code, q.value(1), mark}),
                      1);
            EXPECT_EQ(count(db::cnMst,
                            "Select count(*) from PrtyWRate where PrdId = ? and ActId = 0 and "
                            "RateDate like '2024-04-01%' and SalRate = ?",
                            {q.value(1), mark}),
                      1);
        }
        EXPECT_EQ(count(db::cnCD, "Select count(*) from CDMst where DocId = 85"), codes);
    }

    OpeningFixture f;
    qint32 soap = 0, tea = 0;
};

TEST_F(OpeningKill, KilledAtRandomPointsTheOpeningStockIsOneSaveWhole) {
    int lastReported = 0;
    for (int run = 0; run < 10; ++run) {
        const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
            [this](int) { return start(100000); }, 1, kKeys, 10ms, 120ms);
        ASSERT_EQ(killed.silent, 0);
        if (!killed.saved.isEmpty()) lastReported = static_cast<int>(killed.saved.last()[kMark]);
        const int mark = wholeMark();
        // A reported save was committed; the one under way may have been too.
        EXPECT_GE(mark, lastReported);
        EXPECT_LE(mark, lastReported + 1);
        if (!killed.saved.isEmpty()) EXPECT_LE(count(db::cnYear, "Select count(*) from OpStk"), 20);
    }
    ASSERT_GT(lastReported, 20) << "too few saves to remove lines";
    restart();
    const int mark = wholeMark();
    ASSERT_GT(mark, 0);
    expectOtherFilesWritten(mark);
}

// Killed after the year's commit, before the first other file or between
// the two: the year holds the save, the next open writes what it owed.
TEST_F(OpeningKill, KilledBeforeItsOtherFilesTheNextOpenWritesThem) {
    const QStringList stops{QStringLiteral("0"), QStringLiteral("0:cnMst"),
                            QStringLiteral("0:cnCD")};
    for (int kill = 0; kill < 12; ++kill) {
        const QString& stop = stops[kill % 3];
        SCOPED_TRACE(stop.toStdString());
        const int before = wholeMark();
        std::unique_ptr<QProcess> saver = start(1, stop);
        ASSERT_TRUE(saver->waitForFinished(10000));
        EXPECT_EQ(saver->exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(wholeMark(), before + 1);
        EXPECT_GT(count(db::cnYear, "Select count(*) from PendWrite"), 0);
        if (kill % 2 == 0) {
            restart();
            expectOtherFilesWritten(before + 1);
        }
        // Odd kills leave their writes to the next save, which finishes them
        // first.
    }
    restart();
    expectOtherFilesWritten(wholeMark());
}

}  // namespace
