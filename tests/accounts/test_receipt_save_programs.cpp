// Programs saving receipts, killed at random points or run two at once on
// one prefix: every receipt is whole or absent with its bill-wise records,
// every posting balances, the tied bill's amount received follows its
// receipt, no number is taken twice, and every receipt reported saved is
// there under its own number.

#include <gtest/gtest.h>

#include <QSet>
#include <memory>

#include "support/killed_runs.h"
#include "voucher_fixture.h"

namespace {

using namespace voucher_testing;
using namespace std::chrono_literals;
using testing_support::SaveReport;

// "saved <File1Id> <DocNo>"
constexpr int kFile1Id = 0, kDocNo = 1, kKeys = 2;

// Runs a separate saving program against the fixture's own data folder, then judges the tables it
// leaves behind. The two tests differ only in how the programs end, killed or finished, and share
// the same checks.
class SavingProgram : public VoucherTest {
  protected:
    void SetUp() override {
        VoucherTest::SetUp();
        openBill(customerA, 1, 5000);
        const auto first = save(receipt(kCash, 2, {{customerA, 150}}, "T"));
        ASSERT_TRUE(first.saved());
        tied = first.file1Id;
        // The tie has to exist before any program starts, because the receipt's id is handed to
        // each program as its last argument.
        tieToBill(tied, 150);
    }

    std::unique_ptr<QProcess> start(int receipts, const QString& prefix) {
        return testing_support::StartSavingProgram(
            QStringLiteral(RECEIPT_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId),
             QString::number(receipts), prefix, QString::number(bank), QString::number(customerA),
             QString::number(customerB), QString::number(tied)});
    }

    static QList<SaveReport> reported(QProcess& p) {
        return testing_support::SavedReports(p, kKeys);
    }

    // Rows that break a receipt's wholeness, by what they break.
    void expectEveryReceiptWhole() {
        // Each query counts offending rows, so zero means whole. The receipt from SetUp has prefix
        // T and one line; all others must have three. A customer line may have its record in
        // either AgA1 or AgA2. Amounts are compared within 0.001 because they are floating point.
        const QList<QPair<const char*, const char*>> broken = {
            {"receipts without their lines",
             "Select count(*) from File1 f where (Select count(*) from File2 l where l.File1Id = "
             "f.File1Id) <> case when f.DocPref = 'T' then 1 else 3 end"},
            {"customer lines without their bill-wise record",
             "Select count(*) from File2 l where l.GrpId = 4 and not exists (Select 1 from AgA1 "
             "a where a.File1Id = l.File1Id and a.ActId = l.ActId and a.DocId = 67) and not "
             "exists (Select 1 from AgA2 a where a.File1Id = l.File1Id and a.ActId = l.ActId and "
             "a.DocId = 67)"},
            {"bill-wise items without a receipt",
             "Select count(*) from AgA1 where DocId = 67 and File1Id not in (Select File1Id from "
             "File1)"},
            {"adjustments without a receipt",
             "Select count(*) from AgA2 where DocId = 67 and File1Id not in (Select File1Id from "
             "File1)"},
            {"a tied bill whose amount received is not its receipt's",
             "Select count(*) from SP s, MdlsDefM m, File1 f where m.EngnId = 1 and m.MdlFrTrnId "
             "= s.SPId and f.File1Id = m.EngnFrTrnId and abs(s.AmtRct - f.DocAmt) > 0.001"},
            {"numbers taken twice",
             "Select count(*) from (Select 1 from File1 group by DocId, upper(trim(DocPref)), "
             "DocNo having count(*) > 1)"},
        };
        // EXPECT lets the remaining queries run after a failure, and the label tells which rule
        // broke.
        for (const auto& [what, sql] : broken) EXPECT_EQ(scalar(QLatin1String(sql)), 0) << what;
        expectPostingsWhole();
    }
    // Checks one direction only: a reported receipt must exist, but a stored receipt without a
    // report is no failure, as a kill can fall between the save and its report.
    void expectThere(const QList<SaveReport>& saved) {
        for (const SaveReport& r : saved)
            EXPECT_EQ(count("File1", "File1Id = ? and DocNo = ?", {r[kFile1Id], r[kDocNo]}), 1)
                << "receipt " << r[kFile1Id];
    }

    qint32 tied = 0;
};

TEST_F(SavingProgram, KilledAtRandomPointsEveryReceiptIsWholeOrAbsent) {
    // Every run uses prefix K on the same folder, so a later run continues on whatever the killed
    // ones left.
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int) { return start(10000, QStringLiteral("K")); }, 5, kKeys, 10ms, 150ms);
    ASSERT_EQ(killed.silent, 0);
    const QList<SaveReport>& saved = killed.saved;
    // With an empty list expectThere would pass without checking anything.
    ASSERT_GE(saved.size(), 5);
    expectEveryReceiptWhole();
    expectThere(saved);
}

TEST_F(SavingProgram, TwoProgramsOnOnePrefixEndWithDifferentNumbers) {
    auto first = start(12, QStringLiteral("D"));
    // Differs from D only in case and a trailing space, which the duplicate query folds with
    // upper(trim()), so both programs compete for one series.
    auto second = start(12, QStringLiteral("d "));
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardError().toStdString();
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    const QList<SaveReport> saved = reported(*first) + reported(*second);
    QSet<qint64> numbers;
    // The tied receipt belongs to series T, so its reports are left out; a number given to both
    // programs would leave fewer than 16 in the set.
    for (const SaveReport& r : saved)
        if (r[kFile1Id] != tied) numbers.insert(r[kDocNo]);
    EXPECT_EQ(numbers.size(), 16);  // 8 new receipts each
    expectEveryReceiptWhole();
    expectThere(saved);
}

}  // namespace
